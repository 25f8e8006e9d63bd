#pragma once

#include <cstdint>
#include <span>

#include "core/bytes.hpp"
#include "core/result.hpp"

namespace vantor {

// Decompresses one complete Brotli stream. Truncated, corrupt or oversized input is an error
// and yields no partial output.
result<bytes> brotli_decompress(std::span<const std::uint8_t> compressed);

}  // namespace vantor
