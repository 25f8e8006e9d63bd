#pragma once

#include <memory>

#include <glib-object.h>

// Owning handles for what GLib, GTK and WebKit hand us, and for what we hand their callbacks.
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

// Owns a reference of a boxed or reference-counted type with its own release function.
template <class T, void (*Release)(T*)>
struct release_with {
  void operator()(T* object) const {
    if (object != nullptr) {
      Release(object);
    }
  }
};
template <class T, void (*Release)(T*)>
using owned = std::unique_ptr<T, release_with<T, Release>>;

using g_bytes_ptr = owned<GBytes, &g_bytes_unref>;

struct g_error_deleter {
  void operator()(GError* e) const { g_error_free(e); }
};
using g_error_ptr = std::unique_ptr<GError, g_error_deleter>;

struct g_free_deleter {
  void operator()(gpointer p) const { g_free(p); }
};
using g_char_ptr = std::unique_ptr<gchar, g_free_deleter>;

// A C callback's user data: `hand_over` gives up ownership to the callback, which takes it
// back with `take_back` exactly once (or its destroy notifier does).
template <class T>
gpointer hand_over(std::unique_ptr<T> value) {
  return value.release();
}
template <class T>
std::unique_ptr<T> take_back(gpointer data) {
  return std::unique_ptr<T>(static_cast<T*>(data));
}

}  // namespace vantor::platform::gtk
