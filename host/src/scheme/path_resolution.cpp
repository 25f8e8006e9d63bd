/*
 * Turns the path of a request into an entry of the document table. The path is decoded once, then
 * tried as it stands and under two longer names, and the entry page is the last resort. Each miss
 * adds a notice that names the next attempt, so the result tells which route led to the entry.
 */
#include "scheme/path_resolution.hpp"

#include <optional>

#include "core/utf8.hpp"

namespace vantor::scheme {
namespace {

std::optional<int> hex_value(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return std::nullopt;
}

std::string fallback_notice(std::string_view name, std::string_view target) {
  std::string notice = "Asset `";
  notice.append(name).append("` not found; fallback to ").append(target);
  return notice;
}

}  // namespace

// Bytes are gathered raw and checked as UTF-8 only at the end, because one character may span
// several escapes: "%C3%A9" is two bytes but one letter.
std::string percent_decode(std::string_view path) {
  std::string raw;
  raw.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Both digits must exist: "%41" decodes to "A", while a trailing "%4" stays as text.
    if (path[i] == '%' && i + 2 < path.size()) {
      const auto high = hex_value(path[i + 1]);
      const auto low = hex_value(path[i + 2]);
      if (high && low) {
        raw += static_cast<char>((*high << 4) | *low);
        i += 2;
        continue;
      }
    }
    raw += path[i];
  }
  return to_valid_utf8(raw);
}

resolution resolve_path(std::string_view raw_path, const assets::asset_table& table) {
  // Just one trailing slash goes, so "/docs/" and "/docs" resolve alike and "/" becomes empty.
  if (raw_path.ends_with('/')) {
    raw_path.remove_suffix(1);
  }
  const auto decoded = percent_decode(raw_path);
  resolution out;
  out.name = decoded.empty() ? "index.html" : decoded.substr(1);

  const std::string key = std::string("/").append(out.name);
  // For "/docs" the order is "/docs", "/docs.html", "/docs/index.html".
  const std::string candidates[] = {key, key + ".html", key + "/index.html"};
  const std::string notices[] = {out.name + ".html", out.name + "/index.html", "index.html"};
  for (std::size_t i = 0; i < std::size(candidates); ++i) {
    if ((out.entry = table.find(candidates[i])) != nullptr) {
      return out;
    }
    out.fallbacks.push_back(fallback_notice(out.name, notices[i]));
  }
  out.entry = table.find("/index.html");
  return out;
}

}  // namespace vantor::scheme
