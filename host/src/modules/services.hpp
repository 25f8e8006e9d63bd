#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "bridge/event_registry.hpp"
#include "git/runner.hpp"
#include "platform/app.hpp"
#include "platform/facts.hpp"
#include "platform/window.hpp"
#include "secrets/secret_vault.hpp"

namespace vantor::modules {

// What the native modules work with. Set up once by the desktop before the window loads.
struct services {
  platform::app& app;
  platform::window& window;
  bridge::event_registry& events;
  secrets::secret_vault& secrets;
  git::runner& git;
  platform::os_facts facts;
  std::string engine_version;
  std::string window_label;
  // Runs a script in the window's document. UI thread only.
  std::function<void(const std::string& script)> evaluate;
  // Ends the event loop; the process then exits with `code`. UI thread only.
  std::function<void(int code)> exit;
};

// Sends an event to the document's listeners. Any thread.
void deliver_event(services& host, std::string_view event, std::string_view target_label,
                   const nlohmann::json& payload);

}  // namespace vantor::modules
