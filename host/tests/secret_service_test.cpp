#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/credential_store.hpp"

// The libsecret back-end against a real Secret Service. ctest runs the keyring cases through
// tests/with_keyring.sh, which starts a throwaway GNOME Keyring on a private session bus.
namespace vantor::platform {
namespace {

constexpr credential_owner app{"net.brindlecove.tarnhold", "Vantor Tarnhold"};

// Each runs in a process of its own (ctest runs them alone), before any bus is cached.
TEST(SecretServiceUnreachable, EveryCallIsUnavailable) {
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vantor-test-bus", 1);
  ::unsetenv("DISPLAY");
  const auto store = make_system_credential_store(app);
  const auto found = store->get("session");
  ASSERT_FALSE(found.ok());
  EXPECT_EQ(found.failure().code, errc::unavailable);
  EXPECT_EQ(store->set("session", "s1").failure().code, errc::unavailable);
  EXPECT_EQ(store->remove("session").failure().code, errc::unavailable);
}

TEST(SecretServiceUnreachable, LaunchesNoBusOfItsOwn) {
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::setenv("XDG_RUNTIME_DIR", "/nonexistent/vantor-test-runtime", 1);
  // With a display GLib would launch a session bus, and a keyring on it, for us.
  ::setenv("DISPLAY", ":0", 1);
  const auto found = make_system_credential_store(app)->get("session");
  ASSERT_FALSE(found.ok());
  EXPECT_EQ(found.failure().code, errc::unavailable);
  EXPECT_EQ(found.failure().message, "the Secret Service is unavailable: no session bus");
}

// A session bus without a Secret Service, nor one to start: the only case for the private file.
TEST(SecretServiceAbsent, EveryCallIsUnavailable) {
  if (std::getenv("VANTOR_EMPTY_BUS") == nullptr) {
    GTEST_SKIP() << "runs only under tests/with_empty_bus.sh";
  }
  const auto store = make_system_credential_store(app);
  const auto found = store->get("session");
  ASSERT_FALSE(found.ok());
  EXPECT_EQ(found.failure().code, errc::unavailable) << found.failure().message;
  EXPECT_EQ(store->set("session", "s1").failure().code, errc::unavailable);
  EXPECT_EQ(store->remove("session").failure().code, errc::unavailable);
}

class SecretService : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never the keyring of whoever runs the binary by hand.
    if (std::getenv("VANTOR_THROWAWAY_KEYRING") == nullptr) {
      GTEST_SKIP() << "runs only under tests/with_keyring.sh";
    }
  }
};

TEST_F(SecretService, KeepsSecretsByKeyUntilRemoved) {
  const auto store = make_system_credential_store(app);
  EXPECT_EQ(*store->get("session"), std::nullopt);
  ASSERT_TRUE(store->set("session", R"({"access_token":"a1","refresh_token":"r1"})").ok());
  ASSERT_TRUE(store->set("other", "second").ok());
  ASSERT_TRUE(store->set("session", "replaced ✓").ok());
  EXPECT_EQ(*store->get("session"), "replaced ✓");
  EXPECT_EQ(*store->get("other"), "second");

  ASSERT_TRUE(store->remove("session").ok());
  EXPECT_EQ(*store->get("session"), std::nullopt);
  EXPECT_TRUE(store->remove("session").ok()) << "removing nothing is no error";
  EXPECT_EQ(*store->get("other"), "second");
  ASSERT_TRUE(store->remove("other").ok());
}

TEST_F(SecretService, KeepsEachApplicationsEntriesApart) {
  const auto ours = make_system_credential_store(app);
  const auto theirs = make_system_credential_store({"net.example.other", "Other"});
  ASSERT_TRUE(theirs->set("session", "theirs").ok());
  EXPECT_EQ(*ours->get("session"), std::nullopt);
  ASSERT_TRUE(ours->set("session", "ours").ok());
  ASSERT_TRUE(ours->remove("session").ok());
  EXPECT_EQ(*theirs->get("session"), "theirs");
  ASSERT_TRUE(theirs->remove("session").ok());
}

TEST_F(SecretService, AnInterruptedStoreFailsWithoutClaimingToBeUnavailable) {
  const auto store = make_system_credential_store(app);
  ASSERT_TRUE(store->set("session", "s1").ok());
  store->interrupt();
  const auto found = store->get("session");
  ASSERT_FALSE(found.ok());
  EXPECT_EQ(found.failure().code, errc::internal);
  EXPECT_EQ(store->set("session", "s2").failure().code, errc::internal);
  EXPECT_EQ(*make_system_credential_store(app)->get("session"), "s1");
  ASSERT_TRUE(make_system_credential_store(app)->remove("session").ok());
}

}  // namespace
}  // namespace vantor::platform
