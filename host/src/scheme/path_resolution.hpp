#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_table.hpp"

namespace vantor::scheme {

// Percent-decodes a URL path; invalid UTF-8 in the result becomes U+FFFD. A '%' that does not
// start a valid escape is kept as it stands.
std::string percent_decode(std::string_view path);

struct resolution {
  // The entry finally used, or nullptr when even the entry page is missing.
  const assets::asset* entry = nullptr;
  // The document name looked for first (the decoded path without its leading '/').
  std::string name;
  // Fallback notices, one per miss, for the debug log.
  std::vector<std::string> fallbacks;
};

// Maps a request path to a document, falling back to name.html, name/index.html and finally
// the entry page so that every client route reloads into the single-page app.
resolution resolve_path(std::string_view raw_path, const assets::asset_table& table);

}  // namespace vantor::scheme
