#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "log/level.hpp"

namespace vantor::log {

enum class colour : bool { off, on };

struct field {
  std::string name;
  std::string value;
};

struct event {
  level severity;
  std::string target;
  std::string message;
  std::vector<field> fields;
};

// RFC 3339 UTC with microseconds, e.g. "2024-05-01T10:11:12.123456Z".
std::string format_timestamp(std::chrono::system_clock::time_point when);

// One log line without the trailing newline.
std::string format_line(std::chrono::system_clock::time_point when, const event& e, colour c);

}  // namespace vantor::log
