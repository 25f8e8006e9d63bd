#pragma once

#include <string_view>

#include "core/result.hpp"

namespace vantor::platform {

// Opens an address with the system's handler for it. UI thread only.
result<void> open_with_system(std::string_view address);

}  // namespace vantor::platform
