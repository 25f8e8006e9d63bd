/*
 * Keeps the one logger of the process and writes finished lines to standard output. Until install
 * publishes a logger, enabled answers false and write drops the event. The helpers named after
 * levels ask the filter before they build an event.
 */
#include "log/logger.hpp"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

#include "core/utf8.hpp"

namespace vantor::log {
namespace {

// The rules and colours are set before the logger is published and only read afterwards, so the
// mutex guards just the output.
struct logger {
  filter rules;
  colour colours;
  std::mutex output;
};

std::atomic<logger*> installed{nullptr};

void emit(level l, std::string_view target, std::string message, std::vector<field> fields) {
  if (enabled(target, l)) {
    write(event{l, std::string(target), std::move(message), std::move(fields)});
  }
}

}  // namespace

colour colour_from_variable(const std::optional<std::string>& no_color) {
  const bool set = no_color && !no_color->empty() && is_valid_utf8(*no_color);
  return set ? colour::off : colour::on;
}

result<void> install(filter f, colour c) {
  // Filled in completely before the exchange, so no other thread can see a half-built logger.
  auto candidate = std::make_unique<logger>();
  candidate->rules = std::move(f);
  candidate->colours = c;
  logger* expected = nullptr;
  // Succeeds only while the pointer is null, so one of two racing installs wins and the other's
  // candidate is freed on return.
  if (!installed.compare_exchange_strong(expected, candidate.get())) {
    return fail(errc::internal, "a global logger is already installed");
  }
  // Lives until the process ends: log calls may come from any thread at any time.
  (void)candidate.release();
  return {};
}

bool enabled(std::string_view target, level l) {
  const logger* current = installed.load();
  return current != nullptr && current->rules.enabled(target, l);
}

// Does not consult the filter; a direct caller asks enabled first if the rules are to apply.
void write(const event& e) {
  logger* current = installed.load();
  if (current == nullptr) {
    return;
  }
  // Formatted before taking the lock, so threads wait for each other only while writing.
  auto line = format_line(std::chrono::system_clock::now(), e, current->colours);
  line += '\n';
  const std::scoped_lock lock(current->output);
  std::fwrite(line.data(), 1, line.size(), stdout);
  // Without the flush, lines could sit in the buffer when output goes to a pipe or file.
  std::fflush(stdout);
}

void error(std::string_view target, std::string message, std::vector<field> fields) {
  emit(level::error, target, std::move(message), std::move(fields));
}
void warn(std::string_view target, std::string message, std::vector<field> fields) {
  emit(level::warn, target, std::move(message), std::move(fields));
}
void info(std::string_view target, std::string message, std::vector<field> fields) {
  emit(level::info, target, std::move(message), std::move(fields));
}
void debug(std::string_view target, std::string message, std::vector<field> fields) {
  emit(level::debug, target, std::move(message), std::move(fields));
}

}  // namespace vantor::log
