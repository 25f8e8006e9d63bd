#pragma once

#include <string_view>

namespace vantor::bridge {

// Addresses the shell may open: mailto:, tel:, http:// or https:// followed by a word
// character and at least one more character.
bool shell_scope_allows(std::string_view address);

}  // namespace vantor::bridge
