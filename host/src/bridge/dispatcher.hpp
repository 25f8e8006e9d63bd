#pragma once

#include <memory>
#include <string>

#include "bridge/command_table.hpp"
#include "core/worker_pool.hpp"
#include "modules/services.hpp"
#include "platform/message_channel.hpp"
#include "platform/scheme.hpp"

namespace vantor::bridge {

// Receives command calls from the page over either transport, checks them and runs them on
// a worker or the UI thread; every call gets exactly one answer.
class dispatcher {
 public:
  dispatcher(std::string key, std::string origin, modules::services& host, worker_pool& workers);

  void on_scheme_request(platform::scheme_request request,
                         const std::shared_ptr<platform::scheme_reply>& reply);
  void on_channel_message(const std::string& text,
                          const std::shared_ptr<platform::channel_reply>& reply);

 private:
  void run(invocation call, answer respond);

  std::string key_;
  std::string origin_;
  modules::services& host_;
  worker_pool& workers_;
};

}  // namespace vantor::bridge
