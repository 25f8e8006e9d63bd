/*
 * Reads and writes the desktop's clipboard as text through GTK. Reading is asynchronous: the
 * caller's function is moved to the heap, travels through GTK as a raw pointer and is reclaimed
 * when the text arrives. Writing finishes within the call.
 */
#include "platform/clipboard.hpp"

#include <memory>

#include <gtk/gtk.h>

#include "platform/gtk/gobject_ptr.hpp"

namespace vantor::platform {
namespace {

GtkClipboard* system_clipboard() {
  return gtk_clipboard_get_for_display(gdk_display_get_default(), GDK_SELECTION_CLIPBOARD);
}

}  // namespace

void read_clipboard_text(std::function<void(std::optional<std::string>)> done) {
  gtk_clipboard_request_text(
      system_clipboard(),
      +[](GtkClipboard*, const gchar* text, gpointer data) {
        // Takes ownership back, so the function is freed after this one call. Null text becomes
        // nullopt, while an empty string stays a value.
        const auto callback = gtk::take_back<std::function<void(std::optional<std::string>)>>(data);
        (*callback)(text != nullptr ? std::optional<std::string>(text) : std::nullopt);
      },
      gtk::hand_over(
          std::make_unique<std::function<void(std::optional<std::string>)>>(std::move(done))));
}

result<void> write_clipboard_text(std::string_view text) {
  GtkClipboard* clipboard = system_clipboard();
  if (clipboard == nullptr) {
    return fail(errc::unsupported, "no clipboard is available");
  }
  // The length is passed because a string_view need not end in a zero byte.
  gtk_clipboard_set_text(clipboard, text.data(), static_cast<gint>(text.size()));
  // Asks for the text to be kept by a clipboard manager, so that it can outlive this process.
  gtk_clipboard_store(clipboard);
  return {};
}

}  // namespace vantor::platform
