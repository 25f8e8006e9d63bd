#pragma once

#include <filesystem>
#include <memory>

#include "platform/credential_store.hpp"

namespace vantor::secrets {

// The system's credential store while it answers; once it proves absent (no Secret Service on
// the session bus at all), a private file for the rest of the process, announced by one warning
// in the log. A store that is there but stays locked passes its failure on: the page then keeps
// its session in memory, and nothing goes to the file against the user's choice. A secret that a
// run without the system store left in the file moves into the system store when it is read, and
// the file forgets every key that the system store sets or removes.
class fallback_store final : public platform::credential_store {
 public:
  fallback_store(std::unique_ptr<platform::credential_store> system, std::filesystem::path file);

  result<std::optional<std::string>> get(std::string_view key) override;
  result<void> set(std::string_view key, std::string_view secret) override;
  result<void> remove(std::string_view key) override;
  void interrupt() override;

 private:
  result<std::optional<std::string>> adopt_from_file(std::string_view key);
  void forget_in_file(std::string_view key);
  void switch_to_file(const error& why);

  std::unique_ptr<platform::credential_store> system_;
  std::unique_ptr<platform::credential_store> file_;
  std::filesystem::path file_path_;
  bool on_file_ = false;
};

}  // namespace vantor::secrets
