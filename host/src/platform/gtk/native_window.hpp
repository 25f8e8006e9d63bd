#pragma once

#include <gtk/gtk.h>

#include "platform/window.hpp"

namespace vantor::platform::gtk {

// The GtkWindow behind a window created by this back-end.
GtkWindow* native_window(window& w);

}  // namespace vantor::platform::gtk
