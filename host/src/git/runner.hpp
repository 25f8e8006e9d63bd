#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "core/worker_pool.hpp"

namespace vantor::git {

// The threads git commands run on: apart from the shared workers, so a slow fetch or clone
// never holds up the window's documents or other commands. Stopping kills what still runs.
class runner {
 public:
  runner() : pool_(std::make_unique<worker_pool>(3)) {}
  ~runner() { stop(); }
  runner(const runner&) = delete;
  runner& operator=(const runner&) = delete;

  // `work` gets the flag that turns true when the host is closing.
  void post(std::function<void(const std::atomic<bool>& cancel)> work) {
    if (pool_) {
      pool_->post([this, work = std::move(work)] { work(cancel_); });
    }
  }

  void stop() {
    cancel_ = true;
    pool_.reset();  // joins once the running commands have seen the flag
  }

 private:
  std::atomic<bool> cancel_{false};
  std::unique_ptr<worker_pool> pool_;
};

}  // namespace vantor::git
