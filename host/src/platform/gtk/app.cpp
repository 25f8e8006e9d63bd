#include "platform/app.hpp"

#include <memory>

#include <gtk/gtk.h>

#include "platform/gtk/gobject_ptr.hpp"

namespace vantor::platform {
namespace {

class gtk_app final : public app {
 public:
  result<void> run() override {
    if (!quit_requested_) {
      gtk_main();
    }
    return outcome_;
  }

  void post(task work) override {
    // g_idle_add is safe from any thread and never runs the task re-entrantly.
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer data) -> gboolean {
          (*static_cast<task*>(data))();
          return G_SOURCE_REMOVE;
        },
        gtk::hand_over(std::make_unique<task>(std::move(work))),
        [](gpointer data) { gtk::take_back<task>(data); });
  }

  void quit(result<void> outcome) override {
    if (quit_requested_) {
      return;
    }
    quit_requested_ = true;
    outcome_ = std::move(outcome);
    if (gtk_main_level() > 0) {
      gtk_main_quit();
    }
  }

 private:
  bool quit_requested_ = false;
  result<void> outcome_;
};

// The web process paints its layers with the CPU and leaves only compositing to GL. Painting
// through GL keeps textures and compiled shaders that cost that process 60 to 90 MiB more where GL
// runs in software (no GPU, a virtual machine, a bare X server), for the same pixels. Set before
// GTK starts any thread, as setenv must be; a value the user set is kept.
void prefer_cpu_painting() {
  g_setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", FALSE);
}

}  // namespace

result<std::unique_ptr<app>> make_app(const app_options& options) {
  prefer_cpu_painting();
  if (gtk_init_check(nullptr, nullptr) == FALSE) {
    return fail(errc::engine, "could not open a display for the window");
  }
  g_set_prgname(options.application_id.c_str());
  g_set_application_name(options.product_name.c_str());
  return std::unique_ptr<app>(std::make_unique<gtk_app>());
}

}  // namespace vantor::platform
