#include "startup/navigation_policy.hpp"

#include "bridge/shell_scope.hpp"

namespace vantor::startup {

navigation_action decide_navigation(const platform::navigation& request,
                                    std::string_view app_origin) {
  if (request.target == platform::navigation_target::same_frame) {
    const std::string_view uri = request.uri;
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

}  // namespace vantor::startup
