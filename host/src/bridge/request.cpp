/*
 * Turns a page's call from either transport into an invocation, or into the error that says why it
 * is refused. Both entry points first require the key and the two callback ids to be present, then
 * compare the key, and only then look at the command name. The scheme path also compares the
 * origin and parses its body last. The channel path has to parse the message first, because the
 * key is inside it. JSON from both goes through parse_json, which measures the nesting before the
 * parser sees the text.
 */
#include "bridge/request.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "bridge/invocation_key.hpp"
#include "core/utf8.hpp"
#include "scheme/path_resolution.hpp"

namespace vantor::bridge {
namespace {

// HTTP header names ignore case, so "origin" finds "Origin". The casts keep tolower defined for
// bytes above 0x7F.
bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The first of several headers with the same name wins. The result is a view and not a copy, so
// `headers` must outlive its use.
std::optional<std::string_view> find_header(const std::vector<scheme::header>& headers,
                                            std::string_view name) {
  const auto it = std::find_if(headers.begin(), headers.end(),
                               [&](const scheme::header& h) { return same_name(h.name, name); });
  return it == headers.end() ? std::nullopt : std::optional<std::string_view>(it->value);
}

error missing(std::string_view header) {
  return fail(errc::invalid_argument, "missing " + std::string(header) + " header");
}

result<std::uint32_t> callback_id(std::string_view text, std::string_view what) {
  std::uint32_t id = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The whole text must be a decimal number that fits 32 bits. "12x" stops before its end,
  // "4294967296" is out of range, and "-1" has no digit where one is expected.
  if (problem != std::errc{} || end != text.data() + text.size() || text.empty()) {
    return fail(errc::invalid_argument, "invalid " + std::string(what) + " id");
  }
  return id;
}

result<std::string> command_name(std::string_view raw) {
  if (raw.starts_with('/')) {
    raw.remove_prefix(1);
  }
  // Decoding comes before the checks, so an escape cannot carry a space or control character past
  // them: "/a%20b" becomes "a b" and is refused. Bytes from 0x80 up fail the test whether char is
  // signed or not.
  auto name = scheme::percent_decode(raw);
  const auto printable = [](char c) { return c > ' ' && c < '\x7F'; };
  if (name.empty() || name.size() > 256 || !std::all_of(name.begin(), name.end(), printable)) {
    return fail(errc::invalid_argument, "invalid command name");
  }
  return name;
}

result<nlohmann::json> parse_json(std::string_view text) {
  if (nests_deeper_than(text, max_json_depth)) {
    return fail(errc::invalid_argument, "the arguments nest too deeply");
  }
  // With exceptions off, malformed text comes back as a discarded value instead of a throw.
  auto value = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    return fail(errc::invalid_argument, "the arguments are not valid JSON");
  }
  return value;
}

}  // namespace

// Counts open brackets outside strings in a single pass, without checking that the kinds match;
// surplus closing brackets leave the depth at zero. With a limit of 2, "[[[" returns true at the
// third bracket, while "[[]]" returns false.
bool nests_deeper_than(std::string_view json_text, std::size_t limit) {
  std::size_t depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < json_text.size(); ++i) {
    const char c = json_text[i];
    if (in_string) {
      if (c == '\\') {
        // Steps over the escaped character, so the quote in \" does not end the string.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) {
        return true;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

result<invocation> parse_scheme_request(std::string_view method, std::string_view path,
                                        const std::vector<scheme::header>& headers,
                                        const bytes& body, const request_expectations& expect) {
  if (method != "POST") {
    return fail(errc::invalid_argument, "bridge requests must be POST");
  }
  const auto key = find_header(headers, key_header);
  if (!key) {
    return missing(key_header);
  }
  const auto origin = find_header(headers, "Origin");
  if (!origin) {
    return missing("Origin");
  }
  const auto callback = find_header(headers, callback_header);
  if (!callback) {
    return missing(callback_header);
  }
  const auto error_id = find_header(headers, error_header);
  if (!error_id) {
    return missing(error_header);
  }
  if (!keys_equal(expect.key, *key)) {
    return fail(errc::not_allowed, "invalid invocation key");
  }
  // The header may hold arbitrary bytes, so it is made valid UTF-8 before it becomes part of the
  // message.
  if (*origin != expect.origin) {
    return fail(errc::not_allowed, "origin " + to_valid_utf8(*origin) + " may not invoke commands");
  }
  auto name = command_name(path);
  auto callback_value = callback_id(*callback, "callback");
  auto error_value = callback_id(*error_id, "error");
  if (!name) {
    return name.failure();
  }
  if (!callback_value) {
    return callback_value.failure();
  }
  if (!error_value) {
    return error_value.failure();
  }

  invocation call{std::move(name).value(), nlohmann::json::object(), *callback_value, *error_value};
  // A request without a content type counts as JSON. An empty JSON body keeps the empty object set
  // above, while a binary body is copied even when it is empty.
  const auto type = find_header(headers, "Content-Type").value_or("application/json");
  if (type.starts_with("application/octet-stream")) {
    call.args = body;
  } else if (!body.empty()) {
    auto args = parse_json(as_text(body));
    if (!args) {
      return args.failure();
    }
    call.args = std::move(args).value();
  }
  return call;
}

result<invocation> parse_channel_message(std::string_view text,
                                         const request_expectations& expect) {
  auto message = parse_json(text);
  if (!message) {
    return message.failure();
  }
  const auto& m = *message;
  if (!m.is_object()) {
    return fail(errc::invalid_argument, "a bridge message must be a JSON object");
  }
  const auto string_member = [&](const char* name) -> std::optional<std::string> {
    const auto it = m.find(name);
    return it != m.end() && it->is_string() ? std::optional(it->get<std::string>()) : std::nullopt;
  };
  const auto id_member = [&](const char* name) -> std::optional<std::uint32_t> {
    const auto it = m.find(name);
    // Refuses -1, 1.5 and "7", which the parser does not store as unsigned numbers. The range test
    // has to precede the cast, which would turn 4294967296 into 0.
    return it != m.end() && it->is_number_unsigned() && it->get<std::uint64_t>() <= UINT32_MAX
               ? std::optional(static_cast<std::uint32_t>(it->get<std::uint64_t>()))
               : std::nullopt;
  };
  const auto key = string_member("key");
  if (!key) {
    return fail(errc::invalid_argument, "missing invocation key");
  }
  const auto callback = id_member("callback");
  if (!callback) {
    return fail(errc::invalid_argument, "missing callback id");
  }
  const auto error_id = id_member("error");
  if (!error_id) {
    return fail(errc::invalid_argument, "missing error id");
  }
  if (!keys_equal(expect.key, *key)) {
    return fail(errc::not_allowed, "invalid invocation key");
  }
  const auto command = string_member("cmd");
  if (!command || command->empty()) {
    return fail(errc::invalid_argument, "invalid command name");
  }
  const auto payload = m.find("payload");
  // A message without a payload gets an empty object, like an empty scheme body; an explicit null
  // stays null.
  return invocation{*command,
                    payload == m.end() ? nlohmann::json::object() : nlohmann::json(*payload),
                    *callback, *error_id};
}

}  // namespace vantor::bridge
