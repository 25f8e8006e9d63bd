/*
 * Checks how log settings and events turn into text: which events a filter value lets through,
 * when colour is on, how one line is laid out, and that a second logger is refused. The variable
 * values and the time are passed in as arguments, so the results depend neither on the environment
 * nor on the clock. The install test is the exception: it expects that no logger has been
 * installed in the process before it runs.
 */
#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "log/filter.hpp"
#include "log/line.hpp"
#include "log/logger.hpp"

namespace vantor::log {
namespace {

// An empty optional stands for an unset variable, which is not the same as an empty string: unset
// falls back to "info", while an empty value enables nothing.
struct filter_case {
  std::optional<std::string> variable;
  std::string target;
  level event;
  bool enabled;
};

TEST(LogFilter, DecidesPerTargetAndLevel) {
  const std::string app = "vantor_tarnhold_desktop";
  const std::string scheme = "vantor_tarnhold_desktop::scheme";
  const filter_case cases[] = {
      // Unset: "info".
      {std::nullopt, app, level::info, true},
      {std::nullopt, app, level::debug, false},
      {"debug", app, level::debug, true},
      {"debug", app, level::trace, false},
      // One bad directive discards the whole value.
      {"debug,vantor_tarnhold_desktop=loud", app, level::debug, false},
      {"debug,vantor_tarnhold_desktop=loud", app, level::info, true},
      {"=debug", app, level::debug, false},
      {"verbose", app, level::info, true},
      {"a=b=c", app, level::debug, false},
      // Not UTF-8: discarded too.
      {std::string("debug\xff"), app, level::info, true},
      {std::string("debug\xff"), app, level::debug, false},
      // Empty: no directives, nothing enabled.
      {"", app, level::error, false},
      // Empty items are skipped; levels ignore case; spaces around items are fine.
      {",, DEBUG ,", app, level::debug, true},
      {"off", app, level::error, false},
      // The most specific target wins, and covers the modules below it.
      {"warn,vantor_tarnhold_desktop::scheme=debug", scheme, level::debug, true},
      {"warn,vantor_tarnhold_desktop::scheme=debug", app, level::info, false},
      {"warn,vantor_tarnhold_desktop::scheme=debug", app, level::warn, true},
      {"vantor_tarnhold_desktop=trace", scheme, level::trace, true},
      {"vantor_tarnhold_desktop=trace", "other", level::error, false},
      {"vantor_tarnhold=trace", app, level::error, false},
      {"debug,vantor_tarnhold_desktop=off", app, level::error, false},
  };
  for (const auto& c : cases) {
    const auto f = filter::from_variable(c.variable);
    // The text "<unset>" keeps an unset variable apart from an empty one when a row fails; the
    // level is printed as its number.
    EXPECT_EQ(f.enabled(c.target, c.event), c.enabled)
        << "variable=" << c.variable.value_or("<unset>") << " target=" << c.target
        << " level=" << static_cast<int>(c.event);
  }
}

TEST(LogColour, OnUnlessNoColorHasANonEmptyUtf8Value) {
  EXPECT_EQ(colour_from_variable(std::nullopt), colour::on);
  EXPECT_EQ(colour_from_variable(""), colour::on);
  EXPECT_EQ(colour_from_variable("1"), colour::off);
  // The byte 0xC3 opens a two-byte sequence, but 0x28 cannot continue it, so the value is not
  // UTF-8 and counts as if the variable were unset.
  EXPECT_EQ(colour_from_variable(std::string("\xc3\x28")), colour::on);
}

std::chrono::system_clock::time_point fixed_time() {
  using namespace std::chrono;
  // 3456 microseconds has only four digits, so the expected ".003456" also shows that the fraction
  // is padded to six. A sys_days value counts in UTC, which matches the closing "Z".
  return sys_days{year{2024} / 5 / 1} + hours{10} + minutes{11} + seconds{12} + microseconds{3456};
}

TEST(LogLine, LaysOutTimestampLevelTargetMessageAndFields) {
  // Two fields show that they keep their given order, and the space in "no display" shows that
  // values are written without quotes.
  const event e{level::error,
                "vantor_tarnhold_desktop",
                "desktop shell terminated",
                {{"error", "no display"}, {"code", "7"}}};
  EXPECT_EQ(format_line(fixed_time(), e, colour::off),
            "2024-05-01T10:11:12.003456Z  ERROR vantor_tarnhold_desktop: desktop shell "
            "terminated error=no display code=7");
}

TEST(LogLine, RightAlignsEveryLevelToFiveCharacters) {
  const std::pair<level, std::string> tags[] = {{level::trace, "TRACE"},
                                                {level::debug, "DEBUG"},
                                                {level::info, " INFO"},
                                                {level::warn, " WARN"},
                                                {level::error, "ERROR"}};
  for (const auto& [l, tag] : tags) {
    const auto line = format_line(fixed_time(), {l, "t", "m", {}}, colour::off);
    // The timestamp takes 27 characters: 10 for the date, "T", 8 for the time, 7 for the fraction
    // and "Z". What follows is two spaces and the padded tag.
    EXPECT_EQ(line.substr(27), "  " + tag + " t: m");
  }
}

TEST(LogLine, ColoursLevelAndTargetOnlyWhenAsked) {
  const event e{level::warn, "vantor_tarnhold_desktop", "hello", {{"k", "v"}}};
  const auto plain = format_line(fixed_time(), e, colour::off);
  const auto coloured = format_line(fixed_time(), e, colour::on);
  EXPECT_EQ(plain.find('\x1b'), std::string::npos);
  // The padding space sits inside the coloured span, so colour does not shift the columns. The dim
  // span below covers the colon as well and ends before the message.
  EXPECT_NE(coloured.find("\x1b[33m WARN\x1b[0m"), std::string::npos);
  EXPECT_NE(coloured.find("\x1b[2mvantor_tarnhold_desktop:\x1b[0m hello k=v"), std::string::npos);
  EXPECT_TRUE(coloured.starts_with("2024-05-01T10:11:12.003456Z  "));
}

TEST(LogInstall, RefusesASecondLogger) {
  // Both calls pass the same filter and colour, so the second can only be refused because of the
  // first, not because of its settings.
  const auto first = install(*filter::parse("error"), colour::off);
  const auto second = install(*filter::parse("error"), colour::off);
  EXPECT_TRUE(first.ok());
  EXPECT_FALSE(second.ok());
}

}  // namespace
}  // namespace vantor::log
