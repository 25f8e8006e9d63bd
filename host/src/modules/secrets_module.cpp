/*
 * Passes credential store work to the vault as lambdas, because store calls may block while the
 * user is asked to unlock it. Each lambda carries its own copies of the arguments and of the
 * answer function, runs against the store it is given, logs a failure by key and then answers.
 */
#include <string>

#include "log/logger.hpp"
#include "modules/handlers.hpp"
#include "modules/services.hpp"
#include "secrets/secret_vault.hpp"

namespace vantor::modules {
namespace {

constexpr std::string_view secrets_target = "vantor_tarnhold_desktop::secrets";

std::string key_of(const bridge::command_call& call) {
  // Throws when "key" is missing or not a string. The handlers call this in a capture list, so
  // that happens before anything is posted.
  return call.args.at("key").get<std::string>();
}

// Names the key and the failure, never a value.
void log_failure(std::string_view command, const std::string& key, const error& why) {
  log::warn(secrets_target, "credential store command failed",
            {{"command", std::string(command)}, {"key", key}, {"error", why.message}});
}

void answer_done(const bridge::answer& respond, std::string_view command, const std::string& key,
                 const result<void>& done) {
  if (done) {
    respond(nullptr);
  } else {
    log_failure(command, key, done.failure());
    respond(done.failure());
  }
}

}  // namespace

void secrets_get(bridge::command_call call) {
  call.host.secrets.post(
      [key = key_of(call), respond = call.respond](platform::credential_store& store) {
        auto found = store.get(key);
        // A failed lookup, a stored text and an empty key are three separate outcomes; only the
        // first is logged.
        if (!found) {
          log_failure("get", key, found.failure());
          respond(found.failure());
        } else if (found->has_value()) {
          // The first star opens the result, the second the optional inside it.
          respond(std::move(**found));
        } else {
          respond(nullptr);
        }
      });
}

void secrets_set(bridge::command_call call) {
  // The value is copied into the lambda because call ends with this function.
  call.host.secrets.post([key = key_of(call), value = call.args.at("value").get<std::string>(),
                          respond = call.respond](platform::credential_store& store) {
    answer_done(respond, "set", key, store.set(key, value));
  });
}

void secrets_delete(bridge::command_call call) {
  call.host.secrets.post(
      [key = key_of(call), respond = call.respond](platform::credential_store& store) {
        answer_done(respond, "delete", key, store.remove(key));
      });
}

}  // namespace vantor::modules
