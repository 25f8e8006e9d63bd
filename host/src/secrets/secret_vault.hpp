#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "core/worker_pool.hpp"
#include "platform/credential_store.hpp"

namespace vantor::secrets {

// Serves the app's secrets one request at a time on a thread of their own: the system store
// may wait for the user to unlock it, and nothing else should wait with it.
class secret_vault {
 public:
  explicit secret_vault(std::unique_ptr<platform::credential_store> store,
                        std::chrono::milliseconds shutdown_grace = std::chrono::seconds(2));
  // Finishes what is queued; a call still waiting on the user after the grace is given up.
  ~secret_vault();

  secret_vault(const secret_vault&) = delete;
  secret_vault& operator=(const secret_vault&) = delete;

  // Runs `work` on the vault's thread after everything posted before it. Any thread.
  void post(std::function<void(platform::credential_store&)> work);

 private:
  std::unique_ptr<platform::credential_store> store_;
  std::chrono::milliseconds shutdown_grace_;
  worker_pool thread_{1};  // last, so it stops before the store goes
};

}  // namespace vantor::secrets
