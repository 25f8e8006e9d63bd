#include <exception>
#include <string>

#include "git/commands.hpp"
#include "git/runner.hpp"
#include "log/logger.hpp"
#include "modules/handlers.hpp"
#include "modules/services.hpp"

namespace vantor::modules {
namespace {

constexpr std::string_view git_target = "vantor_tarnhold_desktop::git";

// Logs the command's name and outcome code only: arguments may hold addresses with
// credentials, commit messages or private paths.
void run(const bridge::command_call& call, std::string_view name, git::command_fn command) {
  call.host.git.post([name, command, args = call.args, respond = call.respond,
                      &host = call.host](const std::atomic<bool>& cancel) {
    const git::command_context context{&cancel, [&host](const nlohmann::json& progress) {
                                         deliver_event(host, "git://progress", host.window_label,
                                                       progress);
                                       }};
    log::debug(git_target, "git command", {{"command", std::string(name)}});
    result<nlohmann::json> outcome = fail(errc::internal, "");
    try {
      outcome = command(args, context);
    } catch (const std::exception& unexpected) {
      outcome =
          error{errc::internal, "git answered something the host could not read", "GIT_FAILED"};
    }
    if (!outcome) {
      log::warn(git_target, "git command failed",
                {{"command", std::string(name)}, {"code", outcome.failure().page_code}});
    }
    respond.send(std::move(outcome));
  });
}

}  // namespace

void git_status(bridge::command_call call) {
  run(call, "git_status", &git::status);
}
void git_log(bridge::command_call call) {
  run(call, "git_log", &git::log);
}
void git_diff(bridge::command_call call) {
  run(call, "git_diff", &git::commit_detail);
}
void git_diff_file(bridge::command_call call) {
  run(call, "git_diff_file", &git::file_diff);
}
void git_stage(bridge::command_call call) {
  run(call, "git_stage", &git::stage);
}
void git_unstage(bridge::command_call call) {
  run(call, "git_unstage", &git::unstage);
}
void git_reset(bridge::command_call call) {
  run(call, "git_reset", &git::discard);
}
void git_commit(bridge::command_call call) {
  run(call, "git_commit", &git::commit);
}
void git_fetch(bridge::command_call call) {
  run(call, "git_fetch", &git::fetch);
}
void git_pull(bridge::command_call call) {
  run(call, "git_pull", &git::pull);
}
void git_push(bridge::command_call call) {
  run(call, "git_push", &git::push);
}
void git_stash(bridge::command_call call) {
  run(call, "git_stash", &git::stash);
}
void git_stash_pop(bridge::command_call call) {
  run(call, "git_stash_pop", &git::stash_pop);
}
void git_checkout(bridge::command_call call) {
  run(call, "git_checkout", &git::checkout);
}
void git_create_branch(bridge::command_call call) {
  run(call, "git_create_branch", &git::create_branch);
}
void git_clone(bridge::command_call call) {
  run(call, "git_clone", &git::clone);
}

}  // namespace vantor::modules
