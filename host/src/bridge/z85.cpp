/*
 * Turns binary data into printable text by rewriting each 32-bit group in base 85.
 */
#include "bridge/z85.hpp"

#include <string_view>

namespace vantor::bridge {
namespace {

constexpr std::string_view alphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";

}  // namespace

std::optional<std::string> z85_encode(std::span<const std::uint8_t> data) {
  // Also keeps data[i + 3] in bounds below; empty input passes and gives an empty string.
  if (data.size() % 4 != 0) {
    return std::nullopt;
  }
  std::string out;
  out.reserve(data.size() / 4 * 5);
  for (std::size_t i = 0; i < data.size(); i += 4) {
    std::uint32_t value = (std::uint32_t{data[i]} << 24) | (std::uint32_t{data[i + 1]} << 16) |
                          (std::uint32_t{data[i + 2]} << 8) | std::uint32_t{data[i + 3]};
    char group[5];
    // Remainders yield the lowest digit first, so the group fills from its end: value 85 becomes
    // "00010".
    for (int j = 4; j >= 0; --j) {
      group[j] = alphabet[value % 85];
      value /= 85;
    }
    out.append(group, 5);
  }
  return out;
}

}  // namespace vantor::bridge
