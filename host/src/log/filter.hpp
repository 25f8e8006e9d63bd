#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "log/level.hpp"

namespace vantor::log {

// One directive: a bare level (empty target) or "target=level".
struct directive {
  std::string target;
  level_filter max;
};

// The log filter: which targets log at which levels.
class filter {
 public:
  // Parses a comma-separated directive list; empty items are skipped. Any bad directive
  // rejects the whole text, so a typo never half-applies.
  static std::optional<filter> parse(std::string_view text);

  // The filter for the raw variable value: absent, not UTF-8 or unparsable gives "info".
  static filter from_variable(const std::optional<std::string>& raw);

  [[nodiscard]] bool enabled(std::string_view target, level event) const;

 private:
  std::vector<directive> directives_;
};

}  // namespace vantor::log
