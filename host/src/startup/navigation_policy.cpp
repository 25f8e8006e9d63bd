/*
 * Decides what happens to a navigation and cleans the names of downloads. Navigations within the
 * same frame are judged by origin alone, others by their cause and the shell scope, and whatever
 * no rule admits is blocked.
 */
#include "startup/navigation_policy.hpp"

#include "bridge/shell_scope.hpp"

namespace vantor::startup {

navigation_action decide_navigation(const platform::navigation& request,
                                    std::string_view app_origin) {
  if (request.target == platform::navigation_target::same_frame) {
    std::string_view uri = request.uri;
    if (uri.starts_with("blob:")) {
      // What follows "blob:" is the address of its creator, which is compared with the app origin.
      uri.remove_prefix(5);
      const bool ours = uri.starts_with(app_origin) && uri.size() > app_origin.size() &&
                        uri[app_origin.size()] == '/';
      return ours ? navigation_action::save_as_download : navigation_action::block;
    }
    const bool inside = uri.starts_with(app_origin) &&
                        (uri.size() == app_origin.size() || uri[app_origin.size()] == '/');
    return inside ? navigation_action::allow : navigation_action::block;
  }
  if (request.cause == platform::navigation_cause::link_click &&
      bridge::shell_scope_allows(request.uri)) {
    return navigation_action::open_with_system;
  }
  return navigation_action::block;
}

std::string download_file_name(std::string_view suggested) {
  // Both separators count, whatever the platform.
  if (const auto slash = suggested.find_last_of("/\\"); slash != std::string_view::npos) {
    suggested.remove_prefix(slash + 1);
  }
  std::string name;
  for (const char c : suggested) {
    // Bytes from 0x80 up are kept, so UTF-8 names survive.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
      name += c;
    }
  }
  if (name.empty() || name == "." || name == "..") {
    return "download";
  }
  return name;
}

}  // namespace vantor::startup
