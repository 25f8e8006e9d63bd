#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bridge/request.hpp"
#include "core/result.hpp"

namespace vantor::modules {
struct services;
}

namespace vantor::bridge {

enum class json_kind { string, integer, boolean, object, any };
enum class need { required, optional };
enum class grant { refused, granted };
enum class runs_on { worker, ui };

// What is wrong with a text argument's value, or nullopt when it is acceptable.
using text_check = std::optional<std::string> (*)(std::string_view text);

struct arg_spec {
  std::string_view name;
  json_kind kind;
  need presence;
  text_check check = nullptr;  // string arguments only
};

// The one answer to a command call: a JSON value or an error.
struct answer {
  std::function<void(result<nlohmann::json>)> send;

  void operator()(nlohmann::json value) const { send(std::move(value)); }
  void operator()(error failure) const { send(std::move(failure)); }
};

// What a command handler gets: its wire name, its checked arguments, the host's services and
// one answer.
struct command_call {
  std::string_view command;
  const nlohmann::json& args;
  modules::services& host;
  answer respond;
};

using command_handler = void (*)(command_call call);

// One bridge command: its wire name, argument check, handler, where it runs, and whether the
// window "main" is granted it.
struct command_spec {
  std::string_view wire_name;
  std::span<const arg_spec> args;
  command_handler handler;
  runs_on thread;
  grant access;
};

// Every command the host knows, granted or not. Sorted by wire name.
std::span<const command_spec> command_table();

// The granted commands that only answer "not supported on this platform": the page's library
// may call them, but nothing here backs them.
std::span<const std::string_view> unsupported_commands();

// Finds the command and checks that the window may run it with these arguments.
result<const command_spec*> authorize(const invocation& call, std::span<const command_spec> table);

}  // namespace vantor::bridge
