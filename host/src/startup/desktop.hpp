#pragma once

#include <string>

#include "core/result.hpp"
#include "platform/facts.hpp"
#include "startup/context.hpp"

namespace vantor::startup {

// What start-up prepared before the context: the bridge key and the OS facts.
struct desktop_inputs {
  std::string invocation_key;
  platform::os_facts facts;
};

// Builds the application from the context, opens the window and runs until it closes.
// Answers the exit status asked for (0 unless the page's process exit command said otherwise).
result<int> run_desktop(const app_context& context, const desktop_inputs& inputs);

}  // namespace vantor::startup
