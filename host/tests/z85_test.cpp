/*
 * Checks z85_encode against known text, the extremes of a four-byte group, and a length it must
 * refuse.
 */
#include "bridge/z85.hpp"

#include <array>

#include <gtest/gtest.h>

namespace vantor::bridge {
namespace {

TEST(Z85, EncodesFourByteGroupsBigEndian) {
  // The reference vector of the Z85 specification.
  const std::array<std::uint8_t, 8> hello{0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
  EXPECT_EQ(z85_encode(hello), "HelloWorld");
  const std::array<std::uint8_t, 4> zero{0, 0, 0, 0};
  EXPECT_EQ(z85_encode(zero), "00000");
  // As one number this is 4294967295; divided by 85^4 it gives a first digit of 82, which is '%'.
  const std::array<std::uint8_t, 4> max{0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(z85_encode(max), "%nSc0");
  // Every four bytes become five characters, so 16 give 20.
  const std::array<std::uint8_t, 16> key{};
  EXPECT_EQ(z85_encode(key)->size(), 20u);
}

TEST(Z85, RefusesLengthsThatAreNotMultiplesOfFour) {
  const std::array<std::uint8_t, 5> odd{};
  EXPECT_FALSE(z85_encode(odd).has_value());
}

}  // namespace
}  // namespace vantor::bridge
