/*
 * Hands each libFuzzer input to the bridge request check.
 */
#include <cstddef>
#include <cstdint>

#include "bridge_fuzz_entry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantor::fuzz::parse_bridge_input(data, size);
  return 0;
}
