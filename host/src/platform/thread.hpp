#pragma once

#include <cstddef>
#include <functional>

#include "core/result.hpp"

namespace vantor::platform {

// Runs `work` on a new thread with the given stack size and waits for it to end. Fails only
// when the thread cannot be created.
result<void> run_on_thread_with_stack(std::size_t stack_bytes, const std::function<void()>& work);

}  // namespace vantor::platform
