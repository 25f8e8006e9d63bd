/*
 * Pins down what the app decides before and around showing its page. build_context turns an asset
 * table, an API address and a build flavour into a window description, an entry address and a
 * content policy, or fails. The remaining tests feed plain strings to the functions that judge
 * outgoing links, navigations and download names. These run from tables of input and expected
 * result, and each check prints its input so that a failing row can be found.
 */
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "bridge/shell_scope.hpp"
#include "fixture_assets.hpp"
#include "startup/context.hpp"
#include "startup/navigation_policy.hpp"

namespace vantor::startup {
namespace {

// The policy's connect-src ends with the WebSocket twin of the API's origin: https becomes wss and
// the path /api/v1 is dropped. Pointers from sources() are asserted non-null before use, as a
// missing directive would otherwise crash the test instead of failing it.
TEST(BuildContext, AssemblesTheWindowAndPolicy) {
  const testing::fixture_assets assets({{"/index.html", "<p>"}});
  const auto context =
      build_context(assets.table(), "https://api.brindlecove.dev/api/v1", build_flavour::release);
  ASSERT_TRUE(context.ok());
  EXPECT_EQ(context->window.label, "main");
  EXPECT_EQ(context->window.title, "Vantor Tarnhold");
  EXPECT_EQ(context->window.inner_size.width, 1536);
  EXPECT_EQ(context->window.inner_size.height, 1024);
  EXPECT_EQ(context->window.min_inner_size.width, 1100);
  EXPECT_EQ(context->window.min_inner_size.height, 700);
  EXPECT_EQ(context->window.decorations, platform::frame::none);
  EXPECT_EQ(context->entry_url, "tarnhold://localhost/index.html");
  const auto* connect = context->policy.sources("connect-src");
  ASSERT_NE(connect, nullptr);
  EXPECT_EQ(connect->back(), "wss://api.brindlecove.dev");
  for (const auto* directive : {"base-uri", "form-action", "object-src"}) {
    ASSERT_NE(context->policy.sources(directive), nullptr) << directive;
    EXPECT_EQ(*context->policy.sources(directive), std::vector<std::string>{"'none'"});
  }
}

// The API on this machine that developers run is reachable from their builds and the tests';
// a release build reaches the API it was built for and nothing else.
TEST(BuildContext, OnlyDevelopmentAndTestBuildsReachTheLocalApi) {
  const testing::fixture_assets assets({{"/index.html", "<p>"}});
  // Order counts, because the sources are compared as one joined string: the fixed entries, then
  // the local API's four, then the configured API's two. A release build gets the local origin
  // only when it is itself the configured API, as in the second row. The last row shows that port
  // 9000 is added beside 8787 rather than replacing it.
  const std::tuple<build_flavour, const char*, std::string> cases[] = {
      {build_flavour::release, "https://api.brindlecove.dev/api/v1",
       "'self' ipc: http://ipc.localhost https://api.brindlecove.dev wss://api.brindlecove.dev"},
      {build_flavour::release, "http://127.0.0.1:8787/api/v1",
       "'self' ipc: http://ipc.localhost http://127.0.0.1:8787 ws://127.0.0.1:8787"},
      {build_flavour::test, "https://api.brindlecove.dev/api/v1",
       "'self' ipc: http://ipc.localhost http://127.0.0.1:8787 ws://127.0.0.1:8787 "
       "http://localhost:8787 ws://localhost:8787 https://api.brindlecove.dev "
       "wss://api.brindlecove.dev"},
      {build_flavour::development, "http://localhost:9000/api/v1",
       "'self' ipc: http://ipc.localhost http://127.0.0.1:8787 ws://127.0.0.1:8787 "
       "http://localhost:8787 ws://localhost:8787 http://localhost:9000 ws://localhost:9000"},
  };
  for (const auto& [flavour, api, connect] : cases) {
    const auto context = build_context(assets.table(), api, flavour);
    ASSERT_TRUE(context.ok()) << api;
    std::string joined;
    for (const auto& source : *context->policy.sources("connect-src")) {
      // The separator goes before every source but the first, so the result has no stray space at
      // either end.
      joined.append(joined.empty() ? "" : " ").append(source);
    }
    EXPECT_EQ(joined, connect) << api;
  }
}

TEST(BuildContext, FailsOnABrokenBuild) {
  const testing::fixture_assets no_entry({{"/assets/a.js", "1"}});
  EXPECT_FALSE(
      build_context(no_entry.table(), "http://127.0.0.1:8787/api/v1", build_flavour::test).ok());
  const testing::fixture_assets assets({{"/index.html", "<p>"}});
  EXPECT_FALSE(build_context(assets.table(), "not a url", build_flavour::test).ok());
  // Tokens in the clear to another machine: a release build refuses, the others allow it.
  EXPECT_FALSE(
      build_context(assets.table(), "http://api.brindlecove.dev/api/v1", build_flavour::release)
          .ok());
  EXPECT_TRUE(
      build_context(assets.table(), "http://api.brindlecove.dev/api/v1", build_flavour::test).ok());
}

TEST(ShellScope, AdmitsWebMailAndPhoneAddressesOnly) {
  const std::pair<std::string, bool> cases[] = {
      {"https://github.com/brindlecove", true},
      {"http://localhost:3000", true},
      {"mailto:dev@brindlecove.dev", true},
      {"tel:5551234", true},
      {"https://x", false},  // needs one more character after the word character
      {"https://", false},
      {"https://-bad.example", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/relative/path", false},
      {"relative/path", false},
      {"ftp://files.example", false},
      {"HTTPS://EXAMPLE.COM", false},
      {" https://example.com", false},
      {"", false},
  };
  for (const auto& [address, allowed] : cases) {
    EXPECT_EQ(bridge::shell_scope_allows(address), allowed) << address;
  }
}

TEST(NavigationPolicy, KeepsDocumentsInsideTheAppAndSendsLinksOut) {
  using platform::navigation_cause;
  using platform::navigation_target;
  const std::tuple<std::string, navigation_target, navigation_cause, navigation_action> cases[] = {
      {"tarnhold://localhost/index.html", navigation_target::same_frame, navigation_cause::other,
       navigation_action::allow},
      {"tarnhold://localhost", navigation_target::same_frame, navigation_cause::link_click,
       navigation_action::allow},
      {"tarnhold://localhost.evil/", navigation_target::same_frame, navigation_cause::link_click,
       navigation_action::block},
      {"https://example.com/", navigation_target::same_frame, navigation_cause::link_click,
       navigation_action::block},
      {"file:///etc/passwd", navigation_target::same_frame, navigation_cause::other,
       navigation_action::block},
      {"https://example.com/", navigation_target::new_window, navigation_cause::link_click,
       navigation_action::open_with_system},
      {"https://example.com/", navigation_target::new_window, navigation_cause::other,
       navigation_action::block},
      {"file:///etc/passwd", navigation_target::new_window, navigation_cause::link_click,
       navigation_action::block},
      {"blob:tarnhold://localhost/8c1f0e2a", navigation_target::same_frame,
       navigation_cause::link_click, navigation_action::save_as_download},
      {"blob:tarnhold://localhost.evil/8c1f0e2a", navigation_target::same_frame,
       navigation_cause::link_click, navigation_action::block},
      {"blob:https://example.com/8c1f0e2a", navigation_target::same_frame, navigation_cause::other,
       navigation_action::block},
      {"blob:tarnhold://localhost", navigation_target::same_frame, navigation_cause::other,
       navigation_action::block},
      {"blob:tarnhold://localhost/8c1f0e2a", navigation_target::new_window,
       navigation_cause::link_click, navigation_action::block},
  };
  for (const auto& [uri, target, cause, action] : cases) {
    EXPECT_EQ(decide_navigation({uri, target, cause}, "tarnhold://localhost"), action) << uri;
  }
}

TEST(DownloadFileName, KeepsOnlyAPlainFileName) {
  // Both slash styles separate folders, and only the part after the last one survives:
  // "..\\..\\boot.ini" gives "boot.ini". The newline is dropped rather than replaced, while a
  // leading dot is kept. When nothing usable is left, as with "logs/", "..", or an empty
  // suggestion, the name falls back to "download".
  const std::pair<std::string, std::string> cases[] = {
      {"a1b2c3d-staging.log", "a1b2c3d-staging.log"},
      {"../../.bashrc", ".bashrc"},
      {"/etc/passwd", "passwd"},
      {"..\\..\\boot.ini", "boot.ini"},
      {"run\n.log", "run.log"},
      {"..", "download"},
      {"logs/", "download"},
      {"", "download"},
  };
  for (const auto& [suggested, name] : cases) {
    EXPECT_EQ(download_file_name(suggested), name) << suggested;
  }
}

}  // namespace
}  // namespace vantor::startup
