#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/result.hpp"

// A git command's arguments as a typed request. Each request type lists its fields once
// (`fields()`); that list both reads the page's JSON here and gives the bridge its argument
// check, so the two cannot disagree.
namespace vantor::git {

// The value types a field may have, and what each means on the wire:
//   std::string                 required text
//   std::optional<std::string>  optional text
//   bool                        optional true/false, false when absent
//   std::optional<bool>         optional true/false, absence kept apart
//   std::optional<std::int64_t> optional whole number
//   file_list                   required list of paths
//   std::optional<file_list>    optional list of paths
using file_list = std::vector<std::string>;

template <class Request, class Value>
struct field {
  using value_type = Value;
  std::string_view name;
  Value Request::*member;
};

template <class Request, class Value>
constexpr field<Request, Value> field_named(std::string_view name, Value Request::*member) {
  return {name, member};
}

// Reads one field's value from the argument object; absent and null read alike.
result<void> read_field(const nlohmann::json& args, std::string_view name, std::string& out);
result<void> read_field(const nlohmann::json& args, std::string_view name,
                        std::optional<std::string>& out);
result<void> read_field(const nlohmann::json& args, std::string_view name, bool& out);
result<void> read_field(const nlohmann::json& args, std::string_view name,
                        std::optional<bool>& out);
result<void> read_field(const nlohmann::json& args, std::string_view name,
                        std::optional<std::int64_t>& out);
result<void> read_field(const nlohmann::json& args, std::string_view name, file_list& out);
result<void> read_field(const nlohmann::json& args, std::string_view name,
                        std::optional<file_list>& out);

error bad_argument(std::string message);

template <class Request>
result<Request> parse_request(const nlohmann::json& args) {
  if (!args.is_object()) {
    return bad_argument("The arguments must be an object.");
  }
  Request request{};
  result<void> outcome;
  std::apply(
      [&](const auto&... fields) {
        ((outcome = outcome ? read_field(args, fields.name, request.*(fields.member)) : outcome),
         ...);
      },
      Request::fields());
  if (!outcome) {
    return outcome.failure();
  }
  return request;
}

}  // namespace vantor::git
