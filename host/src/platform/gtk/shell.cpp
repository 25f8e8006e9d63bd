/*
 * Hands an address to the desktop's default application for it and returns either success or an io
 * failure.
 */
#include "platform/shell.hpp"

#include <string>

#include <gio/gio.h>

#include "platform/gtk/gobject_ptr.hpp"

namespace vantor::platform {

result<void> open_with_system(std::string_view address) {
  GError* raw_error = nullptr;
  // The view may lack a terminating NUL, which the GLib call needs.
  const std::string uri(address);
  if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &raw_error) == FALSE) {
    const gtk::g_error_ptr failure(raw_error);
    return fail(errc::io, "could not open " + uri + ": " +
                              (failure ? failure->message : "no application for it"));
  }
  return {};
}

}  // namespace vantor::platform
