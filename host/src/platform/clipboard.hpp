#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.hpp"

namespace vantor::platform {

// UI thread only. read_text answers nullopt when the clipboard holds no text.
void read_clipboard_text(std::function<void(std::optional<std::string>)> done);
result<void> write_clipboard_text(std::string_view text);

}  // namespace vantor::platform
