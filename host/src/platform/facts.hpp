#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantor::platform {

// Operating-system facts, read once at start.
struct os_facts {
  std::string os_type;        // "linux", "windows"
  std::string platform;       // "linux", "windows"
  std::string family;         // "unix", "windows"
  std::string version;        // kernel or OS version text
  std::string arch;           // "x86_64", "aarch64"
  std::string exe_extension;  // "" or "exe"
  std::string eol;            // "\n" or "\r\n"
  std::string locale;         // BCP 47 tag, e.g. "en-US"
};

os_facts read_os_facts();

// The folder for this user's data of the application `app_id`.
std::filesystem::path app_data_folder(std::string_view app_id);

// Where this user keeps downloaded files; the home folder when none is set.
std::filesystem::path downloads_folder();

}  // namespace vantor::platform
