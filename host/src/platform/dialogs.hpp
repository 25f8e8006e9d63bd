#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.hpp"

namespace vantor::platform {

enum class pick { file, folder };
enum class multiple { no, yes };
enum class message_kind { info, warning, error };

struct open_dialog {
  std::string title;
  std::string default_path;
  pick what = pick::file;
  multiple count = multiple::no;
};

struct save_dialog {
  std::string title;
  std::string default_path;
};

struct message_dialog {
  std::string title;
  std::string message;
  message_kind kind = message_kind::info;
};

// Shown when the web engine cannot be used; the link points to where to get it.
struct fatal_message {
  std::string title;
  std::string heading;
  std::string text;
  std::string link;
  std::string closing;
};

// Dialogs are modal to the window and answer through the callback on the UI thread; an
// empty list or nullopt means the user cancelled.
void show_open_dialog(window& parent, const open_dialog& options,
                      std::function<void(std::vector<std::string>)> done);
void show_save_dialog(window& parent, const save_dialog& options,
                      std::function<void(std::optional<std::string>)> done);
void show_message_dialog(window& parent, const message_dialog& options, std::function<void()> done);

// Blocks until dismissed; used before or instead of the window.
void show_fatal_dialog(const fatal_message& message);

}  // namespace vantor::platform
