#include <libsecret/secret.h>
#include <string>

#include <gio/gio.h>

#include "platform/credential_store.hpp"
#include "platform/gtk/gobject_ptr.hpp"

namespace vantor::platform {
namespace {

struct schema_deleter {
  void operator()(SecretSchema* schema) const { secret_schema_unref(schema); }
};

struct password_deleter {
  // Wipes the text before freeing it.
  void operator()(gchar* password) const { secret_password_free(password); }
};

// Without a session bus GLib would launch one of its own, and a keyring on it that is not the
// user's and that outlives the app; that is no credential store either.
bool has_session_bus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0') {
    return true;
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return runtime != nullptr && *runtime != '\0' &&
         std::filesystem::exists(std::filesystem::path(runtime) / "bus", ignored);
}

constexpr const char* secret_service_name = "org.freedesktop.secrets";

// Whether the session bus has a Secret Service, running or ready to be started for us.
bool secret_service_on_bus() {
  GError* raw_error = nullptr;
  const gtk::g_object_ptr<GDBusConnection> bus(
      g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw_error));
  if (raw_error != nullptr) {
    g_error_free(raw_error);
    return false;
  }
  auto ask = [&](const char* method, GVariant* arguments, const GVariantType* reply_type) {
    GError* failed = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
        arguments, reply_type, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &failed);
    if (failed != nullptr) {
      g_error_free(failed);
    }
    return gtk::owned<GVariant, &g_variant_unref>(reply);
  };
  if (const auto running =
          ask("NameHasOwner", g_variant_new("(s)", secret_service_name), G_VARIANT_TYPE("(b)"))) {
    gboolean has_owner = FALSE;
    g_variant_get(running.get(), "(b)", &has_owner);
    if (has_owner != FALSE) {
      return true;
    }
  }
  const auto activatable = ask("ListActivatableNames", nullptr, G_VARIANT_TYPE("(as)"));
  if (!activatable) {
    return false;
  }
  GVariantIter* names = nullptr;
  g_variant_get(activatable.get(), "(as)", &names);
  bool found = false;
  const gchar* name = nullptr;
  while (!found && g_variant_iter_loop(names, "&s", &name)) {
    found = g_strcmp0(name, secret_service_name) == 0;
  }
  g_variant_iter_free(names);
  return found;
}

// The Secret Service of the desktop session (GNOME Keyring, KWallet), through libsecret.
// Entries carry the attributes {app_id, key} under a schema named for the application.
class secret_service_store final : public credential_store {
 public:
  explicit secret_service_store(credential_owner owner)
      : app_id_(owner.app_id),
        app_name_(owner.app_name),
        schema_(secret_schema_new(app_id_.c_str(), SECRET_SCHEMA_NONE, "app_id",
                                  SECRET_SCHEMA_ATTRIBUTE_STRING, "key",
                                  SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr)),
        cancellable_(g_cancellable_new()) {}

  result<std::optional<std::string>> get(std::string_view key) override {
    if (!has_session_bus()) {
      return no_session_bus();
    }
    const std::string k(key);
    GError* raw_error = nullptr;
    const std::unique_ptr<gchar, password_deleter> found(
        secret_password_lookup_sync(schema_.get(), cancellable_.get(), &raw_error, "app_id",
                                    app_id_.c_str(), "key", k.c_str(), nullptr));
    if (raw_error != nullptr) {
      return failure(gtk::g_error_ptr(raw_error));
    }
    return found ? std::optional<std::string>(found.get()) : std::nullopt;
  }

  result<void> set(std::string_view key, std::string_view secret) override {
    if (!has_session_bus()) {
      return no_session_bus();
    }
    const std::string k(key);
    const std::string label = app_name_ + " (" + k + ")";
    const std::string text(secret);
    GError* raw_error = nullptr;
    secret_password_store_sync(schema_.get(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                               text.c_str(), cancellable_.get(), &raw_error, "app_id",
                               app_id_.c_str(), "key", k.c_str(), nullptr);
    if (raw_error != nullptr) {
      return failure(gtk::g_error_ptr(raw_error));
    }
    return {};
  }

  result<void> remove(std::string_view key) override {
    if (!has_session_bus()) {
      return no_session_bus();
    }
    const std::string k(key);
    GError* raw_error = nullptr;
    // FALSE without an error only says that nothing was stored.
    secret_password_clear_sync(schema_.get(), cancellable_.get(), &raw_error, "app_id",
                               app_id_.c_str(), "key", k.c_str(), nullptr);
    if (raw_error != nullptr) {
      return failure(gtk::g_error_ptr(raw_error));
    }
    return {};
  }

  void interrupt() override { g_cancellable_cancel(cancellable_.get()); }

 private:
  // Our own interrupt; else no Secret Service on the bus at all; else a service that is there
  // but will not open (a locked collection, a declined prompt): the user chose not to let us
  // keep secrets, which no other place may overrule.
  [[nodiscard]] error failure(const gtk::g_error_ptr& cause) const {
    const std::string why = cause->message != nullptr ? cause->message : "";
    if (g_cancellable_is_cancelled(cancellable_.get()) != FALSE) {
      return fail(errc::internal, "the credential store call was interrupted");
    }
    if (!secret_service_on_bus()) {
      return fail(errc::unavailable,
                  std::string("the Secret Service is unavailable: ").append(why));
    }
    return fail(errc::not_allowed,
                std::string("the Secret Service is locked or declined to open: ").append(why));
  }

  static error no_session_bus() {
    return fail(errc::unavailable, "the Secret Service is unavailable: no session bus");
  }

  std::string app_id_;
  std::string app_name_;
  std::unique_ptr<SecretSchema, schema_deleter> schema_;
  gtk::g_object_ptr<GCancellable> cancellable_;
};

}  // namespace

std::unique_ptr<credential_store> make_system_credential_store(credential_owner owner) {
  return std::make_unique<secret_service_store>(owner);
}

}  // namespace vantor::platform
