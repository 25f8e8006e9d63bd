/*
 * Follows a request for a bundled page from its path to the answer. Percent decoding, path
 * resolution and the choice of MIME type are first tested alone, on tables of inputs; the
 * AppScheme fixture then sends whole requests through serve_app_request and checks status,
 * headers, body and log records. Both halves use the same sample assets. The fixture's
 * configuration holds pointers to the asset table and the policy, and a callable for random
 * numbers, so a test changes the stored bytes, the table or the random source first and serves
 * afterwards.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/utf8.hpp"
#include "fixture_assets.hpp"
#include "scheme/app_scheme.hpp"
#include "scheme/mime.hpp"
#include "scheme/path_resolution.hpp"

namespace vantor::scheme {
namespace {

using testing::fixture_assets;

// Used both to fill the sample assets and to check served bodies. It has no nonce placeholders, so
// it must come back byte for byte.
const std::string entry_page =
    "<!doctype html><html><head><script type=\"module\" src=\"/assets/index-CqpsIZc5.js\">"
    "</script></head><body><div id=\"root\"></div></body></html>";

// The first list maps keys to contents, and the second holds the script hashes that end up in the
// policy header. The keys with a space and an accented letter can be matched only after the
// request path has been decoded.
fixture_assets sample_assets() {
  return fixture_assets(
      {
          {"/index.html", entry_page},
          {"/assets/index-CqpsIZc5.js", "export const a = 1;\n"},
          {"/docs.html", "<p>docs</p>"},
          {"/guide/index.html", "<p>guide</p>"},
          {"/a b.txt", "spaced"},
          {"/caf\xC3\xA9.css", "body{}"},
      },
      {"'sha256-AAAA'", "'sha256-BBBB'"});
}

TEST(PercentDecode, DecodesEscapesAndRepairsInvalidUtf8) {
  // Hex digits may be in either case, and an escape that is malformed or cut short stays as it
  // was. Bytes that are not valid UTF-8 after decoding become U+FFFD, written EF BF BD: "%C3"
  // opens a two-byte sequence that never ends, so it gives one such character. An escaped slash
  // turns into a real one.
  const std::pair<std::string, std::string> cases[] = {
      {"/a%20b", "/a b"},
      {"/%E2%82%AC", "/\xE2\x82\xAC"},
      {"/%e2%82%ac", "/\xE2\x82\xAC"},
      {"/%FF", "/\xEF\xBF\xBD"},
      {"/%C3", "/\xEF\xBF\xBD"},
      {"/%zz", "/%zz"},
      {"/100%", "/100%"},
      {"/%4", "/%4"},
      {"/%2F", "//"},
  };
  for (const auto& [raw, decoded] : cases) {
    EXPECT_EQ(percent_decode(raw), decoded) << raw;
  }
}

// The last field counts the names tried after the path itself: 0 for a direct hit, 1 for the name
// plus ".html", 2 for "index.html" below it, 3 for the entry page.
struct resolve_case {
  std::string path;
  std::string key;
  std::size_t fallbacks;
};

TEST(ResolvePath, FindsDocumentsAndFallsBackToTheEntryPage) {
  const auto assets = sample_assets();
  // For "/guide/" the trailing slash is dropped, then "guide" and "guide.html" both miss and
  // "guide/index.html" matches, which makes two fallbacks. Keys are case-sensitive, so
  // "/ASSETS/..." goes all the way to the entry page.
  const resolve_case cases[] = {
      {"/", "/index.html", 0},
      {"", "/index.html", 0},
      {"/index.html", "/index.html", 0},
      {"/assets/index-CqpsIZc5.js", "/assets/index-CqpsIZc5.js", 0},
      {"/assets/index-CqpsIZc5.js/", "/assets/index-CqpsIZc5.js", 0},
      {"/docs", "/docs.html", 1},
      {"/guide", "/guide/index.html", 2},
      {"/guide/", "/guide/index.html", 2},
      {"/repositories/6f1c/settings", "/index.html", 3},
      {"/a%20b.txt", "/a b.txt", 0},
      {"/caf%C3%A9.css", "/caf\xC3\xA9.css", 0},
      {"/ASSETS/index-CqpsIZc5.js", "/index.html", 3},
      {"/%00", "/index.html", 3},
  };
  for (const auto& c : cases) {
    const auto found = resolve_path(c.path, assets.table());
    // This must stop the test on failure, because the next line dereferences the entry.
    ASSERT_NE(found.entry, nullptr) << c.path;
    EXPECT_EQ(found.entry->key, c.key) << c.path;
    EXPECT_EQ(found.fallbacks.size(), c.fallbacks) << c.path;
  }
}

TEST(ResolvePath, NamesEachFallbackInTheDebugNotice) {
  const auto assets = sample_assets();
  const auto found = resolve_path("/repositories/6f1c", assets.table());
  ASSERT_EQ(found.fallbacks.size(), 3u);
  // Each notice repeats the name first asked for, not the previous attempt, and drops the leading
  // slash. The notices come in the order in which the names were tried.
  EXPECT_EQ(found.fallbacks[0],
            "Asset `repositories/6f1c` not found; fallback to repositories/6f1c.html");
  EXPECT_EQ(found.fallbacks[1],
            "Asset `repositories/6f1c` not found; fallback to repositories/6f1c/index.html");
  EXPECT_EQ(found.fallbacks[2], "Asset `repositories/6f1c` not found; fallback to index.html");
}

TEST(ResolvePath, ReportsNoEntryWhenEvenTheEntryPageIsMissing) {
  // Without "/index.html" the last fallback fails too. The entry is then null, but the name is
  // still filled in, so a caller can report what was asked for.
  const fixture_assets broken({{"/assets/app.js", "1"}});
  const auto found = resolve_path("/settings", broken.table());
  EXPECT_EQ(found.entry, nullptr);
  EXPECT_EQ(found.name, "settings");
}

TEST(ChooseMime, SniffsSignaturesThenUsesTheExtension) {
  const auto body = [](std::string_view text) { return to_bytes(text); };
  // The extension is matched without regard to case, as "notes.TXT" shows. An unknown extension
  // gives "text/html", while a name without one gives "application/octet-stream"; in
  // "/dir.d/LICENSE" the dot belongs to the folder and does not count. The ".ico" row has no image
  // signature and is decided by its extension.
  const std::tuple<std::string, bytes, std::string> cases[] = {
      {"/assets/index-CqpsIZc5.js", body("export {}"), "text/javascript"},
      {"/assets/worker.mjs", body("export {}"), "text/javascript"},
      {"/assets/inter-latin-400-normal.woff2", body("wOF2\x00\x01"), "application/font-woff"},
      {"/assets/inter-latin-400-normal.woff", body("wOFF\x00\x01"), "application/font-woff"},
      // A font signature wins over a misleading extension, except for ".svg".
      {"/assets/font.txt", body("wOF2...."), "application/font-woff"},
      {"/assets/logo.svg", body("wOF2...."), "image/svg+xml"},
      {"/assets/logo.svg", body("<svg/>"), "image/svg+xml"},
      {"/assets/p.png", body("\x89PNG\r\n\x1a\n...."), "image/png"},
      {"/index.html", body("<!doctype html>"), "text/html"},
      {"/assets/index.css", body("body{}"), "text/css"},
      {"/data.json", body("{}"), "application/json"},
      {"/notes.TXT", body("hello"), "text/plain"},
      {"/favicon.ico", body("text"), "image/vnd.microsoft.icon"},
      {"/file.weird", body("x"), "text/html"},
      {"/LICENSE", body("x"), "application/octet-stream"},
      {"/dir.d/LICENSE", body("x"), "application/octet-stream"},
  };
  for (const auto& [key, data, mime] : cases) {
    EXPECT_EQ(choose_mime(key, data), mime) << key;
  }
}

class AppScheme : public ::testing::Test {
 protected:
  // Reads config_ at the time of the call, so whatever a test changed beforehand takes effect.
  app_answer serve(std::string_view path, std::string_view method = "GET") {
    return serve_app_request(method, path, config_);
  }

  // Returns the first header whose name matches exactly, including case, or null. The pointer
  // leads into the response's own list, so it must not be used after the response is gone; callers
  // check for null before reading the value.
  static const header* find_header(const response& r, std::string_view name) {
    const auto it = std::find_if(r.headers.begin(), r.headers.end(),
                                 [&](const header& h) { return h.name == name; });
    return it == r.headers.end() ? nullptr : &*it;
  }

  // These members must stay in this order: config_ is built from the addresses of the table and
  // the policy, so both have to exist first.
  fixture_assets assets_ = sample_assets();
  csp_policy policy_ = *csp_policy::parse(
      "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' "
      "'unsafe-inline'");
  // The counter is raised before it is returned, so the first nonce in each test is 42, which
  // makes nonces predictable.
  std::uint64_t next_nonce_ = 41;
  app_scheme_config config_{&assets_.table(), &policy_, "tarnhold://localhost",
                            [this] { return ++next_nonce_; }};
};

TEST_F(AppScheme, ServesTheEntryPageWithItsPolicy) {
  const auto answer = serve("/");
  ASSERT_TRUE(answer.outcome.ok());
  // This refers into the answer, so the answer has to stay alive in a named variable.
  const auto& r = *answer.outcome;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.mime, "text/html");
  EXPECT_EQ(as_text(r.body), entry_page);
  ASSERT_NE(find_header(r, "Access-Control-Allow-Origin"), nullptr);
  EXPECT_EQ(find_header(r, "Access-Control-Allow-Origin")->value, "tarnhold://localhost");
  ASSERT_NE(find_header(r, "Content-Security-Policy"), nullptr);
  // The two hashes are added at the end of script-src; the other directives stay as configured.
  EXPECT_EQ(find_header(r, "Content-Security-Policy")->value,
            "default-src 'self'; script-src 'self' 'wasm-unsafe-eval' 'sha256-AAAA' "
            "'sha256-BBBB'; style-src 'self' 'unsafe-inline'");
  // "/" finds the entry page without a fallback, so there is nothing to log.
  EXPECT_TRUE(answer.log.empty());
}

TEST_F(AppScheme, ServesScriptsAsJavascriptWithoutAPolicy) {
  for (const auto* path : {"/assets/index-CqpsIZc5.js", "/assets/index-CqpsIZc5.js/"}) {
    const auto answer = serve(path);
    ASSERT_TRUE(answer.outcome.ok()) << path;
    EXPECT_EQ(answer.outcome->mime, "text/javascript");
    EXPECT_EQ(as_text(answer.outcome->body), "export const a = 1;\n");
    // The policy header goes with HTML documents and is left out for a script.
    EXPECT_EQ(find_header(*answer.outcome, "Content-Security-Policy"), nullptr);
  }
}

TEST_F(AppScheme, AClientRouteReloadsIntoTheEntryPageWithDebugNotices) {
  const auto answer = serve("/repositories/6f1c/pulls/12");
  ASSERT_TRUE(answer.outcome.ok());
  EXPECT_EQ(answer.outcome->mime, "text/html");
  EXPECT_EQ(as_text(answer.outcome->body), entry_page);
  EXPECT_NE(find_header(*answer.outcome, "Content-Security-Policy"), nullptr);
  // One record for each of the three names tried after the path. An unknown route is ordinary, so
  // none of them is above debug level.
  ASSERT_EQ(answer.log.size(), 3u);
  for (const auto& record : answer.log) {
    EXPECT_EQ(record.severity, log::level::debug);
  }
}

TEST_F(AppScheme, CorruptCompressedBytesFailWithoutABody) {
  // The two bad inputs fail differently: the first half of a real stream starts well and ends too
  // early, while the garbage was never compressed at all. Both must end in the same error, with no
  // partial body.
  bytes truncated = testing::brotli_compress(std::string(4096, 'x') + "tail");
  truncated.resize(truncated.size() / 2);
  const bytes garbage = to_bytes("definitely not brotli");
  for (const auto& stored : {truncated, garbage}) {
    // Stores the bytes as they are, without compressing them, so the test controls exactly what
    // the server has to unpack.
    assets_.store_raw("/assets/index-CqpsIZc5.js", stored);
    const auto answer = serve("/assets/index-CqpsIZc5.js");
    ASSERT_FALSE(answer.outcome.ok());
    EXPECT_EQ(answer.outcome.failure().code, errc::corrupt_data);
    // The path matches directly, so no fallback notice comes before the error.
    ASSERT_EQ(answer.log.size(), 1u);
    EXPECT_EQ(answer.log[0].severity, log::level::error);
    EXPECT_NE(answer.log[0].message.find("/assets/index-CqpsIZc5.js"), std::string::npos);
  }
}

TEST_F(AppScheme, AMissingEntryPageFailsWithAnError) {
  const fixture_assets broken({{"/assets/app.js", "1"}});
  // The configuration keeps only a pointer, so the replacement table must outlive the call to
  // serve.
  config_.table = &broken.table();
  const auto answer = serve("/settings");
  ASSERT_FALSE(answer.outcome.ok());
  EXPECT_EQ(answer.outcome.failure().code, errc::not_found);
  ASSERT_FALSE(answer.log.empty());
  // Fallback notices may come first, so the error is looked for at the end of the log.
  EXPECT_EQ(answer.log.back().severity, log::level::error);
  EXPECT_EQ(answer.log.back().message, "asset not found: settings");
}

TEST_F(AppScheme, ReplacesEveryNoncePlaceholderWithAFreshNonce) {
  // Two script placeholders and one for a style show that each occurrence gets a nonce of its own:
  // the counter gives 42 and 43 to the scripts and 44 to the style.
  assets_.store_raw("/index.html",
                    testing::brotli_compress("<script nonce=\"__VANTOR_SCRIPT_NONCE__\">1</script>"
                                             "<script nonce=\"__VANTOR_SCRIPT_NONCE__\">2</script>"
                                             "<style nonce=\"__VANTOR_STYLE_NONCE__\"></style>"));
  const auto answer = serve("/index.html");
  ASSERT_TRUE(answer.outcome.ok());
  EXPECT_EQ(as_text(answer.outcome->body),
            "<script nonce=\"42\">1</script><script nonce=\"43\">2</script>"
            "<style nonce=\"44\"></style>");
  const auto* csp = find_header(*answer.outcome, "Content-Security-Policy");
  ASSERT_NE(csp, nullptr);
  // Each nonce in the body must also appear in the directive of its kind, or a browser enforcing
  // the policy would not accept it. Nonces come after the configured sources and before the
  // hashes.
  EXPECT_EQ(csp->value,
            "default-src 'self'; script-src 'self' 'wasm-unsafe-eval' 'nonce-42' 'nonce-43' "
            "'sha256-AAAA' 'sha256-BBBB'; style-src 'self' 'unsafe-inline' 'nonce-44'");
}

TEST_F(AppScheme, ServesNoPageWhenTheRandomSourceFails) {
  assets_.store_raw("/index.html", testing::brotli_compress(
                                       "<script nonce=\"__VANTOR_SCRIPT_NONCE__\">1</script>"));
  config_.random_u64 = [] { return result<std::uint64_t>(fail(errc::internal, "no entropy")); };
  // "/settings" reaches the same page through the fallbacks, so it must fail as well rather than
  // show the page with its placeholders still in it.
  for (const auto* path : {"/index.html", "/settings"}) {
    const auto answer = serve(path);
    ASSERT_FALSE(answer.outcome.ok()) << path;
    ASSERT_FALSE(answer.log.empty());
    EXPECT_EQ(answer.log.back().severity, log::level::error);
    EXPECT_NE(answer.log.back().message.find("no entropy"), std::string::npos);
  }
  // A document without placeholders needs no randomness.
  EXPECT_TRUE(serve("/assets/index-CqpsIZc5.js").outcome.ok());
}

TEST_F(AppScheme, OnlyReadsAreServed) {
  const auto answer = serve("/index.html", "POST");
  ASSERT_TRUE(answer.outcome.ok());
  // A refused method is still a completed answer, with status 405 and no body, unlike a missing or
  // corrupt asset, which makes the outcome itself a failure.
  EXPECT_EQ(answer.outcome->status, 405);
  EXPECT_TRUE(answer.outcome->body.empty());
}

}  // namespace
}  // namespace vantor::scheme
