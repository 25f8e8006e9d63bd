/*
 * Picks a content type for a document from its leading bytes or its name. The choice runs in two
 * stages: the body is compared with a table of known byte patterns, and when none fits, the text
 * after the last dot of the file name is looked up in a second table. Both tables are constant and
 * scanned in order, so the first match wins. Every path ends in some type, so a caller never
 * receives an empty one.
 */
#include "scheme/mime.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace vantor::scheme {
namespace {

struct signature {
  // Patterns that contain a zero byte need an explicit length, since a view built from a plain
  // literal would end at the first zero.
  std::string_view magic;
  // Counted from the start of the body. WEBP sits at 8, so such a body needs at least 12 bytes to
  // match.
  std::size_t offset;
  std::string_view mime;
};

// Binary formats a build may ship; text formats are left to the extension table.
constexpr std::array<signature, 9> signatures{{
    {"wOFF", 0, "application/font-woff"},
    {"wOF2", 0, "application/font-woff"},
    {"\x89PNG\r\n\x1a\n", 0, "image/png"},
    {"\xFF\xD8\xFF", 0, "image/jpeg"},
    {"GIF8", 0, "image/gif"},
    {"WEBP", 8, "image/webp"},
    {std::string_view("\x00\x00\x01\x00", 4), 0, "image/vnd.microsoft.icon"},
    {"%PDF", 0, "application/pdf"},
    {std::string_view("\x00"
                      "asm",
                      4),
     0, "application/wasm"},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> extensions{{
    {"html", "text/html"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"svg", "image/svg+xml"},
    {"ico", "image/vnd.microsoft.icon"},
    {"csv", "text/csv"},
    {"txt", "text/plain"},
    {"mp4", "video/mp4"},
    {"rtf", "application/rtf"},
    {"bin", "application/octet-stream"},
}};

std::string_view sniff(std::span<const std::uint8_t> body) {
  for (const auto& s : signatures) {
    // The size test comes first so that the comparison never reads past a short or empty body.
    if (body.size() >= s.offset + s.magic.size() &&
        std::equal(s.magic.begin(), s.magic.end(), body.begin() + static_cast<long>(s.offset),
                   [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; })) {
      return s.mime;
    }
  }
  return {};
}

std::string_view by_extension(std::string_view key) {
  // Only the last path segment counts, so "/v1.2/readme" has no extension.
  const auto slash = key.rfind('/');
  const auto file = slash == std::string_view::npos ? key : key.substr(slash + 1);
  const auto dot = file.rfind('.');
  if (dot == std::string_view::npos) {
    return "application/octet-stream";
  }
  // A lower-cased copy lets "LOGO.PNG" match entries written in lower case.
  std::string extension(file.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [name, mime] : extensions) {
    if (name == extension) {
      return mime;
    }
  }
  // An extension outside the table lands here, as does the empty one of a name that ends in a dot.
  return "text/html";
}

}  // namespace

std::string_view choose_mime(std::string_view key, std::span<const std::uint8_t> body) {
  if (!key.ends_with(".svg")) {
    if (const auto sniffed = sniff(body); !sniffed.empty()) {
      return sniffed;
    }
  }
  return by_extension(key);
}

}  // namespace vantor::scheme
