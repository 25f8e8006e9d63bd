/*
 * Gives tests a scratch folder tied to an object's lifetime, and helpers that read and write whole
 * files byte for byte.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vantor::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class temp_folder {
 public:
  temp_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantor-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable string; on failure the path stays
    // empty.
    path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : "";
  }
  ~temp_folder() {
    std::error_code ignored;
    // The error_code overload reports filesystem errors without throwing from the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still used it.
  temp_folder(const temp_folder&) = delete;
  temp_folder& operator=(const temp_folder&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string read_text(const std::filesystem::path& file) {
  // A file that cannot be opened reads as empty text.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_text(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace vantor::testing
