#pragma once

#include <string>

#include "platform/facts.hpp"

namespace vantor::bridge {

struct bridge_script_config {
  std::string key;
  std::string window_label;
  std::string ipc_origin;
  std::string channel;
  platform::os_facts os;
};

// The bridge object's script with its configuration filled in; it holds the invocation key.
std::string bridge_script(const bridge_script_config& config);

// The document behaviours (external links, drag region, dialogs).
std::string document_script();

}  // namespace vantor::bridge
