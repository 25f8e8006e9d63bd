/*
 * Turns raw fuzz bytes into one bridge call and checks that both parsers and the grant check
 * either succeed or explain their refusal. The header-based request parser and the channel message
 * parser share one body, and each successful parse goes on to authorize with the real command
 * table.
 */
#include "bridge_fuzz_entry.hpp"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/command_table.hpp"
#include "bridge/request.hpp"

namespace vantor::fuzz {
namespace {

using namespace bridge;

constexpr std::string_view key = "abcdefghij0123456789";

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

template <class T>
void require_answered(const result<T>& outcome) {
  require(outcome.ok() || !outcome.failure().message.empty());
}

}  // namespace

void parse_bridge_input(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return;
  }
  const std::uint8_t flags = data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto newline = input.find('\n');
  const auto path = input.substr(0, newline);
  // Without a newline the body is empty; npos + 1 would wrap to 0 and reuse the path.
  const auto body =
      newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);

  // A clear bit means present and right, so flags 0 builds a fully matching set of headers, while
  // 10 (2 + 8) gives a wrong key and a null origin.
  std::vector<scheme::header> headers;
  if ((flags & 1) == 0) {
    headers.push_back({"X-Vantor-Invoke-Key", (flags & 2) == 0 ? std::string(key) : "wrong"});
  }
  if ((flags & 4) == 0) {
    headers.push_back({"Origin", (flags & 8) == 0 ? "tarnhold://localhost" : "null"});
  }
  if ((flags & 16) == 0) {
    headers.push_back({"X-Vantor-Callback", "1"});
    headers.push_back({"X-Vantor-Error", "2"});
  }
  headers.push_back(
      {"Content-Type", (flags & 32) == 0 ? "application/json" : "application/octet-stream"});

  const request_expectations expected{key, "tarnhold://localhost"};
  const auto call = parse_scheme_request("POST", path, headers, to_bytes(body), expected);
  require_answered(call);
  if (call) {
    require_answered(authorize(*call, command_table()));
  }
  const auto message = parse_channel_message(body, expected);
  require_answered(message);
  if (message) {
    require_answered(authorize(*message, command_table()));
  }
}

}  // namespace vantor::fuzz
