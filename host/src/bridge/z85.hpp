#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vantor::bridge {

// Z85: each four-byte big-endian group becomes five characters. Input length must be a
// multiple of four.
std::optional<std::string> z85_encode(std::span<const std::uint8_t> data);

}  // namespace vantor::bridge
