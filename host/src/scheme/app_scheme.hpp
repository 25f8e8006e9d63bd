#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_table.hpp"
#include "core/result.hpp"
#include "log/level.hpp"
#include "scheme/csp.hpp"
#include "scheme/response.hpp"

namespace vantor::scheme {

inline constexpr std::string_view script_nonce_placeholder = "__VANTOR_SCRIPT_NONCE__";
inline constexpr std::string_view style_nonce_placeholder = "__VANTOR_STYLE_NONCE__";

struct app_scheme_config {
  const assets::asset_table* table;
  const csp_policy* policy;  // the configured policy, before per-document sources
  std::string allow_origin;
  std::function<result<std::uint64_t>()> random_u64;  // nonce source
};

struct log_record {
  log::level severity;
  std::string message;
};

struct app_answer {
  result<response> outcome;
  std::vector<log_record> log;  // what the handler has to say about this request
};

// Answers one request under the app scheme from the asset table.
app_answer serve_app_request(std::string_view method, std::string_view raw_path,
                             const app_scheme_config& config);

}  // namespace vantor::scheme
