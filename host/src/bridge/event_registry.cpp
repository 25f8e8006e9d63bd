/*
 * Keeps the listeners in one vector behind a mutex. Lookups return copies, so a caller can act on
 * the result after the lock is released and while other threads change the table. Ids come from a
 * counter that clear leaves running, so an id from the previous document is not given out again to
 * a listener of the next one.
 */
#include "bridge/event_registry.hpp"

#include <algorithm>
#include <cctype>

namespace vantor::bridge {
namespace {

// Keeps a runaway page from growing the table without end.
constexpr std::size_t max_listeners = 4096;

}  // namespace

bool event_registry::valid_event_name(std::string_view name) {
  return !name.empty() && name.size() <= 256 && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '/' || c == ':' ||
           c == '_';
  });
}

result<std::uint64_t> event_registry::listen(std::string event, std::string target_label,
                                             std::uint32_t handler) {
  if (!valid_event_name(event)) {
    return fail(errc::invalid_argument, "invalid event name");
  }
  const std::scoped_lock lock(mutex_);
  // Checked under the same lock as the insertion, so two threads cannot both take the last free
  // place.
  if (listeners_.size() >= max_listeners) {
    return fail(errc::invalid_argument, "too many event listeners");
  }
  const auto id = next_id_++;
  listeners_.push_back({std::move(event), std::move(target_label), handler, id});
  return id;
}

void event_registry::unlisten(std::string_view event, std::uint64_t id) {
  const std::scoped_lock lock(mutex_);
  // Both must match: a known id with another event name removes nothing, and an unknown id is
  // silently accepted.
  std::erase_if(listeners_, [&](const listener& l) { return l.id == id && l.event == event; });
}

std::vector<listener> event_registry::listeners_for(std::string_view event,
                                                    std::string_view target_label) const {
  const std::scoped_lock lock(mutex_);
  std::vector<listener> found;
  for (const auto& l : listeners_) {
    // An empty label on either side reaches. With two labels they must be equal: an emit to "main"
    // reaches listeners for "main" and those without a target.
    const bool reaches =
        target_label.empty() || l.target_label.empty() || l.target_label == target_label;
    if (l.event == event && reaches) {
      found.push_back(l);
    }
  }
  return found;
}

void event_registry::clear() {
  const std::scoped_lock lock(mutex_);
  listeners_.clear();
}

}  // namespace vantor::bridge
