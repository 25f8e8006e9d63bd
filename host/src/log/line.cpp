/*
 * Builds the text of one log line from an event: UTC time, level tag, target, message and then the
 * fields as name=value. With colour on, the tag and the target are wrapped in terminal escape
 * codes that are reset right after each. It keeps no state and writes nothing out itself.
 */
#include "log/line.hpp"

#include <cstdio>

namespace vantor::log {
namespace {

constexpr std::string_view reset = "\x1b[0m";
constexpr std::string_view dim = "\x1b[2m";

// Each tag is five characters wide, so the targets start in the same column.
std::string_view tag(level l) {
  switch (l) {
    case level::trace:
      return "TRACE";
    case level::debug:
      return "DEBUG";
    case level::info:
      return " INFO";
    case level::warn:
      return " WARN";
    case level::error:
      return "ERROR";
  }
  return "?????";
}

std::string_view tag_colour(level l) {
  switch (l) {
    case level::trace:
      return "\x1b[35m";
    case level::debug:
      return "\x1b[34m";
    case level::info:
      return "\x1b[32m";
    case level::warn:
      return "\x1b[33m";
    case level::error:
      return "\x1b[31m";
  }
  return "";
}

}  // namespace

std::string format_timestamp(std::chrono::system_clock::time_point when) {
  using namespace std::chrono;
  // floor rounds towards the past, so a time before 1970 still leaves a time of day that is not
  // negative after the day is taken off.
  const auto micros = floor<microseconds>(when);
  const auto day = floor<days>(micros);
  const year_month_day date{day};
  const hh_mm_ss time{micros - day};
  char text[40];
  // The fraction is padded to six digits, so 1234 microseconds print as ".001234". A four-digit
  // year gives 27 characters, well within the buffer.
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%06lldZ",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
                static_cast<long long>(time.subseconds().count()));
  return text;
}

std::string format_line(std::chrono::system_clock::time_point when, const event& e, colour c) {
  std::string line = format_timestamp(when);
  line += "  ";
  if (c == colour::on) {
    line.append(tag_colour(e.severity)).append(tag(e.severity)).append(reset);
    line.append(" ").append(dim).append(e.target).append(":").append(reset).append(" ");
  } else {
    line.append(tag(e.severity)).append(" ").append(e.target).append(": ");
  }
  line += e.message;
  // Each field brings its own leading space, so an event without fields ends with its message.
  for (const auto& f : e.fields) {
    line.append(" ").append(f.name).append("=").append(f.value);
  }
  return line;
}

}  // namespace vantor::log
