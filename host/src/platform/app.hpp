#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/result.hpp"

namespace vantor::platform {

using task = std::function<void()>;

struct app_options {
  std::string application_id;
  std::string product_name;
};

// The application and its event loop, owned by the main (UI) thread.
class app {
 public:
  virtual ~app() = default;

  // Runs the event loop until the last window closes or quit() is called.
  virtual result<void> run() = 0;

  // Runs `work` on the UI thread. Callable from any thread.
  virtual void post(task work) = 0;

  // Ends the event loop; run() then returns `outcome`. UI thread only.
  virtual void quit(result<void> outcome) = 0;
};

result<std::unique_ptr<app>> make_app(const app_options& options);

}  // namespace vantor::platform
