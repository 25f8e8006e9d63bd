/*
 * Builds the desktop application from its parts and runs its event loop. Requests for the app's
 * documents go to worker threads, while bridge calls reach one dispatcher either through a custom
 * scheme or through a message channel. The dispatcher works on a set of services that refer to the
 * loop, window, secrets, git runner and web view held here as local variables. Callbacks capture
 * many of those locals by reference, so the order of declaration, which sets the reverse order of
 * destruction, is part of the design.
 */
#include "startup/desktop.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "assets/product_icons.hpp"
#include "bridge/dispatcher.hpp"
#include "bridge/event_registry.hpp"
#include "bridge/injected_scripts.hpp"
#include "core/secure_random.hpp"
#include "core/worker_pool.hpp"
#include "log/logger.hpp"
#include "modules/services.hpp"
#include "platform/app.hpp"
#include "platform/credential_store.hpp"
#include "platform/dialogs.hpp"
#include "platform/facts.hpp"
#include "platform/shell.hpp"
#include "platform/web_view.hpp"
#include "platform/window.hpp"
#include "scheme/app_scheme.hpp"
#include "secrets/fallback_store.hpp"
#include "secrets/secret_vault.hpp"
#include "startup/build_config.hpp"
#include "startup/navigation_policy.hpp"
#include "startup/product.hpp"
#include "testing/recording_window.hpp"

