#include "secrets/secret_vault.hpp"

#include <future>

namespace vantor::secrets {

secret_vault::secret_vault(std::unique_ptr<platform::credential_store> store,
                           std::chrono::milliseconds shutdown_grace)
    : store_(std::move(store)), shutdown_grace_(shutdown_grace) {}

secret_vault::~secret_vault() {
  // A token saved as the window closes must still reach the store, but an unlock prompt that
  // nobody answers must not keep the process alive.
  auto drained = std::make_shared<std::promise<void>>();
  auto done = drained->get_future();
  thread_.post([drained] { drained->set_value(); });
  if (done.wait_for(shutdown_grace_) == std::future_status::timeout) {
    store_->interrupt();
  }
}

void secret_vault::post(std::function<void(platform::credential_store&)> work) {
  thread_.post([this, work = std::move(work)] { work(*store_); });
}

}  // namespace vantor::secrets
