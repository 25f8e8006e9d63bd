#pragma once

#include <string>
#include <string_view>

#include "core/result.hpp"

namespace vantor::bridge {

// 16 random bytes in Z85: the 20-character secret every bridge request must carry.
result<std::string> generate_invocation_key();

// Compares in time independent of where the texts differ.
bool keys_equal(std::string_view expected, std::string_view given);

}  // namespace vantor::bridge
