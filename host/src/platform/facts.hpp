#pragma once

#include <string>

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

}  // namespace vantor::platform
