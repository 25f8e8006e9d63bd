#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vantor::scheme {

// The Content-Type of a document: by content signature first (never for ".svg"), else by the
// last extension of its key.
std::string_view choose_mime(std::string_view key, std::span<const std::uint8_t> body);

}  // namespace vantor::scheme
