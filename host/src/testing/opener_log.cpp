#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/shell.hpp"

namespace vantor::platform {

// Test builds: the address goes to the file named by VANTOR_TEST_OPENER_LOG instead of a
// real browser.
result<void> open_with_system(std::string_view address) {
  const char* path = std::getenv("VANTOR_TEST_OPENER_LOG");
  if (path == nullptr) {
    return fail(errc::unsupported, "VANTOR_TEST_OPENER_LOG is not set in this test build");
  }
  std::ofstream log(path, std::ios::app);
  log << address << '\n';
  if (!log) {
    return fail(errc::io, "could not write the opener log");
  }
  return {};
}

}  // namespace vantor::platform
