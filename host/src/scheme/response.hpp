#pragma once

#include <string>
#include <vector>

#include "core/bytes.hpp"

namespace vantor::scheme {

struct header {
  std::string name;
  std::string value;
};

// A scheme answer as plain data; the back-end turns it into the engine's response object.
struct response {
  int status = 200;
  std::string mime;
  std::vector<header> headers;
  bytes body;
};

}  // namespace vantor::scheme
