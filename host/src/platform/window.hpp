#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/result.hpp"
#include "platform/app.hpp"

namespace vantor::platform {

enum class frame { native, none };
enum class theme { light, dark };

struct size {
  int width = 0;
  int height = 0;
};

struct point {
  int x = 0;
  int y = 0;
};

struct window_options {
  std::string label;
  std::string title;
  size inner_size;
  size min_inner_size;
  frame decorations = frame::none;
  theme colours = theme::dark;
  // PNG images of the window and taskbar icon, in any order of size.
  std::vector<std::span<const std::uint8_t>> icons;
};

// What the window's read-only queries report.
struct window_state {
  bool maximized = false;
  bool minimized = false;
  bool focused = false;
  bool visible = false;
  bool fullscreen = false;
};

// The one top-level window. Every method runs on the UI thread.
class window {
 public:
  virtual ~window() = default;

  virtual void minimize() = 0;
  virtual void maximize() = 0;
  virtual void unmaximize() = 0;
  virtual void toggle_maximize() = 0;
  virtual void close() = 0;
  // Starts a move with the pointer, as a press on a native title bar would.
  virtual void start_dragging() = 0;

  [[nodiscard]] virtual window_state state() const = 0;
  [[nodiscard]] virtual size inner_size() const = 0;
  [[nodiscard]] virtual size outer_size() const = 0;
  [[nodiscard]] virtual point inner_position() const = 0;
  [[nodiscard]] virtual point outer_position() const = 0;
  [[nodiscard]] virtual double scale_factor() const = 0;
  [[nodiscard]] virtual std::string title() const = 0;
};

// Creates the window, centred and shown. Closing it ends the app's event loop.
result<std::unique_ptr<window>> make_window(app& owner, const window_options& options);

}  // namespace vantor::platform
