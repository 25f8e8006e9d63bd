#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "bridge/command_table.hpp"
#include "git/commands.hpp"

// A git command's row in the command table, made from its function alone: the argument
// check comes from the request type's fields, the handler reads the request once and runs the
// function on the git threads.
namespace vantor::modules {

template <class Value>
constexpr bridge::arg_spec git_arg(std::string_view name) {
  using bridge::json_kind;
  using bridge::need;
  if constexpr (std::is_same_v<Value, std::string>) {
    return {name, json_kind::string, need::required};
  } else if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
    return {name, json_kind::string, need::optional};
  } else if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, std::optional<bool>>) {
    return {name, json_kind::boolean, need::optional};
  } else if constexpr (std::is_same_v<Value, std::optional<std::int64_t>>) {
    return {name, json_kind::integer, need::optional};
  } else if constexpr (std::is_same_v<Value, git::file_list>) {
    // The list itself is read with the request, so its faults carry the git error codes.
    return {name, json_kind::any, need::required};
  } else {
    static_assert(std::is_same_v<Value, std::optional<git::file_list>>);
    return {name, json_kind::any, need::optional};
  }
}

template <class Request>
inline constexpr auto git_args = std::apply(
    [](const auto&... fields) {
      return std::array<bridge::arg_spec, sizeof...(fields)>{
          git_arg<typename std::remove_cvref_t<decltype(fields)>::value_type>(fields.name)...};
    },
    Request::fields());

// Runs one git command on the git threads and answers with its record or its failure.
void run_git(const bridge::command_call& call,
             std::function<result<nlohmann::json>(const git::command_context&)> command);

// Answers a git command whose arguments could not be read, without running git.
void refuse_git(const bridge::command_call& call, const error& failure);

template <auto Command>
struct git_command_traits;
template <class Request,
          result<nlohmann::json> (*Command)(const Request&, const git::command_context&)>
struct git_command_traits<Command> {
  using request = Request;
};

template <auto Command>
void git_handler(bridge::command_call call) {
  using request_type = typename git_command_traits<Command>::request;
  auto request = git::parse_request<request_type>(call.args);
  if (!request) {
    refuse_git(call, request.failure());
    return;
  }
  run_git(call, [request = std::move(request).value()](const git::command_context& context) {
    return Command(request, context);
  });
}

// The table row of a git command: granted to the window, run on the git threads.
template <auto Command>
constexpr bridge::command_spec git_command(std::string_view wire_name) {
  using request_type = typename git_command_traits<Command>::request;
  return {wire_name, git_args<request_type>, &git_handler<Command>, bridge::runs_on::worker,
          bridge::grant::granted};
}

}  // namespace vantor::modules
