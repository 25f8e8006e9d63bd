/*
 * Turns text such as "info,net=debug" into a list of directives and decides from it whether an
 * event is logged. Parsing keeps the order of the text, and that order matters because a tie
 * between directives goes to the later one. The query only reads the list.
 */
#include "log/filter.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/utf8.hpp"

namespace vantor::log {
namespace {

std::string_view trim(std::string_view text) {
  const auto is_space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && is_space(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && is_space(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// An empty target fails, so "=debug" is refused instead of acting as a bare level.
bool valid_target(std::string_view target) {
  return !target.empty() && std::all_of(target.begin(), target.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == ':' || c == '-';
  });
}

// A directive target matches its own name and every module below it ("a" matches "a::b").
bool covers(std::string_view directive_target, std::string_view target) {
  if (directive_target.empty()) {
    return true;
  }
  if (!target.starts_with(directive_target)) {
    return false;
  }
  // The rest must be empty or begin with "::", so "net" covers "net::http" but not "network",
  // where "work" is left over.
  const auto rest = target.substr(directive_target.size());
  return rest.empty() || rest.starts_with("::");
}

}  // namespace

std::optional<level_filter> parse_level_filter(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, level_filter>, 6> names{{
      {"off", level_filter::off},
      {"error", level_filter::error},
      {"warn", level_filter::warn},
      {"info", level_filter::info},
      {"debug", level_filter::debug},
      {"trace", level_filter::trace},
  }};
  for (const auto& [name, value] : names) {
    // The sizes are compared first because std::equal reads as many characters from text as name
    // has. Only the input is lowered, since the table is already in lower case.
    if (name.size() == text.size() &&
        std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
          return a == std::tolower(static_cast<unsigned char>(b));
        })) {
      return value;
    }
  }
  return std::nullopt;
}

std::optional<filter> filter::parse(std::string_view text) {
  filter parsed;
  // Takes one item per round; without a comma, substr runs to the end and the loop stops after
  // that item. Empty text yields a filter without directives, which logs nothing.
  while (true) {
    const auto comma = text.find(',');
    const auto item = trim(text.substr(0, comma));
    if (!item.empty()) {
      const auto equals = item.find('=');
      std::string_view target;
      // Without "=" the whole item must be a level, so a lone "net" rejects the text.
      std::string_view level_text = item;
      if (equals != std::string_view::npos) {
        target = trim(item.substr(0, equals));
        level_text = trim(item.substr(equals + 1));
        if (!valid_target(target)) {
          return std::nullopt;
        }
      }
      const auto max = parse_level_filter(level_text);
      if (!max) {
        return std::nullopt;
      }
      parsed.directives_.push_back(directive{std::string(target), *max});
    }
    if (comma == std::string_view::npos) {
      break;
    }
    text.remove_prefix(comma + 1);
  }
  return parsed;
}

filter filter::from_variable(const std::optional<std::string>& raw) {
  if (raw && is_valid_utf8(*raw)) {
    if (auto parsed = parse(*raw)) {
      return *std::move(parsed);
    }
  }
  // The literal is a known level, so this parse has a value.
  return *parse("info");
}

bool filter::enabled(std::string_view target, level event) const {
  // The most specific matching directive decides; among equals, the later one.
  const directive* best = nullptr;
  // Matching targets are all prefixes of the same name, so the longer one is the more specific.
  // With "info,net=warn", an info event from "net::http" meets sizes 0 and 3, "warn" wins and the
  // event is dropped. A target that no directive covers is not logged.
  for (const auto& candidate : directives_) {
    if (covers(candidate.target, target) &&
        (best == nullptr || candidate.target.size() >= best->target.size())) {
      best = &candidate;
    }
  }
  return best != nullptr && allows(best->max, event);
}

}  // namespace vantor::log
