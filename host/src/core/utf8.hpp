#pragma once

#include <string>
#include <string_view>

namespace vantor {

bool is_valid_utf8(std::string_view bytes);

// Copies bytes, turning every invalid UTF-8 sequence into U+FFFD.
std::string to_valid_utf8(std::string_view bytes);

}  // namespace vantor
