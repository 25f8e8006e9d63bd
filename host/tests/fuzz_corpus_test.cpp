#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "bridge_fuzz_entry.hpp"
#include "scheme_fuzz_entry.hpp"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class Entry>
std::size_t run_corpus(const char* name, Entry entry) {
  std::size_t inputs = 0;
  for (const auto& item : fs::directory_iterator(fs::path(VANTOR_FUZZ_CORPUS) / name)) {
    const auto data = read_file(item.path());
    entry(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    ++inputs;
  }
  return inputs;
}

// Every seed and every crash input the fuzzers found stays a regression case here.
TEST(FuzzCorpus, SchemeInputsAreAnsweredWithoutFault) {
  EXPECT_GT(run_corpus("scheme", vantor::fuzz::serve_scheme_input), 0u);
}

TEST(FuzzCorpus, BridgeInputsAreAnsweredWithoutFault) {
  EXPECT_GT(run_corpus("bridge", vantor::fuzz::parse_bridge_input), 0u);
}

}  // namespace
