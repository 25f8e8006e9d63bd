#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/result.hpp"

namespace vantor::scheme {

// A content security policy as an ordered map from directive name to its sources.
class csp_policy {
 public:
  static result<csp_policy> parse(std::string_view text);

  // Appends sources to a directive, creating it when absent.
  void append(std::string_view directive, std::span<const std::string> sources);
  void append(std::string_view directive, std::span<const std::string_view> sources);

  // Makes sure the directive exists and holds 'self' before hashes or nonces are added.
  void require_self(std::string_view directive);

  [[nodiscard]] const std::vector<std::string>* sources(std::string_view directive) const;
  [[nodiscard]] std::string serialise() const;

 private:
  std::vector<std::string>& directive_sources(std::string_view directive);

  std::vector<std::pair<std::string, std::vector<std::string>>> directives_;
};

// The origin (scheme://host[:port]) of an absolute http(s) or ws(s) URL.
result<std::string> origin_of(std::string_view url);

// Whether an absolute URL names this machine: localhost, 127.0.0.0/8 or [::1].
bool has_loopback_host(std::string_view url);

// The realtime address's origin follows the API's: http becomes ws, https becomes wss.
result<std::string> realtime_origin_of(std::string_view api_base_url);

// The configured policy with `local_origins`, then the API and realtime origins, appended to
// connect-src.
result<csp_policy> configured_policy(std::string_view policy_text,
                                     std::span<const std::string_view> local_origins,
                                     std::string_view api_base_url);

struct document_sources {
  std::span<const std::string_view> script_hashes;
  std::span<const std::string> script_nonces;
  std::span<const std::string> style_nonces;
};

// The policy of one HTML document: nonces then hashes added to script-src and style-src.
csp_policy document_policy(const csp_policy& base, const document_sources& extra);

}  // namespace vantor::scheme