namespace vantor::startup {
namespace {

constexpr std::string_view scheme_target = "vantor_tarnhold_desktop::scheme";
// The injected script and the web view's channel must use the same name, so both take it from
// here.
constexpr std::string_view message_channel_name = "vantorIpc";
// Holds the app's secrets only where the system's credential store cannot be reached.
constexpr std::string_view secrets_file_name = "secrets.json";

// Test builds can leave the bridge scheme out, to exercise the message-channel fallback.
bool bridge_scheme_blocked_for_test() {
  // The flavour is tested first, so other builds never look at the variable. Being set is enough,
  // even to an empty value.
  return flavour == build_flavour::test &&
         std::getenv("VANTOR_TEST_BLOCK_BRIDGE_SCHEME") != nullptr;
}

// Test builds can record the window actions a display without a window manager cannot show.
const char* test_window_log() {
  return flavour == build_flavour::test ? std::getenv("VANTOR_TEST_WINDOW_LOG") : nullptr;
}

// Test builds can save downloads into a folder without asking, since no test can answer the
// system's save dialog.
const char* test_download_folder() {
  return flavour == build_flavour::test ? std::getenv("VANTOR_TEST_DOWNLOAD_FOLDER") : nullptr;
}

platform::fatal_message engine_missing_message() {
  return {
      .title = std::string(product.name),
      .heading = "Could not find the web engine.",
      .text = "Make sure WebKitGTK 4.1 is installed or download it from",
      .link = "https://webkitgtk.org/",
      .closing =
          "You may have it installed on another user account, but it is not available "
          "for this one.",
  };
}

// Records below error severity all go out at debug level.
void log_scheme_records(const std::vector<scheme::log_record>& records) {
  for (const auto& record : records) {
    if (record.severity == log::level::error) {
      log::error(scheme_target, record.message);
    } else {
      log::debug(scheme_target, record.message);
    }
  }
}

platform::scheme_registration app_scheme_registration(const app_context& context,
                                                      worker_pool& workers) {
  // The handler and each queued job share this object, so it lives until the last of them is gone.
  // It holds pointers into the context, which must therefore outlive them all.
  auto config = std::make_shared<scheme::app_scheme_config>(scheme::app_scheme_config{
      .table = context.assets,
      .policy = &context.policy,
      .allow_origin = std::string(app_origin),
      .random_u64 = &secure_random_u64,
  });
  return {std::string(app_scheme),
          [config, &workers](platform::scheme_request request,
                             std::shared_ptr<platform::scheme_reply> reply) {
            // Decompression can take milliseconds; keep it off the UI thread.
            workers.post([config, request = std::move(request), reply] {
              auto answer = scheme::serve_app_request(request.method, request.path, *config);
              // The records are logged before the reply is sent.
              log_scheme_records(answer.log);
              reply->send(std::move(answer.outcome));
            });
          }};
}

}  // namespace

// Every failure before the loop starts returns at once, and the locals built so far clean up after
// themselves. On success the function blocks in the loop until something quits it.
result<int> run_desktop(const app_context& context, const desktop_inputs& inputs) {
  auto app = platform::make_app({std::string(product.identifier), std::string(product.name)});
  if (!app) {
    return app.failure();
  }
  platform::app& loop = **app;
  // Before the workers, which may still hand it requests while they stop.
  secrets::secret_vault vault(std::make_unique<secrets::fallback_store>(
      platform::make_system_credential_store({product.identifier, product.name}),
      platform::app_data_folder(product.identifier) / secrets_file_name));
  worker_pool workers(2);

  // A copy, because the context is constant and the icons have to be added.
  platform::window_options window_options = context.window;
  const auto icons = assets::product_icons();
  window_options.icons.assign(icons.begin(), icons.end());
  auto window = platform::make_window(loop, window_options);
  if (!window) {
    return window.failure();
  }

  // The recorder wraps the real window and is handed to the services in its place. The web view
  // and the save dialog still use the real one.
  std::optional<testing::recording_window> recorded;
  if (const char* log_path = test_window_log()) {
    recorded.emplace(**window, log_path);
  }

  // Stays 0 unless the exit service below changes it.
  int exit_status = 0;
  bridge::event_registry events;
  // Declared early and filled near the end: the services need a way to reach the view before it
  // can be created.
  std::unique_ptr<platform::web_view> view;
  git::runner git_commands;
  modules::services host{
      .app = loop,
      .window = recorded ? static_cast<platform::window&>(*recorded) : **window,
      .events = events,
      .secrets = vault,
      .git = git_commands,
      .facts = inputs.facts,
      .engine_version = platform::engine_version(),
      .window_label = context.window.label,
      .evaluate =
          [&view](const std::string& script) {
            // Scripts sent before the view exists are dropped.
            if (view) {
              view->evaluate(script);
            }
          },
      .exit =
          [&loop, &exit_status](int code) {
            // The code is stored before the loop is told to quit, because it is read as soon as
            // the loop returns. The empty argument carries no failure, unlike the quit on an
            // engine start failure.
            exit_status = code;
            loop.quit({});
          },
  };
  const std::string ipc_origin = std::string(bridge_scheme) + "://localhost";
  // Git commands still running reach `host`: end them before it goes.
  const struct stop_git {
    // A reference to the runner above. Being declared after `host`, this object is destroyed
    // first, and its destructor stops the commands while `host` still exists.
    git::runner& commands;
    ~stop_git() { commands.stop(); }
  } stop_git_first{git_commands};
  // Both transports below feed this one object, so a call is handled by the same dispatcher
  // whichever way it arrives.
  bridge::dispatcher calls(inputs.invocation_key, std::string(app_origin), host, workers);

  platform::web_view_options options;
  options.url = context.entry_url;
  options.data_folder_name = std::string(product.identifier);
  options.schemes.push_back(app_scheme_registration(context, workers));
  // When the scheme is left out, the message channel further down is still set up, so the page
  // keeps a way to call the host.
  if (!bridge_scheme_blocked_for_test()) {
    options.schemes.push_back(
        {std::string(bridge_scheme),
         [&calls](platform::scheme_request request, std::shared_ptr<platform::scheme_reply> reply) {
           calls.on_scheme_request(std::move(request), reply);
         }});
  }
  // The bridge script receives the same invocation key as the dispatcher; with different keys the
  // two sides would not agree. It also learns the scheme's origin and the channel's name, the two
  // ways to reach the host.
  options.document_start_scripts = {
      bridge::bridge_script({inputs.invocation_key, context.window.label, ipc_origin,
                             std::string(message_channel_name), inputs.facts}),
      bridge::document_script(),
  };
  options.channel = {
      std::string(message_channel_name),
      [&calls](const std::string& text, std::shared_ptr<platform::channel_reply> reply) {
        calls.on_channel_message(text, reply);
      }};
  options.decide_navigation = [](const platform::navigation& request) {
    switch (decide_navigation(request, app_origin)) {
      case navigation_action::allow:
        return platform::verdict::allow;
      case navigation_action::save_as_download:
        return platform::verdict::download;
      case navigation_action::open_with_system:
        // A failed launch is only logged. The navigation is denied either way, since the link is
        // meant to open outside this window.
        if (auto opened = platform::open_with_system(request.uri); !opened) {
          log::warn(log::default_target, opened.failure().message);
        }
        return platform::verdict::deny;
      case navigation_action::block:
        log::debug(log::default_target, "navigation blocked", {{"uri", request.uri}});
        return platform::verdict::deny;
    }
    // Reached only for a value outside the enumeration, and then the navigation is refused.
    return platform::verdict::deny;
  };
  // The user picks where a file the page offers is written; nothing is saved unasked.
  options.choose_download_path = [&window](std::string suggested_name, auto answer) {
    // The suggestion is reduced to a bare file name before it is joined to a folder, so "a/b.txt"
    // lands as "b.txt" in the folder chosen below.
    const std::string name = download_file_name(suggested_name);
    // Answers at once and skips the dialog.
    if (const char* folder = test_download_folder()) {
      answer((std::filesystem::path(folder) / name).string());
      return;
    }
    platform::show_save_dialog(
        **window,
        {.title = "Save file", .default_path = (platform::downloads_folder() / name).string()},
        [answer = std::move(answer)](std::optional<std::string> path) {
          if (path) {
            log::info(log::default_target, "saving a download", {{"path", *path}});
          }
          // A cancelled dialog passes on an empty optional, so the download still gets its answer.
          answer(std::move(path));
        });
  };
  // Listeners belong to the document that registered them.
  options.on_new_document = [&events] { events.clear(); };
  options.on_engine_failure = [&loop](const std::string& reason, platform::engine_phase phase) {
    // A failure while starting leaves nothing to show, so the user gets a dialog and the loop ends
    // with an error. A later failure is logged and the loop goes on.
    if (phase == platform::engine_phase::starting) {
      platform::show_fatal_dialog(engine_missing_message());
      loop.quit(fail(errc::engine, "the web engine could not be started: " + reason));
    } else {
      log::error(log::default_target, "the web engine failed", {{"error", reason}});
    }
  };
  // Automation is open to test builds alone and the developer tools to development builds alone,
  // so a release build has neither.
  options.automation_mode =
      flavour == build_flavour::test ? platform::automation::allowed : platform::automation::denied;
  options.developer_tools =
      flavour == build_flavour::development ? platform::dev_tools::on : platform::dev_tools::off;

  auto created = platform::make_web_view(loop, **window, std::move(options));
  if (!created) {
    return created.failure();
  }
  // From here on the evaluate service reaches the page.
  view = std::move(created).value();
  // A quit that carries an error comes out here and takes precedence over the exit status.
  if (auto outcome = loop.run(); !outcome) {
    return outcome.failure();
  }
  return exit_status;
}

}  // namespace vantor::startup
