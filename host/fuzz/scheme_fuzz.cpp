/*
 * Hands each libFuzzer input to the app-scheme request check.
 */
#include <cstddef>
#include <cstdint>

#include "scheme_fuzz_entry.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantor::fuzz::serve_scheme_input(data, size);
  return 0;
}
