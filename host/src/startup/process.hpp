#pragma once

namespace vantor::startup {

// The whole program: log, context, window, event loop. Returns the exit status.
int run_process();

}  // namespace vantor::startup
