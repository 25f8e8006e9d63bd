#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"
#include "log/filter.hpp"
#include "log/line.hpp"

namespace vantor::log {

// The program's own log target.
inline constexpr std::string_view default_target = "vantor_tarnhold_desktop";

// Colours stay on unless NO_COLOR holds a non-empty UTF-8 value.
colour colour_from_variable(const std::optional<std::string>& no_color);

// Installs the process-wide logger writing to standard output; fails if one is installed.
result<void> install(filter f, colour c);

bool enabled(std::string_view target, level l);
void write(const event& e);

void error(std::string_view target, std::string message, std::vector<field> fields = {});
void warn(std::string_view target, std::string message, std::vector<field> fields = {});
void info(std::string_view target, std::string message, std::vector<field> fields = {});
void debug(std::string_view target, std::string message, std::vector<field> fields = {});

}  // namespace vantor::log
