/*
 * Draws the key from the system's random generator, passing on its failure, and compares keys
 * without stopping at the first difference.
 */
#include "bridge/invocation_key.hpp"

#include <array>

#include "bridge/z85.hpp"
#include "core/secure_random.hpp"

namespace vantor::bridge {

result<std::string> generate_invocation_key() {
  std::array<std::uint8_t, 16> raw{};
  if (auto filled = secure_random(raw); !filled) {
    return filled.failure();
  }
  // 16 bytes satisfy the encoder's multiple-of-four rule: four groups of five characters.
  return *z85_encode(raw);
}

bool keys_equal(std::string_view expected, std::string_view given) {
  if (expected.size() != given.size()) {
    return false;
  }
  // Gathers the differing bits of all positions; it ends as zero only if the texts are equal.
  unsigned char difference = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    difference |= static_cast<unsigned char>(expected[i] ^ given[i]);
  }
  return difference == 0;
}

}  // namespace vantor::bridge
