/*
 * Appends one line per call; the temporary stream closes immediately, flushing it.
 */
#include "testing/recording_window.hpp"

#include <fstream>

namespace vantor::testing {

void recording_window::record(const char* action) const {
  std::ofstream(log_path_, std::ios::app) << action << '\n';
}

}  // namespace vantor::testing
