#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vantor::platform {

// Answers one page message. send() may be called from any thread, once; a reply dropped
// without an answer rejects the page's promise.
class channel_reply {
 public:
  virtual ~channel_reply() = default;
  virtual void send(std::string json_text) = 0;
};

// The engine's page-to-host message channel with a reply, used when the scheme transport is
// blocked. The page posts text; the host answers with JSON text.
struct message_channel {
  std::string name;
  std::function<void(std::string text, std::shared_ptr<channel_reply>)> handler;
};

}  // namespace vantor::platform
