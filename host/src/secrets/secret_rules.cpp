/*
 * Checks the form of secret keys and the size of secret values, answering with a message for the
 * first rule broken or with nothing.
 */
#include "secrets/secret_rules.hpp"

#include <algorithm>

namespace vantor::secrets {
namespace {

bool is_lower(char c) {
  // Plain ASCII ranges keep the result independent of the locale.
  return c >= 'a' && c <= 'z';
}

bool is_key_character(char c) {
  return is_lower(c) || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

}  // namespace

std::optional<std::string> key_problem(std::string_view key) {
  // The empty test must come before front(), which needs a character.
  if (key.empty() || key.size() > max_key_length || !is_lower(key.front()) ||
      !std::all_of(key.begin(), key.end(), is_key_character)) {
    return "a key is a lower-case letter followed by up to " + std::to_string(max_key_length - 1) +
           " lower-case letters, digits, '.', '_' or '-'";
  }
  return std::nullopt;
}

std::optional<std::string> value_problem(std::string_view value) {
  // Exactly 65536 bytes still fit, and so does an empty value.
  if (value.size() > max_value_bytes) {
    return "a value holds at most " + std::to_string(max_value_bytes) + " bytes";
  }
  return std::nullopt;
}

}  // namespace vantor::secrets
