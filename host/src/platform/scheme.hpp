#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/bytes.hpp"
#include "core/result.hpp"
#include "scheme/response.hpp"

namespace vantor::platform {

// One request the web view made under a scheme of ours.
struct scheme_request {
  std::string method;
  std::string path;  // as in the URL, still percent-encoded
  std::vector<scheme::header> headers;
  bytes body;
};

// Answers one request. send() may be called from any thread, once; a reply dropped without an
// answer fails the request, so the page never waits forever.
class scheme_reply {
 public:
  virtual ~scheme_reply() = default;
  virtual void send(result<scheme::response> answer) = 0;
};

using scheme_handler = std::function<void(scheme_request, std::shared_ptr<scheme_reply>)>;

// A scheme served by the host: secure and CORS-enabled so the documents may fetch from it.
struct scheme_registration {
  std::string name;
  scheme_handler handler;
};

}  // namespace vantor::platform
