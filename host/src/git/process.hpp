#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.hpp"

namespace vantor::git {

struct run_options {
  // Past this the process group is killed and the call fails with "GIT_TIMEOUT".
  std::chrono::milliseconds timeout{std::chrono::seconds(60)};
  // Set from another thread to kill the process early (the host is closing).
  const std::atomic<bool>* cancel = nullptr;
  // Each line of standard error as it arrives, split at "\r" as well as "\n" (progress).
  std::function<void(std::string_view line)> on_error_line = nullptr;
  // Standard output beyond this is dropped and `truncated` set.
  std::size_t output_limit = 32U << 20U;
  // Settings given as on git's command line, so they beat every configuration file. Passed in
  // the environment, where a key may hold any character (a "-c" argument splits at "=").
  std::vector<std::pair<std::string, std::string>> settings = {};
};

struct run_output {
  int exit_code = 0;
  std::string out;
  std::string err;
  bool truncated = false;
};

// Runs the git program with these arguments (never through a shell), in its own session so it
// has no terminal to prompt on, with standard input empty. A non-zero exit is not a failure
// here: the caller knows which codes it expects.
result<run_output> run_git(const std::vector<std::string>& args, const run_options& options);

}  // namespace vantor::git
