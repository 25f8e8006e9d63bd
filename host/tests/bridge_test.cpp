/*
 * Follows a page's call through the checks that stand before its handler: the invocation key, the
 * parsing of a scheme request or a channel message, and authorize against the command table. The
 * request refusals start from one valid set of headers and spoil one thing per case, so the exact
 * message shows which check answered. The authorize tests build their calls by hand, without the
 * parser, and read back either the granted row or the refusal. The last group inspects the rows of
 * the table itself. The tests call no handler; they only compare handlers as pointers.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/command_table.hpp"
#include "bridge/invocation_key.hpp"
#include "bridge/request.hpp"

namespace vantor::bridge {
namespace {

const std::string key = "abcdefghij0123456789";
// Built from key, so it must stay below it: objects in one file are initialised in the order of
// their definitions.
const request_expectations expected{key, "tarnhold://localhost"};

// The names differ in case on purpose: x-vantor-error is lower-case here, yet the parser has to
// find it and reports it as X-Vantor-Error when it is absent.
std::vector<scheme::header> good_headers() {
  return {{"Content-Type", "application/json"},
          {"X-Vantor-Callback", "11"},
          {"x-vantor-error", "12"},
          {"X-Vantor-Invoke-Key", key},
          {"Origin", "tarnhold://localhost"}};
}

// Compares names exactly, unlike the parser, so a caller must spell the name as good_headers does.
// A different case would remove nothing and leave the request valid.
std::vector<scheme::header> without(std::string_view name) {
  auto headers = good_headers();
  std::erase_if(headers, [&](const scheme::header& h) { return h.name == name; });
  return headers;
}

// Removes the old header first, so the request carries the name once and the parser cannot pick up
// the good value instead of the new one.
std::vector<scheme::header> with(std::string_view name, std::string value) {
  auto headers = without(name);
  headers.push_back({std::string(name), std::move(value)});
  return headers;
}

// Z85 writes four bytes as five characters, so 20 characters stand for 16 bytes.
TEST(InvocationKey, IsTwentyZ85CharactersAndFreshEachTime) {
  const auto a = generate_invocation_key();
  const auto b = generate_invocation_key();
  ASSERT_TRUE(a.ok() && b.ok());
  EXPECT_EQ(a->size(), 20u);
  EXPECT_NE(*a, *b);
  EXPECT_TRUE(keys_equal(*a, *a));
  EXPECT_FALSE(keys_equal(*a, *b));
  // A 19-character prefix matches in every position it has, so only a comparison that also counts
  // the length refuses it.
  EXPECT_FALSE(keys_equal(*a, a->substr(0, 19)));
}

// The command id is the path without its leading slash, percent-decoded: %3A becomes ':' and %7C
// becomes '|'.
TEST(ParseSchemeRequest, DecodesCommandIdsAndArguments) {
  const auto call = parse_scheme_request("POST", "/plugin%3Ashell%7Copen", good_headers(),
                                         to_bytes(R"({"path":"https://x.dev"})"), expected);
  // ASSERT rather than EXPECT, because the lines below read the parsed call, which exists only on
  // success.
  ASSERT_TRUE(call.ok()) << call.failure().message;
  EXPECT_EQ(call->command, "plugin:shell|open");
  EXPECT_EQ(call->callback, 11u);
  EXPECT_EQ(call->error, 12u);
  EXPECT_EQ(std::get<nlohmann::json>(call->args).at("path"), "https://x.dev");

  // The content type decides the form of the arguments. The bytes 1, 2, 3 are not JSON, so they
  // must arrive untouched, and std::get throws if args holds the other alternative.
  const auto binary = parse_scheme_request(
      "POST", "/git_write", with("Content-Type", "application/octet-stream"), {1, 2, 3}, expected);
  ASSERT_TRUE(binary.ok());
  EXPECT_EQ(std::get<bytes>(binary->args), (bytes{1, 2, 3}));
}

TEST(ParseSchemeRequest, RefusesBadRequestsBeforeAnyCommandRuns) {
  // Balanced brackets make this well-formed JSON nested 100 levels deep, so only a depth limit can
  // refuse it, not a syntax error.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  // Each row gives path, headers, body and expected message. The wrong key has the right length
  // and differs only in its last character, so a check of length or of a prefix would let it
  // through. Callback ids are unsigned 32-bit numbers: -1 must not wrap round, and 4294967296 is
  // 2^32, one more than the largest that fits. The path "/" leaves an empty command name, and
  // "/a%20b" gives one with a space after decoding.
  const std::tuple<std::string, std::vector<scheme::header>, std::string, std::string> cases[] = {
      {"/plugin%3Aapp%7Cversion", without("X-Vantor-Invoke-Key"), "{}",
       "missing X-Vantor-Invoke-Key header"},
      {"/plugin%3Aapp%7Cversion", without("Origin"), "{}", "missing Origin header"},
      {"/plugin%3Aapp%7Cversion", without("X-Vantor-Callback"), "{}",
       "missing X-Vantor-Callback header"},
      {"/plugin%3Aapp%7Cversion", without("x-vantor-error"), "{}", "missing X-Vantor-Error header"},
      {"/plugin%3Aapp%7Cversion", with("X-Vantor-Invoke-Key", "abcdefghij012345678X"), "{}",
       "invalid invocation key"},
      {"/plugin%3Aapp%7Cversion", with("Origin", "https://evil.example"), "{}",
       "origin https://evil.example may not invoke commands"},
      {"/plugin%3Aapp%7Cversion", with("Origin", "null"), "{}",
       "origin null may not invoke commands"},
      {"/plugin%3Aapp%7Cversion", with("X-Vantor-Callback", "-1"), "{}", "invalid callback id"},
      {"/plugin%3Aapp%7Cversion", with("X-Vantor-Callback", "4294967296"), "{}",
       "invalid callback id"},
      {"/", good_headers(), "{}", "invalid command name"},
      {"/a%20b", good_headers(), "{}", "invalid command name"},
      {"/plugin%3Aapp%7Cversion", good_headers(), "{not json", "the arguments are not valid JSON"},
      {"/plugin%3Aapp%7Cversion", good_headers(), deep, "the arguments nest too deeply"},
  };
  for (const auto& [path, headers, body, message] : cases) {
    const auto call = parse_scheme_request("POST", path, headers, to_bytes(body), expected);
    ASSERT_FALSE(call.ok()) << message;
    EXPECT_EQ(call.failure().message, message);
  }
  // The method counts as well: GET is refused even with headers that pass for POST.
  EXPECT_FALSE(parse_scheme_request("GET", "/x", good_headers(), {}, expected).ok());
}

TEST(ParseChannelMessage, NeedsTheKeyAndBothCallbacks) {
  // The raw literal stops right after the opening quote of the key's value; key and the closing
  // quote and brace are joined on. The command stands here as plain text, without
  // percent-encoding.
  const auto ok = parse_channel_message(
      R"({"cmd":"plugin:app|version","callback":1,"error":2,"payload":{},"key":")" + key + "\"}",
      expected);
  ASSERT_TRUE(ok.ok());
  EXPECT_EQ(ok->command, "plugin:app|version");
  // The second row lacks a callback and also has a wrong key, yet the callback is what gets
  // reported: presence is checked before the key is compared.
  const std::pair<std::string, std::string> refused[] = {
      {R"({"cmd":"x","callback":1,"error":2})", "missing invocation key"},
      {R"({"cmd":"x","error":2,"key":"k"})", "missing callback id"},
      {R"({"cmd":"x","callback":1,"error":2,"key":"wrong"})", "invalid invocation key"},
      {R"([1,2])", "a bridge message must be a JSON object"},
  };
  for (const auto& [text, message] : refused) {
    const auto call = parse_channel_message(text, expected);
    ASSERT_FALSE(call.ok()) << text;
    EXPECT_EQ(call.failure().message, message);
  }
}

// Takes the arguments as JSON text, which must be well-formed because json::parse throws
// otherwise. Callers read the returned pointer after this function ends, so the row it points at
// has to outlive the call.
result<const command_spec*> authorize_text(std::string command, const std::string& args) {
  return authorize({std::move(command), nlohmann::json::parse(args), 1, 2}, command_table());
}

TEST(Authorize, AppliesModulesGrantsAndArgumentChecks) {
  // The rows go from the outer check to the inner one: module, command, grant, arguments. A plugin
  // name without '|' is answered as an unknown plugin even though window is a known module, while
  // a bare name such as git_rebase is an unknown command. For a required argument null counts as
  // missing, whereas 42 is present with the wrong type. The string "7" is not converted to an
  // integer.
  const std::pair<std::pair<std::string, std::string>, std::string> cases[] = {
      {{"plugin:nowhere|x", "{}"}, "plugin nowhere not found"},
      {{"plugin:window", "{}"}, "plugin window not found"},
      {{"plugin:window|fly", "{}"}, "Command plugin:window|fly not found"},
      {{"git_rebase", "{}"}, "Command git_rebase not found"},
      {{"plugin:window|set_title", R"({"label":"main","value":"x"})"},
       "Command plugin:window|set_title not allowed by ACL"},
      {{"plugin:shell|execute", "{}"}, "Command plugin:shell|execute not allowed by ACL"},
      {{"plugin:os|hostname", "{}"}, "Command plugin:os|hostname not allowed by ACL"},
      {{"plugin:clipboard-manager|write_html", "{}"},
       "Command plugin:clipboard-manager|write_html not allowed by ACL"},
      {{"plugin:shell|open", "{}"},
       "invalid args `path` for command `plugin:shell|open`: command plugin:shell|open missing "
       "required key path"},
      {{"plugin:shell|open", R"({"path":null})"},
       "invalid args `path` for command `plugin:shell|open`: command plugin:shell|open missing "
       "required key path"},
      {{"plugin:shell|open", R"({"path":42})"},
       "invalid args `path` for command `plugin:shell|open`: expected a string"},
      {{"plugin:event|unlisten", R"({"event":"x","eventId":"7"})"},
       "invalid args `eventId` for command `plugin:event|unlisten`: expected an integer"},
      {{"plugin:shell|open", "[]"},
       "invalid args for command `plugin:shell|open`: expected an object"},
  };
  for (const auto& [call, message] : cases) {
    const auto outcome = authorize_text(call.first, call.second);
    ASSERT_FALSE(outcome.ok()) << call.first;
    EXPECT_EQ(outcome.failure().message, message);
  }
  const auto granted = authorize_text("plugin:shell|open", R"({"path":"https://x.dev"})");
  ASSERT_TRUE(granted.ok());
  // The outcome holds a pointer to the row, hence the two dereferences.
  EXPECT_EQ((*granted)->wire_name, "plugin:shell|open");
}

TEST(Authorize, LimitsSecretKeysAndValues) {
  const std::string key_rule =
      "a key is a lower-case letter followed by up to 63 lower-case letters, digits, '.', '_' or "
      "'-'";
  // The inner braces become JSON objects because each element is a pair that starts with a string.
  // The long cases sit one past their limits: 65 characters for a key, and 65537 bytes for a
  // value, where 64 << 10 is 65536.
  const std::pair<std::pair<std::string, nlohmann::json>, std::string> refused[] = {
      {{"plugin:secrets|get", nlohmann::json::object()},
       "invalid args `key` for command `plugin:secrets|get`: command plugin:secrets|get missing "
       "required key key"},
      {{"plugin:secrets|set", {{"key", "session"}}},
       "invalid args `value` for command `plugin:secrets|set`: command plugin:secrets|set missing "
       "required key value"},
      {{"plugin:secrets|set", {{"key", "session"}, {"value", 7}}},
       "invalid args `value` for command `plugin:secrets|set`: expected a string"},
      {{"plugin:secrets|delete", {{"key", 1}}},
       "invalid args `key` for command `plugin:secrets|delete`: expected a string"},
      {{"plugin:secrets|get", {{"key", ""}}},
       "invalid args `key` for command `plugin:secrets|get`: " + key_rule},
      {{"plugin:secrets|set", {{"key", std::string(65, 'a')}, {"value", "v"}}},
       "invalid args `key` for command `plugin:secrets|set`: " + key_rule},
      {{"plugin:secrets|set", {{"key", "session"}, {"value", std::string(65537, 'v')}}},
       "invalid args `value` for command `plugin:secrets|set`: a value holds at most 65536 bytes"},
  };
  for (const auto& [call, message] : refused) {
    const auto outcome = authorize({call.first, call.second, 1, 2}, command_table());
    // Cuts the dumped arguments to 80 characters, since one case carries a value of more than 64
    // KiB that would flood the test output.
    ASSERT_FALSE(outcome.ok()) << call.second.dump().substr(0, 80);
    EXPECT_EQ(outcome.failure().message, message);
  }

  // The 64-character key is the longest allowed, and one letter is the shortest. Digits and dots
  // are fine later in a key but not at its start. The last row catches a match that tolerates a
  // trailing newline.
  const std::pair<std::string, bool> keys[] = {
      {"session", true},     {"a", true},       {"a.b_c-9", true},  {std::string(64, 'k'), true},
      {"Session", false},    {"9lives", false}, {".hidden", false}, {"a/b", false},
      {"../session", false}, {"a b", false},    {"clé", false},     {"session\n", false},
  };
  for (const auto& [candidate, allowed] : keys) {
    const auto outcome = authorize({"plugin:secrets|get", nlohmann::json{{"key", candidate}}, 1, 2},
                                   command_table());
    EXPECT_EQ(outcome.ok(), allowed) << candidate;
  }
  // Exactly 65536 bytes still pass, which together with the refusal of 65537 above pins the limit.
  EXPECT_TRUE(
      authorize({"plugin:secrets|set",
                 nlohmann::json{{"key", "session"}, {"value", std::string(65536, 'v')}}, 1, 2},
                command_table())
          .ok());
}

TEST(CommandTable, IsSortedAndGrantsEveryCommandThatHasAnAnswer) {
  const auto table = command_table();
  EXPECT_TRUE(std::is_sorted(table.begin(), table.end(), [](const auto& a, const auto& b) {
    return a.wire_name < b.wire_name;
  }));
  // is_sorted accepts equal neighbours, so duplicates need their own check. Comparing neighbours
  // is enough only because the sorted order puts equal names side by side.
  EXPECT_EQ(
      std::adjacent_find(table.begin(), table.end(),
                         [](const auto& a, const auto& b) { return a.wire_name == b.wire_name; }),
      table.end());
  std::vector<std::string_view> bare;
  for (const auto& command : table) {
    // Holds in both directions: a granted row without a handler would have nothing to answer with,
    // and a handler on a row that is not granted could not be reached through authorize.
    EXPECT_EQ(command.access == grant::granted, command.handler != nullptr) << command.wire_name;
    if (!command.wire_name.starts_with("plugin:")) {
      bare.push_back(command.wire_name);
      EXPECT_EQ(command.access, grant::granted) << command.wire_name;
      // Commands without the plugin prefix must be marked for a worker thread, so a new one placed
      // on another thread fails here.
      EXPECT_EQ(command.thread, runs_on::worker) << command.wire_name;
    }
  }
  const std::vector<std::string_view> git{
      "git_checkout", "git_clone",     "git_commit", "git_create_branch",
      "git_diff",     "git_diff_file", "git_fetch",  "git_log",
      "git_pull",     "git_push",      "git_reset",  "git_stage",
      "git_stash",    "git_stash_pop", "git_status", "git_unstage"};
  // Compares order as well as content, and bare follows the table's order. A new bare command
  // therefore has to be added to the list above at its sorted place.
  EXPECT_EQ(bare, git);
  // An empty value is within the limits for set, and the value that get and delete do not need
  // does not get them refused.
  for (const auto* name : {"plugin:secrets|get", "plugin:secrets|set", "plugin:secrets|delete"}) {
    const auto granted_call =
        authorize({name, nlohmann::json{{"key", "session"}, {"value", ""}}, 1, 2}, command_table());
    EXPECT_TRUE(granted_call.ok()) << name;
  }
}

TEST(CommandTable, TheUnsupportedListIsGrantedAndAnswersNotSupported) {
  const auto unsupported = unsupported_commands();
  // Guards front() below, which is undefined on an empty list.
  ASSERT_FALSE(unsupported.empty());
  const auto table = command_table();
  const auto handler_of = [&](std::string_view name) -> command_handler {
    const auto row = std::find_if(table.begin(), table.end(),
                                  [&](const auto& c) { return c.wire_name == name; });
    // A name that is missing from the table and one that is not granted both give nullptr.
    return row != table.end() && row->access == grant::granted ? row->handler : nullptr;
  };
  const auto answer_handler = handler_of(unsupported.front());
  // Without this check a list whose names were all missing would pass the loop below, as nullptr
  // equals nullptr.
  ASSERT_NE(answer_handler, nullptr);
  for (const auto name : unsupported) {
    EXPECT_EQ(handler_of(name), answer_handler) << name;
  }
  // Whatever else is granted does something of its own.
  const auto others = std::count_if(table.begin(), table.end(), [&](const auto& c) {
    return c.access == grant::granted && c.handler != answer_handler;
  });
  const auto granted = std::count_if(table.begin(), table.end(),
                                     [](const auto& c) { return c.access == grant::granted; });
  // The difference is the number of granted rows that share the answer handler. With 50 granted
  // rows and 44 others it would be 6, and the list would need 6 names; a row that used this
  // handler without being listed would make it 7.
  EXPECT_EQ(static_cast<std::size_t>(granted - others), unsupported.size());
}

TEST(CommandTable, ChecksTheGitCommandsArgumentsBeforeRunningThem) {
  const std::tuple<const char*, nlohmann::json, std::string> cases[] = {
      {"git_status", nlohmann::json::object(), "missing required key path"},
      {"git_status", {{"path", 5}}, "expected a string"},
      {"git_log", {{"path", "/r"}, {"limit", "300"}}, "expected an integer"},
      {"git_commit", {{"path", "/r"}, {"amend", "yes"}}, "expected a boolean"},
      {"git_clone", {{"url", "https://x/y/z"}}, "missing required key destination"},
  };
  for (const auto& [name, args, message] : cases) {
    const auto outcome = authorize({name, args, 1, 2}, command_table());
    ASSERT_FALSE(outcome.ok()) << name;
    // Looks for a part of the message only, because the full text also names the argument and the
    // command.
    EXPECT_NE(outcome.failure().message.find(message), std::string::npos)
        << outcome.failure().message;
  }
  // The accepted calls show that null may stand for an optional argument, as with branch and sha,
  // and that limit passes as the number 300 where the string "300" was refused above. The vector's
  // type is spelled out because nested braces alone give the loop nothing to deduce from.
  for (const auto& [name, args] : std::vector<std::pair<const char*, nlohmann::json>>{
           {"git_status", {{"path", "/r"}}},
           {"git_log", {{"path", "/r"}, {"branch", nullptr}, {"limit", 300}}},
           {"git_diff_file", {{"path", "/r"}, {"file", "a"}, {"staged", false}, {"sha", nullptr}}},
           {"git_clone", {{"url", "https://x/y/z"}, {"destination", "/tmp/z"}}}}) {
    EXPECT_TRUE(authorize({name, args, 1, 2}, command_table()).ok()) << name;
  }
}

}  // namespace
}  // namespace vantor::bridge
