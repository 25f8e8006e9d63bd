#include "scheme/csp.hpp"

#include <string>

#include <gtest/gtest.h>

namespace vantor::scheme {
namespace {

TEST(ConfiguredPolicy, AppendsTheApiAndRealtimeOriginsToConnectSrc) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"http://127.0.0.1:8787/api/v1", "http://127.0.0.1:8787", "ws://127.0.0.1:8787"},
      {"https://api.brindlecove.dev/api/v1", "https://api.brindlecove.dev",
       "wss://api.brindlecove.dev"},
      {"https://api.example.com:8443", "https://api.example.com:8443",
       "wss://api.example.com:8443"},
  };
  for (const auto& [url, api, realtime] : cases) {
    const auto policy = configured_policy("default-src 'self'; connect-src 'self' ipc:", {}, url);
    ASSERT_TRUE(policy.ok()) << url;
    EXPECT_EQ(policy->serialise(),
              "default-src 'self'; connect-src 'self' ipc: " + api + " " + realtime);
  }
  const std::string_view local[] = {"http://localhost:8787", "ws://localhost:8787"};
  EXPECT_EQ(configured_policy("connect-src 'self'", local, "https://api.example.com")->serialise(),
            "connect-src 'self' http://localhost:8787 ws://localhost:8787 "
            "https://api.example.com wss://api.example.com");
}

TEST(LoopbackHost, NamesThisMachineOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"http://127.0.0.1:8787/api/v1", true},
      {"http://127.1.2.3/api", true},
      {"http://localhost:8787/api/v1", true},
      {"http://localhost", true},
      {"http://[::1]:8787/api", true},
      {"http://api.example.com/api/v1", false},
      {"http://127.0.0.1.example.com/api", false},
      {"http://localhost.example.com/api", false},
      {"http://128.0.0.1/api", false},
      {"http://127.0.0.1000/api", false},
      {"http://127.0.0/api", false},
      {"http://[::2]/api", false},
      {"http://[::1].example.com/api", false},
      {"not a url", false},
  };
  for (const auto& [url, loopback] : cases) {
    EXPECT_EQ(has_loopback_host(url), loopback) << url;
  }
}

TEST(ConfiguredPolicy, RefusesAddressesWithoutAUsableOrigin) {
  for (const auto* url :
       {"127.0.0.1:8787/api/v1", "ftp://host/api", "http:///api/v1", "http://user@host/api", ""}) {
    EXPECT_FALSE(configured_policy("default-src 'self'", {}, url).ok()) << url;
  }
  EXPECT_FALSE(configured_policy("  ;  ", {}, "http://127.0.0.1:8787/api/v1").ok());
}

TEST(DocumentPolicy, AddsNoncesThenHashesAndEnsuresSelf) {
  const auto base = *csp_policy::parse("default-src 'self'; style-src 'unsafe-inline'");
  const std::string_view hashes[] = {"'sha256-A'"};
  const std::string nonces[] = {"7"};
  const std::string style_nonces[] = {"9"};
  EXPECT_EQ(document_policy(base, {hashes, nonces, style_nonces}).serialise(),
            "default-src 'self'; style-src 'self' 'unsafe-inline' 'nonce-9'; "
            "script-src 'self' 'nonce-7' 'sha256-A'");
  EXPECT_EQ(document_policy(base, {}).serialise(), base.serialise());
}

}  // namespace
}  // namespace vantor::scheme
