/*
 * Matches the address against one regular expression, built on the first call and reused
 * afterwards.
 */
#include "bridge/shell_scope.hpp"

#include <regex>
#include <string>

namespace vantor::bridge {

bool shell_scope_allows(std::string_view address) {
  static const std::regex scope(R"(^((mailto:\w+)|(tel:\w+)|(https?://\w+)).+)");
  return std::regex_search(std::string(address), scope);
}

}  // namespace vantor::bridge
