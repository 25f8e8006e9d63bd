/*
 * Reads typed fields out of the JSON arguments of a call. The type of `out` selects the read_field
 * overload and with it whether the field is required. They share `find`, for which a null counts
 * as absent, and their errors go through bad_argument, so they carry one code. A text, flag or
 * number of the wrong type leaves `out` unchanged.
 */
#include "git/request.hpp"

namespace vantor::git {
namespace {

using nlohmann::json;

// How many files one call may name.
constexpr std::size_t max_files = 2000;

// The pointer leads into `args` and is valid only while that lives unchanged.
const json* find(const json& args, std::string_view name) {
  const auto found = args.find(name);
  return found == args.end() || found->is_null() ? nullptr : &*found;
}

error not_text(std::string_view name) {
  return bad_argument("`" + std::string(name) + "` must be text.");
}

error not_flag(std::string_view name) {
  return bad_argument("`" + std::string(name) + "` must be true or false.");
}

}  // namespace

error bad_argument(std::string message) {
  return error{errc::invalid_argument, std::move(message), "GIT_INVALID_ARGUMENT"};
}

// Required: absent or null is an error, but an empty text is accepted.
result<void> read_field(const json& args, std::string_view name, std::string& out) {
  const json* value = find(args, name);
  if (value == nullptr) {
    return bad_argument("Give `" + std::string(name) + "`.");
  }
  if (!value->is_string()) {
    return not_text(name);
  }
  out = value->get<std::string>();
  return {};
}

result<void> read_field(const json& args, std::string_view name, std::optional<std::string>& out) {
  const json* value = find(args, name);
  if (value != nullptr && !value->is_string()) {
    return not_text(name);
  }
  out = value != nullptr ? std::optional(value->get<std::string>()) : std::nullopt;
  return {};
}

// Absent reads as false and overwrites a default set by the caller; the std::optional<bool>
// overload keeps the two apart.
result<void> read_field(const json& args, std::string_view name, bool& out) {
  const json* value = find(args, name);
  if (value != nullptr && !value->is_boolean()) {
    return not_flag(name);
  }
  out = value != nullptr && value->get<bool>();
  return {};
}

result<void> read_field(const json& args, std::string_view name, std::optional<bool>& out) {
  const json* value = find(args, name);
  if (value != nullptr && !value->is_boolean()) {
    return not_flag(name);
  }
  out = value != nullptr ? std::optional(value->get<bool>()) : std::nullopt;
  return {};
}

// A number written with a fraction, even 2.0, is refused.
result<void> read_field(const json& args, std::string_view name, std::optional<std::int64_t>& out) {
  const json* value = find(args, name);
  if (value != nullptr && !value->is_number_integer()) {
    return bad_argument("`" + std::string(name) + "` must be a whole number.");
  }
  out = value != nullptr ? std::optional(value->get<std::int64_t>()) : std::nullopt;
  return {};
}

// Required, with 1 to 2000 entries. An entry that is not text stops the reading, leaving the
// earlier ones in `out`.
result<void> read_field(const json& args, std::string_view name, file_list& out) {
  const json* value = find(args, name);
  if (value == nullptr || !value->is_array() || value->empty()) {
    return bad_argument("Name at least one file.");
  }
  if (value->size() > max_files) {
    return bad_argument("Name at most " + std::to_string(max_files) + " files at once.");
  }
  out.clear();
  for (const auto& item : *value) {
    if (!item.is_string()) {
      return bad_argument("Every file must be a path.");
    }
    out.push_back(item.get<std::string>());
  }
  return {};
}

// The list may be absent but not empty: [] is passed on to the overload above and refused there.
result<void> read_field(const json& args, std::string_view name, std::optional<file_list>& out) {
  if (find(args, name) == nullptr) {
    out.reset();
    return {};
  }
  out.emplace();
  return read_field(args, name, *out);
}

}  // namespace vantor::git
