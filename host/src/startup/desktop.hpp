#pragma once

#include "core/result.hpp"
#include "startup/context.hpp"

namespace vantor::startup {

// Builds the application from the context, opens the window and runs until it closes.
result<void> run_desktop(const app_context& context);

}  // namespace vantor::startup
