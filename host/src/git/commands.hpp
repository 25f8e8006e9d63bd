#pragma once

#include <atomic>
#include <functional>

#include <nlohmann/json.hpp>

#include "core/result.hpp"

// The local git commands the page calls by bare name. Each takes the command's argument object
// and returns its record, or an error whose page code names what went wrong. They block until
// git has finished, so they run on a thread of their own.
namespace vantor::git {

struct command_context {
  // Set when the host is closing: a running git is stopped.
  const std::atomic<bool>* cancel = nullptr;
  // Receives { operation, progress, message } while a clone runs.
  std::function<void(const nlohmann::json& progress)> progress;
};

using command_fn = result<nlohmann::json> (*)(const nlohmann::json& args,
                                              const command_context& context);

result<nlohmann::json> status(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> log(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> commit_detail(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> file_diff(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> stage(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> unstage(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> discard(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> commit(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> fetch(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> pull(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> push(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> stash(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> stash_pop(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> checkout(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> create_branch(const nlohmann::json& args, const command_context& context);
result<nlohmann::json> clone(const nlohmann::json& args, const command_context& context);

}  // namespace vantor::git
