#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "platform/app.hpp"
#include "platform/message_channel.hpp"
#include "platform/scheme.hpp"
#include "platform/window.hpp"

namespace vantor::platform {

enum class automation { denied, allowed };
enum class dev_tools { off, on };
enum class navigation_target { same_frame, new_window };
enum class navigation_cause { link_click, other };
enum class verdict { deny, allow, download };
enum class engine_phase { starting, running };

struct navigation {
  std::string uri;
  navigation_target target;
  navigation_cause cause;
};

struct web_view_options {
  std::string url;
  std::string data_folder_name;  // per-user storage of the engine (local storage etc.)
  std::vector<scheme_registration> schemes;
  std::vector<std::string> document_start_scripts;  // top frame only, before any page script
  message_channel channel;
  std::function<verdict(const navigation&)> decide_navigation;
  // A download was allowed: answer with the file to write, or nullopt to drop it.
  std::function<void(std::string suggested_name,
                     std::function<void(std::optional<std::string> path)> answer)>
      choose_download_path;
  std::function<void()> on_new_document;
  // The engine's content process failed; while starting, the engine is missing or broken.
  std::function<void(std::string reason, engine_phase phase)> on_engine_failure;
  automation automation_mode = automation::denied;
  dev_tools developer_tools = dev_tools::off;
};

// The web engine inside the window. Methods run on the UI thread.
class web_view {
 public:
  virtual ~web_view() = default;
  virtual void evaluate(const std::string& script) = 0;
};

result<std::unique_ptr<web_view>> make_web_view(app& owner, window& host_window,
                                                web_view_options options);

// The engine's own version text, e.g. "2.50.6".
std::string engine_version();

}  // namespace vantor::platform
