#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.hpp"

namespace vantor::platform {

// Secret texts of this application, by key. Calls may block, for instance while the system asks
// the user to unlock the store: never call them on the UI thread. A failure that means "there is
// no such store here at all" is errc::unavailable; a store that is there but stays locked (the
// user declined to unlock it) fails with errc::not_allowed.
class credential_store {
 public:
  virtual ~credential_store() = default;

  // nullopt when nothing is stored under the key.
  virtual result<std::optional<std::string>> get(std::string_view key) = 0;
  virtual result<void> set(std::string_view key, std::string_view secret) = 0;
  // Removing a key that holds nothing succeeds.
  virtual result<void> remove(std::string_view key) = 0;

  // Makes a call that is waiting on the user give up, and every later call fail, with an error
  // other than errc::unavailable. For shutting down; callable from any thread.
  virtual void interrupt() = 0;
};

struct credential_owner {
  std::string_view app_id;    // "net.brindlecove.tarnhold"
  std::string_view app_name;  // shown beside each entry in the system's password manager
};

// The operating system's credential store, entries marked as belonging to `owner`.
std::unique_ptr<credential_store> make_system_credential_store(credential_owner owner);

// A file that only the current user may read or replace, for systems whose credential store
// cannot be reached. Its folder is created on the first write.
std::unique_ptr<credential_store> make_private_file_store(std::filesystem::path file);

}  // namespace vantor::platform
