/*
 * Fills a large buffer while a second thread keeps interrupting the calling thread with signals,
 * then checks the empty request and that repeated 64-bit draws differ.
 */
#include "core/secure_random.hpp"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <pthread.h>
#include <set>
#include <span>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace vantor {
namespace {

// Signals without SA_RESTART cut a large request short (or fail it with EINTR before the first
// byte); the generator must carry on until the whole buffer is filled.
TEST(SecureRandom, FillsALargeBufferEvenWhenSignalsInterruptIt) {
  // Zeroed flags leave SA_RESTART off. The handler must be in place before the interrupter starts,
  // because SIGUSR1 by default ends the process.
  struct sigaction quiet {};
  quiet.sa_handler = [](int) {};
  sigemptyset(&quiet.sa_mask);
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGUSR1, &quiet, &previous), 0);

  std::vector<std::uint8_t> buffer(std::size_t{64} << 20, 0);
  std::atomic<bool> done{false};
  const pthread_t filler = pthread_self();
  std::thread interrupter([&] {
    while (!done.load()) {
      pthread_kill(filler, SIGUSR1);
      std::this_thread::yield();
    }
  });
  const auto filled = secure_random(buffer);
  // Stop and join before restoring the old action, so no late signal meets it, and before the
  // assertions, whose early return would destroy a joinable thread.
  done.store(true);
  interrupter.join();
  sigaction(SIGUSR1, &previous, nullptr);

  ASSERT_TRUE(filled);
  // The 64 MiB split evenly into 16384 blocks. Random bytes leave a block all zero with odds of
  // 2^-32768, so such a block means unfilled bytes.
  constexpr std::size_t block = 4096;
  for (std::size_t at = 0; at < buffer.size(); at += block) {
    const std::span<const std::uint8_t> part(buffer.data() + at, block);
    ASSERT_TRUE(std::any_of(part.begin(), part.end(), [](std::uint8_t b) { return b != 0; }))
        << "bytes from " << at << " were left unfilled";
  }
}

TEST(SecureRandom, AcceptsAnEmptyBuffer) {
  EXPECT_TRUE(secure_random(std::span<std::uint8_t>{}));
}

TEST(SecureRandom, GivesADifferentValueEachTime) {
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 64; ++i) {
    const auto value = secure_random_u64();
    ASSERT_TRUE(value);
    seen.insert(*value);
  }
  EXPECT_EQ(seen.size(), 64U);
}

}  // namespace
}  // namespace vantor
