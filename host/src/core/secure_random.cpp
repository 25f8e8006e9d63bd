#include "core/secure_random.hpp"

#include <array>
#include <climits>

#include <openssl/rand.h>

namespace vantor {

result<void> secure_random(std::span<std::uint8_t> out) {
  if (out.size() > INT_MAX || RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
    return fail(errc::internal, "the cryptographic random generator failed");
  }
  return {};
}

result<std::uint64_t> secure_random_u64() {
  std::array<std::uint8_t, 8> raw{};
  if (auto filled = secure_random(raw); !filled) {
    return filled.failure();
  }
  std::uint64_t value = 0;
  for (const auto b : raw) {
    value = (value << 8) | b;
  }
  return value;
}

}  // namespace vantor
