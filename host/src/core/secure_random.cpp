#include "core/secure_random.hpp"

#include <array>
#include <cerrno>
#include <sys/random.h>

namespace vantor {

// Straight from the kernel: a crypto library loaded for this alone would add a few MiB to every
// running window.
result<void> secure_random(std::span<std::uint8_t> out) {
  std::size_t filled = 0;
  while (filled < out.size()) {
    // Larger requests may come back short, or be interrupted by a signal; ask again for the rest.
    const ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) {
        continue;
      }
      return fail(errc::internal, "the cryptographic random generator failed");
    }
    filled += static_cast<std::size_t>(got);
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
