#pragma once

#include <memory>

#include <glib-object.h>

namespace vantor::platform::gtk {

struct g_object_unref_deleter {
  void operator()(gpointer object) const {
    if (object != nullptr) {
      g_object_unref(object);
    }
  }
};

// Owns one reference to a GObject.
template <class T>
using g_object_ptr = std::unique_ptr<T, g_object_unref_deleter>;

// Takes a new reference, for objects the caller does not own yet.
template <class T>
g_object_ptr<T> retain(T* object) {
  return g_object_ptr<T>(object != nullptr ? static_cast<T*>(g_object_ref(object)) : nullptr);
}

struct g_error_deleter {
  void operator()(GError* e) const { g_error_free(e); }
};
using g_error_ptr = std::unique_ptr<GError, g_error_deleter>;

struct g_free_deleter {
  void operator()(gpointer p) const { g_free(p); }
};
using g_char_ptr = std::unique_ptr<gchar, g_free_deleter>;

}  // namespace vantor::platform::gtk
