/*
 * Runs git commands on their own threads, then logs and answers the outcome. The posted task gives
 * the command a cancel flag and a progress callback that reaches the page as an event. Arguments
 * that could not be read are refused at once, without posting a task.
 */
#include "modules/git_module.hpp"

#include <exception>
#include <string>

#include "git/runner.hpp"
#include "log/logger.hpp"
#include "modules/services.hpp"

namespace vantor::modules {
namespace {

constexpr std::string_view git_target = "vantor_tarnhold_desktop::git";

}  // namespace

// Logs the command's name and outcome code only: arguments may hold addresses with
// credentials, commit messages or private paths.
void run_git(const bridge::command_call& call,
             std::function<result<nlohmann::json>(const git::command_context&)> command) {
  // The task may run after the call object is gone, so it owns the name, the command and the
  // responder. Only the host is held by reference and must outlive it.
  call.host.git.post([name = std::string(call.command), command = std::move(command),
                      respond = call.respond, &host = call.host](const std::atomic<bool>& cancel) {
    const git::command_context context{&cancel, [&host](const nlohmann::json& progress) {
                                         deliver_event(host, "git://progress", host.window_label,
                                                       progress);
                                       }};
    log::debug(git_target, "git command", {{"command", name}});
    result<nlohmann::json> outcome = fail(errc::internal, "");
    try {
      // An exception becomes an ordinary failure, so the page still gets its answer; the
      // exception's own text is neither logged nor sent.
      outcome = command(context);
    } catch (const std::exception& unexpected) {
      outcome =
          error{errc::internal, "git answered something the host could not read", "GIT_FAILED"};
    }
    if (!outcome) {
      log::warn(git_target, "git command failed",
                {{"command", name}, {"code", outcome.failure().page_code}});
    }
    // Comes last because the move gives up the outcome that the log line above reads.
    respond.send(std::move(outcome));
  });
}

void refuse_git(const bridge::command_call& call, const error& failure) {
  log::warn(git_target, "git command failed",
            {{"command", std::string(call.command)}, {"code", failure.page_code}});
  call.respond(failure);
}

}  // namespace vantor::modules
