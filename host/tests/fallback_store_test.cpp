#include "secrets/fallback_store.hpp"

#include <atomic>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "secrets/secret_vault.hpp"
#include "temp_folder.hpp"

namespace vantor::secrets {
namespace {

using testing::read_text;
using testing::temp_folder;

// A system store in memory that can be made to fail, counting the calls it receives.
class fake_system_store final : public platform::credential_store {
 public:
  std::map<std::string, std::string, std::less<>> entries;
  std::optional<error> failure;      // of every call
  std::optional<error> set_failure;  // of set alone
  int calls = 0;
  std::shared_ptr<std::atomic<bool>> interrupted = std::make_shared<std::atomic<bool>>(false);

  result<std::optional<std::string>> get(std::string_view key) override {
    ++calls;
    if (failure) {
      return *failure;
    }
    const auto it = entries.find(key);
    return it != entries.end() ? std::optional<std::string>(it->second) : std::nullopt;
  }
  result<void> set(std::string_view key, std::string_view secret) override {
    ++calls;
    if (failure || set_failure) {
      return failure ? *failure : *set_failure;
    }
    entries[std::string(key)] = std::string(secret);
    return {};
  }
  result<void> remove(std::string_view key) override {
    ++calls;
    if (failure) {
      return *failure;
    }
    entries.erase(std::string(key));
    return {};
  }
  void interrupt() override { *interrupted = true; }
};

class FallbackStore : public ::testing::Test {
 protected:
  temp_folder temp;
  std::filesystem::path file = temp.path() / "app" / "secrets.json";
  fake_system_store* system = nullptr;
  std::unique_ptr<fallback_store> store = make_store();

  std::unique_ptr<fallback_store> make_store() {
    auto fake = std::make_unique<fake_system_store>();
    system = fake.get();
    return std::make_unique<fallback_store>(std::move(fake), file);
  }

  // What a run without the system store left behind.
  void leave_in_file(const std::string& key, const std::string& secret) {
    ASSERT_TRUE(platform::make_private_file_store(file)->set(key, secret).ok());
  }
};

TEST_F(FallbackStore, UsesTheSystemStoreWhileItAnswers) {
  ASSERT_TRUE(store->set("session", "s1").ok());
  EXPECT_EQ(system->entries.at("session"), "s1");
  EXPECT_EQ(*store->get("session"), "s1");
  ASSERT_TRUE(store->remove("session").ok());
  EXPECT_TRUE(system->entries.empty());
  EXPECT_FALSE(std::filesystem::exists(file)) << "no file while the system store works";
}

TEST_F(FallbackStore, MovesToThePrivateFileForGoodOnceTheSystemStoreIsUnavailable) {
  system->failure = fail(errc::unavailable, "no session bus");
  ASSERT_TRUE(store->set("session", "s1").ok());
  EXPECT_EQ(read_text(file), R"({"session":"s1"})");

  // Back again: this process keeps to the file, so one session is never split over two stores.
  system->failure.reset();
  const int calls_so_far = system->calls;
  EXPECT_EQ(*store->get("session"), "s1");
  ASSERT_TRUE(store->remove("session").ok());
  EXPECT_EQ(*store->get("session"), std::nullopt);
  EXPECT_EQ(system->calls, calls_so_far);
}

// A store that is there but stays locked, or that the user declined to unlock, is the user's
// choice: the failure reaches the page, which keeps the session in memory, and the file is
// never written. So does any other failure.
TEST_F(FallbackStore, PassesOnALockedStoreAndOtherFailuresWithoutMoving) {
  for (const auto code : {errc::not_allowed, errc::internal}) {
    store = make_store();
    system->failure = fail(code, "declined or interrupted");
    const auto stored = store->set("session", "s1");
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.failure().code, code);
    EXPECT_EQ(store->get("session").failure().code, code);
    EXPECT_EQ(store->remove("session").failure().code, code);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a secret goes to the file only by choice";

    // Unlocked later in the same run: the system store serves again.
    system->failure.reset();
    ASSERT_TRUE(store->set("session", "s2").ok());
    EXPECT_EQ(system->entries.at("session"), "s2");
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST_F(FallbackStore, MovesASecretLeftInTheFileIntoTheSystemStore) {
  leave_in_file("session", "left");
  leave_in_file("other", "kept");
  EXPECT_EQ(*store->get("session"), "left");
  EXPECT_EQ(system->entries.at("session"), "left");
  EXPECT_EQ(read_text(file), R"({"other":"kept"})");
}

TEST_F(FallbackStore, KeepsASecretLeftInTheFileWhileTheSystemStoreIsLocked) {
  leave_in_file("session", "left");
  // A locked collection hides its items from a search but refuses new ones.
  system->set_failure = fail(errc::not_allowed, "locked");
  EXPECT_EQ(*store->get("session"), "left");
  EXPECT_EQ(read_text(file), R"({"session":"left"})");
  EXPECT_EQ(store->set("session", "next").failure().code, errc::not_allowed);
  EXPECT_EQ(read_text(file), R"({"session":"left"})") << "the file takes nothing new";
  EXPECT_TRUE(system->entries.empty());
}

TEST_F(FallbackStore, TheFileForgetsWhatTheSystemStoreSetsOrRemoves) {
  leave_in_file("session", "stale");
  leave_in_file("other", "stale too");
  ASSERT_TRUE(store->set("session", "fresh").ok());
  ASSERT_TRUE(store->remove("other").ok());
  EXPECT_EQ(read_text(file), "{}");
  EXPECT_EQ(*store->get("session"), "fresh");
}

TEST(SecretVault, AnswersInOrderOnItsOwnThreadAndFinishesTheQueueBeforeItGoes) {
  auto fake = std::make_unique<fake_system_store>();
  const auto interrupted = fake->interrupted;
  std::vector<std::string> seen;
  std::thread::id worker;
  {
    secret_vault vault(std::move(fake));
    vault.post([&](platform::credential_store& s) {
      worker = std::this_thread::get_id();
      EXPECT_TRUE(s.set("session", "a").ok());
    });
    vault.post([&](platform::credential_store& s) { seen.push_back(s.get("session")->value()); });
    vault.post([&](platform::credential_store& s) { EXPECT_TRUE(s.remove("session").ok()); });
    vault.post(
        [&](platform::credential_store& s) { seen.push_back(s.get("session")->value_or("none")); });
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "none"}));
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_FALSE(*interrupted) << "nothing was waiting on the user";
}

// A store whose calls wait, like an unlock prompt, until it is interrupted.
class waiting_store final : public platform::credential_store {
 public:
  result<std::optional<std::string>> get(std::string_view) override {
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [this] { return interrupted_; });
    return fail(errc::internal, "interrupted");
  }
  result<void> set(std::string_view, std::string_view) override { return {}; }
  result<void> remove(std::string_view) override { return {}; }
  void interrupt() override {
    const std::scoped_lock lock(mutex_);
    interrupted_ = true;
    answered_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable answered_;
  bool interrupted_ = false;
};

TEST(SecretVault, GivesUpACallThatWaitsOnTheUserWhenItGoes) {
  std::promise<errc> outcome;
  {
    secret_vault vault(std::make_unique<waiting_store>(), std::chrono::milliseconds(50));
    vault.post(
        [&](platform::credential_store& s) { outcome.set_value(s.get("session").failure().code); });
  }
  EXPECT_EQ(outcome.get_future().get(), errc::internal);
}

}  // namespace
}  // namespace vantor::secrets
