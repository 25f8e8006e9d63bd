#pragma once

#include <cstddef>
#include <cstdint>

namespace vantor::fuzz {

// One bridge request built from fuzz bytes: a flags byte choosing which headers are present
// and right, the command path up to the first newline, then the body. Runs the request and
// message parsers and the grant check; aborts if a refusal comes without a message.
void parse_bridge_input(const std::uint8_t* data, std::size_t size);

}  // namespace vantor::fuzz
