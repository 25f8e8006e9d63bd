#pragma once

#include <string>
#include <string_view>

#include "platform/web_view.hpp"

namespace vantor::startup {

enum class navigation_action { allow, open_with_system, save_as_download, block };

// Documents stay under the app origin; a file the page made itself (a blob of the app origin)
// is saved as a download; a clicked link that opens a new window goes to the system's browser
// when the shell scope admits it; everything else is blocked.
navigation_action decide_navigation(const platform::navigation& request,
                                    std::string_view app_origin);

// The name a download is saved under: the last part of the suggested name, without control
// characters; "download" when nothing usable is left.
std::string download_file_name(std::string_view suggested);

}  // namespace vantor::startup
