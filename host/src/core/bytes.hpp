/*
 * Converts between text and bytes: to_bytes copies, while as_text returns a view that holds only
 * while the vector lives unchanged.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

using bytes = std::vector<std::uint8_t>;

inline bytes to_bytes(std::string_view text) {
  return bytes(text.begin(), text.end());
}
inline std::string_view as_text(const bytes& data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

}  // namespace vantor
