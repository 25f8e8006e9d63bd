/*
 * Implements the shell, clipboard and dialog commands as thin adapters between JSON arguments and
 * the platform functions. Required arguments are read with at(), which throws when they are
 * absent, while optional ones go through tolerant helpers that fall back to a default. Opening an
 * address and writing the clipboard answer at once; reading the clipboard and the dialogs answer
 * from a callback that holds its own copy of call.respond.
 */
#include <optional>
#include <string>
#include <vector>

#include "bridge/shell_scope.hpp"
#include "modules/handlers.hpp"
#include "modules/services.hpp"
#include "platform/clipboard.hpp"
#include "platform/dialogs.hpp"
#include "platform/shell.hpp"

namespace vantor::modules {
namespace {

// A value of the wrong type counts as absent: a "title" of 5 gives the fallback, not an exception.
std::string string_or(const nlohmann::json& object, const char* name, std::string fallback) {
  const auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::move(fallback);
}

// Only a JSON true counts; the number 1 and the text "true" both read as false.
bool flag(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

// Returns a reference either into args or to a static empty object, so args must outlive its use.
// The static object gives the fallback a lifetime that a temporary would not have.
const nlohmann::json& options_of(const nlohmann::json& args) {
  static const nlohmann::json empty = nlohmann::json::object();
  const auto it = args.find("options");
  return it != args.end() && it->is_object() ? *it : empty;
}

void respond_with(const bridge::answer& respond, const result<void>& done) {
  if (done) {
    respond(nullptr);
  } else {
    respond(done.failure());
  }
}

}  // namespace

void shell_open(bridge::command_call call) {
  const auto address = call.args.at("path").get<std::string>();
  // The mere presence of "with" is refused, even when its value is null, and before the scope is
  // looked at.
  if (call.args.contains("with")) {
    call.respond(fail(errc::not_allowed, "opening with a chosen program is not allowed"));
    return;
  }
  // The scope check has to come before open_with_system, which hands the address to the system.
  if (!bridge::shell_scope_allows(address)) {
    call.respond(fail(errc::not_allowed, "the address is outside the shell open scope"));
    return;
  }
  respond_with(call.respond, platform::open_with_system(address));
}

void clipboard_read_text(bridge::command_call call) {
  platform::read_clipboard_text([respond = call.respond](std::optional<std::string> text) {
    if (text) {
      respond(*text);
    } else {
      respond(fail(errc::not_found, "the clipboard holds no text"));
    }
  });
}

void clipboard_write_text(bridge::command_call call) {
  respond_with(call.respond,
               platform::write_clipboard_text(call.args.at("text").get<std::string>()));
}

void dialog_message(bridge::command_call call) {
  // An unknown kind such as "notice" passes through here and ends up as info in the choice below.
  const auto kind = string_or(call.args, "kind", "info");
  platform::show_message_dialog(
      call.host.window,
      {string_or(call.args, "title", std::string(call.host.window.title())),
       call.args.at("message").get<std::string>(),
       kind == "error"     ? platform::message_kind::error
       : kind == "warning" ? platform::message_kind::warning
                           : platform::message_kind::info},
      [respond = call.respond] { respond(nullptr); });
}

void dialog_open(bridge::command_call call) {
  const auto& options = options_of(call.args);
  // Captured by the callback as well, because it decides the shape of the answer and not just the
  // dialog's behaviour.
  const bool several = flag(options, "multiple");
  platform::show_open_dialog(
      call.host.window,
      {string_or(options, "title", ""), string_or(options, "defaultPath", ""),
       flag(options, "directory") ? platform::pick::folder : platform::pick::file,
       several ? platform::multiple::yes : platform::multiple::no},
      [respond = call.respond, several](std::vector<std::string> chosen) {
        // With "multiple" set, one chosen file still answers as an array of one; without it, the
        // bare path is sent. An empty list means cancelled and gives null in both modes.
        if (chosen.empty()) {
          respond(nullptr);
        } else if (several) {
          respond(chosen);
        } else {
          respond(chosen.front());
        }
      });
}

void dialog_save(bridge::command_call call) {
  const auto& options = options_of(call.args);
  platform::show_save_dialog(
      call.host.window, {string_or(options, "title", ""), string_or(options, "defaultPath", "")},
      [respond = call.respond](std::optional<std::string> chosen) {
        // Both branches are wrapped as json because a conditional expression needs a common type
        // for text and null.
        respond(chosen ? nlohmann::json(*chosen) : nlohmann::json(nullptr));
      });
}

}  // namespace vantor::modules
