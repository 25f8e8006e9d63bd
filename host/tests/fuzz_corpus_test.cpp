#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "scheme_fuzz_entry.hpp"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every seed and every crash input the fuzzer found stays a regression case here.
TEST(FuzzCorpus, SchemeInputsAreAnsweredWithoutFault) {
  const fs::path folder = fs::path(VANTOR_FUZZ_CORPUS) / "scheme";
  std::size_t inputs = 0;
  for (const auto& item : fs::directory_iterator(folder)) {
    const auto data = read_file(item.path());
    vantor::fuzz::serve_scheme_input(reinterpret_cast<const std::uint8_t*>(data.data()),
                                     data.size());
    ++inputs;
  }
  EXPECT_GT(inputs, 0u);
}

}  // namespace
