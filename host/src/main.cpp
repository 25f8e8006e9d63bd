/*
 * Hands control to run_process and returns its result as exit status.
 */
#include "startup/process.hpp"

int main() {
  return vantor::startup::run_process();
}
