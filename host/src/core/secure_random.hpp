#pragma once

#include <cstdint>
#include <span>

#include "core/result.hpp"

namespace vantor {

// Fills `out` from the operating system's cryptographic generator.
result<void> secure_random(std::span<std::uint8_t> out);

// A random 64-bit value (CSP nonces).
result<std::uint64_t> secure_random_u64();

}  // namespace vantor
