#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.hpp"

namespace vantor::bridge {

// A page listener: the page's callback id for the handler, and the id the host gave it.
struct listener {
  std::string event;
  std::string target_label;  // empty: any target
  std::uint32_t handler = 0;
  std::uint64_t id = 0;
};

// Event listeners of the current document. Safe to use from any thread.
class event_registry {
 public:
  // Event names are letters, digits and - / : _ only.
  static bool valid_event_name(std::string_view name);

  result<std::uint64_t> listen(std::string event, std::string target_label, std::uint32_t handler);
  void unlisten(std::string_view event, std::uint64_t id);

  // Listeners of `event` that an emit to `target_label` (empty: everyone) reaches.
  [[nodiscard]] std::vector<listener> listeners_for(std::string_view event,
                                                    std::string_view target_label) const;

  // A new document starts without listeners.
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<listener> listeners_;
  std::uint64_t next_id_ = 1;
};

}  // namespace vantor::bridge
