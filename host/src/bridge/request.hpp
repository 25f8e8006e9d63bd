#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/bytes.hpp"
#include "core/result.hpp"
#include "scheme/response.hpp"

namespace vantor::bridge {

inline constexpr std::string_view key_header = "X-Vantor-Invoke-Key";
inline constexpr std::string_view callback_header = "X-Vantor-Callback";
inline constexpr std::string_view error_header = "X-Vantor-Error";
inline constexpr std::string_view outcome_header = "X-Vantor-Outcome";

// Deeper JSON is refused before it is parsed: no command takes more than a few levels.
inline constexpr std::size_t max_json_depth = 64;

// One command call, as the page sent it.
struct invocation {
  std::string command;
  std::variant<nlohmann::json, bytes> args;  // JSON, or raw bytes for binary payloads
  std::uint32_t callback = 0;
  std::uint32_t error = 0;
};

// What a request must carry to be accepted at all.
struct request_expectations {
  std::string_view key;
  std::string_view origin;
};

// Checks and decodes a POST to the bridge scheme: headers, key, origin, command name, body.
result<invocation> parse_scheme_request(std::string_view method, std::string_view path,
                                        const std::vector<scheme::header>& headers,
                                        const bytes& body, const request_expectations& expect);

// The same for a message posted over the engine's channel when the scheme is blocked.
result<invocation> parse_channel_message(std::string_view text, const request_expectations& expect);

// Whether JSON text nests arrays and objects deeper than `limit`.
bool nests_deeper_than(std::string_view json_text, std::size_t limit);

}  // namespace vantor::bridge
