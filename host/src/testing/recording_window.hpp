#pragma once

#include <string>

#include "platform/window.hpp"

namespace vantor::testing {

// Test builds: the window the bridge's commands act on, which also writes the actions a bare
// X server cannot show (it has no window manager) to a file, one per line.
class recording_window final : public platform::window {
 public:
  recording_window(platform::window& real, std::string log_path)
      : real_(real), log_path_(std::move(log_path)) {}

  void minimize() override { real_.minimize(); }
  void maximize() override { real_.maximize(); }
  void unmaximize() override { real_.unmaximize(); }
  void toggle_maximize() override {
    record("toggle_maximize");
    real_.toggle_maximize();
  }
  void close() override { real_.close(); }
  void start_dragging() override {
    record("start_dragging");
    real_.start_dragging();
  }

  [[nodiscard]] platform::window_state state() const override { return real_.state(); }
  [[nodiscard]] platform::size inner_size() const override { return real_.inner_size(); }
  [[nodiscard]] platform::size outer_size() const override { return real_.outer_size(); }
  [[nodiscard]] platform::point inner_position() const override { return real_.inner_position(); }
  [[nodiscard]] platform::point outer_position() const override { return real_.outer_position(); }
  [[nodiscard]] double scale_factor() const override { return real_.scale_factor(); }
  [[nodiscard]] std::string title() const override { return real_.title(); }

 private:
  void record(const char* action) const;

  platform::window& real_;
  std::string log_path_;
};

}  // namespace vantor::testing
