#pragma once

#include <string_view>

#include "platform/web_view.hpp"

namespace vantor::startup {

enum class navigation_action { allow, open_with_system, block };

// Documents stay under the app origin; a clicked link that opens a new window goes to the
// system's browser when the shell scope admits it; everything else is blocked.
navigation_action decide_navigation(const platform::navigation& request,
                                    std::string_view app_origin);

}  // namespace vantor::startup
