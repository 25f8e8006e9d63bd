/*
 * Wraps a GTK top-level window as the platform's window: it picks a first size, applies title,
 * icons and decorations, and answers queries about state, size and position. When GTK destroys the
 * window, the destroy signal tells the app to quit; the destructor removes that handler first, so
 * dropping the object does not. Queries that need the native GDK window fall back to other values
 * until one exists. make_window shows the window before returning it, and native_window gives
 * other GTK code the widget underneath.
 */
#include "platform/window.hpp"

#include <algorithm>
#include <vector>

#include <gtk/gtk.h>

#include "platform/gtk/gobject_ptr.hpp"
#include "platform/gtk/native_window.hpp"

namespace vantor::platform {
namespace {

// The work area of the monitor the pointer is on, so the first size fits the screen.
GdkRectangle work_area() {
  GdkRectangle area{0, 0, 0, 0};
  GdkDisplay* display = gdk_display_get_default();
  // The primary monitor is preferred, then monitor 0. With no monitor the rectangle stays zero,
  // which the constructor reads as an unknown screen size.
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) {
    monitor = gdk_display_get_monitor(display, 0);
  }
  if (monitor != nullptr) {
    gdk_monitor_get_workarea(monitor, &area);
  }
  return area;
}

// Icons the toolkit cannot read are left out: a window without its icon still works.
void set_icons(GtkWindow* w, const std::vector<std::span<const std::uint8_t>>& images) {
  std::vector<gtk::g_object_ptr<GdkPixbuf>> pixbufs;
  for (const auto image : images) {
    const gtk::g_object_ptr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
    const bool written =
        gdk_pixbuf_loader_write(loader.get(), image.data(), image.size(), nullptr) == TRUE;
    // The close comes first in the condition because a loader has to be closed before it is
    // released, even after a failed write.
    if (gdk_pixbuf_loader_close(loader.get(), nullptr) == TRUE && written) {
      // The loader owns its pixbuf and goes away with this iteration, so a reference is taken.
      pixbufs.push_back(gtk::retain(gdk_pixbuf_loader_get_pixbuf(loader.get())));
    }
  }
  GList* list = nullptr;
  for (const auto& pixbuf : pixbufs) {
    list = g_list_append(list, pixbuf.get());
  }
  gtk_window_set_icon_list(w, list);
  // Frees the list nodes alone; the pixbufs belong to the vector.
  g_list_free(list);
}

class gtk_window final : public window {
 public:
  gtk_window(app& owner, const window_options& options)
      : owner_(owner),
        widget_(gtk::retain(GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL)))),
        title_(options.title) {
    GtkWindow* w = widget_.get();
    // This setting belongs to the whole process, so it also affects other GTK windows.
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme",
                 options.colours == theme::dark ? TRUE : FALSE, nullptr);
    gtk_window_set_title(w, options.title.c_str());
    gtk_window_set_role(w, options.label.c_str());
    set_icons(w, options.icons);
    if (options.decorations == frame::none) {
      // An empty client-side title bar keeps the resize borders and the shadow while the
      // system title bar and its buttons go away.
      GtkWidget* empty = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
      gtk_window_set_titlebar(w, empty);
      gtk_style_context_remove_class(gtk_widget_get_style_context(empty), "titlebar");
    }
    GdkGeometry hints{};
    hints.min_width = options.min_inner_size.width;
    hints.min_height = options.min_inner_size.height;
    gtk_window_set_geometry_hints(w, nullptr, &hints, GDK_HINT_MIN_SIZE);
    const auto area = work_area();
    // The wanted size is cut to the work area, then raised to the minimum, so the minimum wins on
    // a small screen. Wanted 1200 wide, work area 1000 and minimum 400 gives 1000; with a minimum
    // of 1100 it gives 1100.
    const int width =
        area.width > 0 ? std::min(options.inner_size.width, area.width) : options.inner_size.width;
    const int height = area.height > 0 ? std::min(options.inner_size.height, area.height)
                                       : options.inner_size.height;
    gtk_window_set_default_size(w, std::max(width, options.min_inner_size.width),
                                std::max(height, options.min_inner_size.height));
    gtk_window_set_position(w, GTK_WIN_POS_CENTER);
    g_signal_connect(w, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer self) {
                       static_cast<gtk_window*>(self)->on_destroyed();
                     }),
                     this);
  }

  ~gtk_window() override {
    g_signal_handlers_disconnect_by_data(widget_.get(), this);
    // The user may have closed the window already, and then GTK has destroyed the widget; widget_
    // still holds the object, but it must not be destroyed again.
    if (!destroyed_) {
      gtk_widget_destroy(GTK_WIDGET(widget_.get()));
    }
  }

  gtk_window(const gtk_window&) = delete;
  gtk_window& operator=(const gtk_window&) = delete;

  void show() {
    gtk_widget_show_all(GTK_WIDGET(widget_.get()));
    gtk_window_present(widget_.get());
  }

  GtkWindow* handle() { return widget_.get(); }

  void minimize() override { gtk_window_iconify(widget_.get()); }
  void maximize() override { gtk_window_maximize(widget_.get()); }
  void unmaximize() override { gtk_window_unmaximize(widget_.get()); }

  void toggle_maximize() override {
    if (gtk_window_is_maximized(widget_.get()) != FALSE) {
      unmaximize();
    } else {
      maximize();
    }
  }

  // Acts like the close button: GTK delivers the close request later, from the main loop, and its
  // default answer is to destroy the widget, which leads to on_destroyed.
  void close() override { gtk_window_close(widget_.get()); }

  void start_dragging() override {
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(handle())));
    int x = 0;
    int y = 0;
    // The move request wants root-window coordinates and the caller passes no event, so the
    // pointer's current position is used.
    gdk_device_get_position(gdk_seat_get_pointer(seat), nullptr, &x, &y);
    gtk_window_begin_move_drag(widget_.get(), GDK_BUTTON_PRIMARY, x, y, GDK_CURRENT_TIME);
  }

  [[nodiscard]] window_state state() const override {
    // Before the widget is realized there is no native window; the flags are then zero, so
    // maximized, minimized and fullscreen read false.
    GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(widget_.get()));
    const GdkWindowState flags =
        native != nullptr ? gdk_window_get_state(native) : GdkWindowState{};
    return window_state{
        .maximized = (flags & GDK_WINDOW_STATE_MAXIMIZED) != 0,
        .minimized = (flags & GDK_WINDOW_STATE_ICONIFIED) != 0,
        .focused = gtk_window_is_active(widget_.get()) != FALSE,
        .visible = gtk_widget_get_visible(GTK_WIDGET(widget_.get())) != FALSE,
        .fullscreen = (flags & GDK_WINDOW_STATE_FULLSCREEN) != 0,
    };
  }

  [[nodiscard]] size inner_size() const override {
    size s;
    gtk_window_get_size(widget_.get(), &s.width, &s.height);
    return s;
  }

  [[nodiscard]] size outer_size() const override {
    GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(widget_.get()));
    if (native == nullptr) {
      return inner_size();
    }
    GdkRectangle frame{};
    // Frame extents include the window manager's decorations, which inner_size leaves out.
    gdk_window_get_frame_extents(native, &frame);
    return {frame.width, frame.height};
  }

  [[nodiscard]] point inner_position() const override {
    point p;
    gtk_window_get_position(widget_.get(), &p.x, &p.y);
    return p;
  }

  [[nodiscard]] point outer_position() const override {
    GdkWindow* native = gtk_widget_get_window(GTK_WIDGET(widget_.get()));
    if (native == nullptr) {
      return inner_position();
    }
    GdkRectangle frame{};
    gdk_window_get_frame_extents(native, &frame);
    return {frame.x, frame.y};
  }

  [[nodiscard]] double scale_factor() const override {
    return gtk_widget_get_scale_factor(GTK_WIDGET(widget_.get()));
  }

  [[nodiscard]] std::string title() const override { return title_; }

 private:
  void on_destroyed() {
    destroyed_ = true;
    owner_.quit({});
  }

  app& owner_;
  gtk::g_object_ptr<GtkWindow> widget_;
  std::string title_;
  bool destroyed_ = false;
};

}  // namespace

namespace gtk {
GtkWindow* native_window(window& w) {
  // The cast is unchecked: w must be a gtk_window, the type make_window creates.
  return static_cast<gtk_window&>(w).handle();
}
}  // namespace gtk

result<std::unique_ptr<window>> make_window(app& owner, const window_options& options) {
  auto created = std::make_unique<gtk_window>(owner, options);
  created->show();
  return std::unique_ptr<window>(std::move(created));
}

}  // namespace vantor::platform
