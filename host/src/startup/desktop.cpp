#include "startup/desktop.hpp"

#include <memory>
#include <string>

#include "core/secure_random.hpp"
#include "core/worker_pool.hpp"
#include "log/logger.hpp"
#include "platform/app.hpp"
#include "platform/dialogs.hpp"
#include "platform/shell.hpp"
#include "platform/web_view.hpp"
#include "platform/window.hpp"
#include "scheme/app_scheme.hpp"
#include "startup/build_config.hpp"
#include "startup/navigation_policy.hpp"
#include "startup/product.hpp"

namespace vantor::startup {
namespace {

constexpr std::string_view scheme_target = "vantor_tarnhold_desktop::scheme";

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
  auto config = std::make_shared<scheme::app_scheme_config>(scheme::app_scheme_config{
      .table = context.assets,
      .policy = &context.policy,
      .allow_origin = std::string(app_origin),
      .random_u64 =
          [] {
            auto value = secure_random_u64();
            return value ? *value : 0;
          },
  });
  return {std::string(app_scheme),
          [config, &workers](platform::scheme_request request,
                             std::shared_ptr<platform::scheme_reply> reply) {
            // Decompression can take milliseconds; keep it off the UI thread.
            workers.post([config, request = std::move(request), reply] {
              auto answer = scheme::serve_app_request(request.method, request.path, *config);
              log_scheme_records(answer.log);
              reply->send(std::move(answer.outcome));
            });
          }};
}

}  // namespace

result<void> run_desktop(const app_context& context) {
  auto app = platform::make_app({std::string(product.identifier), std::string(product.name)});
  if (!app) {
    return app.failure();
  }
  platform::app& loop = **app;
  worker_pool workers(2);

  auto window = platform::make_window(loop, context.window);
  if (!window) {
    return window.failure();
  }

  platform::web_view_options options;
  options.url = context.entry_url;
  options.data_folder_name = std::string(product.identifier);
  options.schemes.push_back(app_scheme_registration(context, workers));
  options.channel = {"vantorIpc", [](std::string, std::shared_ptr<platform::channel_reply>) {}};
  options.decide_navigation = [](const platform::navigation& request) {
    switch (decide_navigation(request, app_origin)) {
      case navigation_action::allow:
        return platform::verdict::allow;
      case navigation_action::open_with_system:
        if (auto opened = platform::open_with_system(request.uri); !opened) {
          log::warn(log::default_target, opened.failure().message);
        }
        return platform::verdict::deny;
      case navigation_action::block:
        log::debug(log::default_target, "navigation blocked", {{"uri", request.uri}});
        return platform::verdict::deny;
    }
    return platform::verdict::deny;
  };
  options.on_new_document = [] {};
  options.on_engine_failure = [&loop](const std::string& reason, platform::engine_phase phase) {
    if (phase == platform::engine_phase::starting) {
      platform::show_fatal_dialog(engine_missing_message());
      loop.quit(fail(errc::engine, "the web engine could not be started: " + reason));
    } else {
      log::error(log::default_target, "the web engine failed", {{"error", reason}});
    }
  };
  options.automation_mode =
      flavour == build_flavour::test ? platform::automation::allowed : platform::automation::denied;
  options.developer_tools =
      flavour == build_flavour::development ? platform::dev_tools::on : platform::dev_tools::off;

  auto view = platform::make_web_view(loop, **window, std::move(options));
  if (!view) {
    return view.failure();
  }
  return loop.run();
}

}  // namespace vantor::startup
