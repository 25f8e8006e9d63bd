#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantor::log {

// Ordered from least to most verbose, so "enabled" is a comparison.
enum class level : std::uint8_t { error = 1, warn, info, debug, trace };

// The most verbose level a directive lets through; `off` lets nothing through.
enum class level_filter : std::uint8_t { off = 0, error, warn, info, debug, trace };

constexpr bool allows(level_filter filter, level event) {
  return static_cast<std::uint8_t>(event) <= static_cast<std::uint8_t>(filter);
}

std::optional<level_filter> parse_level_filter(std::string_view text);

}  // namespace vantor::log
