/*
 * Takes the process from its environment variables to an exit status. Logging is installed first
 * so that later steps can report, then the bridge key, the system facts and the context are
 * prepared, and the desktop runs with them. Ordinary failures travel back as results and give
 * status 1, while a failure to install logging or to build the context ends the process directly
 * with 101.
 */
#include "startup/process.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "assets/asset_table.hpp"
#include "bridge/invocation_key.hpp"
#include "log/logger.hpp"
#include "platform/facts.hpp"
#include "platform/thread.hpp"
#include "startup/build_config.hpp"
#include "startup/context.hpp"
#include "startup/desktop.hpp"

namespace vantor::startup {
namespace {

constexpr int status_failed = 1;
constexpr int status_context_failed = 101;
constexpr std::size_t context_stack_bytes = std::size_t{8} << 20;

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to an empty string stays distinct from one that is not set.
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

[[noreturn]] void panic(std::string_view message) {
  // The view need not end in a zero byte, so its length is passed along.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  std::exit(status_context_failed);
}

result<int> run_application() {
  auto key = bridge::generate_invocation_key();
  if (!key) {
    return key.failure();
  }
  // The native modules' facts are read once, before anything else needs them.
  desktop_inputs inputs{std::move(key).value(), platform::read_os_facts()};

  // Empty until the thread stores its result, which is read only after the thread is known to have
  // run.
  std::optional<result<app_context>> context;
  const auto thread = platform::run_on_thread_with_stack(context_stack_bytes, [&context] {
    context = build_context(assets::embedded_assets(), api_base_url, flavour);
  });
  if (!thread) {
    panic("unable to create thread with 8MiB stack");
  }
  if (!*context) {
    std::fprintf(stderr, "failed to create the generated application context: %s\n",
                 context->failure().message.c_str());
    // This exits from inside the function, so the caller's error log is not reached.
    std::exit(status_context_failed);
  }
  return run_desktop(context->value(), inputs);
}

}  // namespace

int run_process() {
  const auto colours = log::colour_from_variable(variable("NO_COLOR"));
  auto filter = log::filter::from_variable(variable("VANTOR_LOG"));
  // Must come before the application runs, as its parts write to the log.
  if (!log::install(std::move(filter), colours)) {
    panic("Unable to install global subscriber");
  }
  const auto outcome = run_application();
  if (!outcome) {
    log::error(log::default_target, "desktop shell terminated",
               {{"error", outcome.failure().message}});
    return status_failed;
  }
  return *outcome;
}

}  // namespace vantor::startup
