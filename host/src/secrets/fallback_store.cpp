/*
 * Routes secret reads, writes and removals to one of two stores. Calls go to the system store
 * until one fails as unavailable; that same call is then repeated on the private file, and a flag
 * keeps later calls there for the life of the object. Any other failure is returned without
 * touching the file. While the system store works, the file is only a source of leftovers, which
 * are moved over on reading.
 */
#include "secrets/fallback_store.hpp"

#include "log/logger.hpp"

namespace vantor::secrets {
namespace {

constexpr std::string_view secrets_target = "vantor_tarnhold_desktop::secrets";

}  // namespace

fallback_store::fallback_store(std::unique_ptr<platform::credential_store> system,
                               std::filesystem::path file)
    : system_(std::move(system)),
      file_(platform::make_private_file_store(file)),
      file_path_(std::move(file)) {}

result<std::optional<std::string>> fallback_store::get(std::string_view key) {
  if (!on_file_) {
    auto found = system_->get(key);
    if (found && found->has_value()) {
      return found;
    }
    // The system store answered but holds nothing under this key, so an earlier run may have left
    // the secret in the file.
    if (found) {
      return adopt_from_file(key);
    }
    if (found.failure().code != errc::unavailable) {
      return found;
    }
    switch_to_file(found.failure());
  }
  return file_->get(key);
}

result<void> fallback_store::set(std::string_view key, std::string_view secret) {
  if (!on_file_) {
    auto stored = system_->set(key, secret);
    if (stored) {
      forget_in_file(key);
      return stored;
    }
    if (stored.failure().code != errc::unavailable) {
      return stored;
    }
    switch_to_file(stored.failure());
  }
  return file_->set(key, secret);
}

result<void> fallback_store::remove(std::string_view key) {
  if (!on_file_) {
    auto removed = system_->remove(key);
    if (removed) {
      forget_in_file(key);
      return removed;
    }
    if (removed.failure().code != errc::unavailable) {
      return removed;
    }
    switch_to_file(removed.failure());
  }
  return file_->remove(key);
}

void fallback_store::interrupt() {
  // Both are interrupted, whichever one a running call is using.
  system_->interrupt();
  file_->interrupt();
}

result<std::optional<std::string>> fallback_store::adopt_from_file(std::string_view key) {
  auto left = file_->get(key);
  if (!left || !left->has_value()) {
    // An unreadable file has nothing to give; the system store's answer stands.
    return std::optional<std::string>();
  }
  // The file's copy is removed only after the system store has accepted the secret. If that write
  // fails, the caller still gets the value and the file keeps it.
  auto moved = system_->set(key, **left);
  if (moved) {
    forget_in_file(key);
  } else if (moved.failure().code == errc::unavailable) {
    switch_to_file(moved.failure());
  }
  return left;
}

void fallback_store::forget_in_file(std::string_view key) {
  // A failed removal is only logged, since the system store has already done what was asked.
  if (auto forgotten = file_->remove(key); !forgotten) {
    log::warn(secrets_target, "could not remove a secret from the private file",
              {{"path", file_path_.string()}, {"error", forgotten.failure().message}});
  }
}

void fallback_store::switch_to_file(const error& why) {
  on_file_ = true;
  log::warn(secrets_target, "credential store unavailable; keeping secrets in a private file",
            {{"path", file_path_.string()}, {"error", why.message}});
}

}  // namespace vantor::secrets
