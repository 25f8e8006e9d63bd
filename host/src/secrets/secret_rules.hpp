#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the page may keep in the credential store.
namespace vantor::secrets {

inline constexpr std::size_t max_key_length = 64;
inline constexpr std::size_t max_value_bytes = std::size_t{64} << 10;

// What is wrong with a key, or nullopt for a key of a lower-case letter followed by up to 63
// lower-case letters, digits, '.', '_' or '-'.
std::optional<std::string> key_problem(std::string_view key);

// What is wrong with a secret value, or nullopt when it fits.
std::optional<std::string> value_problem(std::string_view value);

}  // namespace vantor::secrets
