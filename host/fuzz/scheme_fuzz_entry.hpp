#pragma once

#include <cstddef>
#include <cstdint>

namespace vantor::fuzz {

// One app-scheme request built from fuzz bytes: the request path up to the first newline,
// then stored document bytes that may or may not be a valid Brotli stream. Resolves,
// looks up, decompresses and checks the answer's invariants; aborts on a broken one.
void serve_scheme_input(const std::uint8_t* data, std::size_t size);

}  // namespace vantor::fuzz
