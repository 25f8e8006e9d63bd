#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/utf8.hpp"
#include "platform/credential_store.hpp"

namespace vantor::platform {
namespace {

// Far more than the few small secrets the app keeps; anything larger is not our file.
constexpr off_t max_file_size = off_t{16} << 20;
constexpr mode_t private_file = 0600;
constexpr mode_t private_folder = 0700;

error io_failure(const std::string& what) {
  return fail(errc::io, what + ": " + std::strerror(errno));
}

class file_descriptor {
 public:
  explicit file_descriptor(int fd) : fd_(fd) {}
  ~file_descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  file_descriptor(const file_descriptor&) = delete;
  file_descriptor& operator=(const file_descriptor&) = delete;

  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }
  // Closes now, to see the error that close may report after a write.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// The folder exists, belongs to this user and is 0700, whatever created it first.
result<void> make_private_folder(const std::filesystem::path& folder) {
  if (::mkdir(folder.c_str(), private_folder) != 0 && errno != EEXIST) {
    if (errno != ENOENT) {
      return io_failure("could not create " + folder.string());
    }
    std::error_code parents_failed;
    std::filesystem::create_directories(folder.parent_path(), parents_failed);
    if (parents_failed) {
      return fail(errc::io, "could not create " + folder.parent_path().string() + ": " +
                                parents_failed.message());
    }
    if (::mkdir(folder.c_str(), private_folder) != 0 && errno != EEXIST) {
      return io_failure("could not create " + folder.string());
    }
  }
  struct stat seen {};
  if (::stat(folder.c_str(), &seen) != 0) {
    return io_failure("could not inspect " + folder.string());
  }
  if (!S_ISDIR(seen.st_mode) || seen.st_uid != ::geteuid()) {
    return fail(errc::io, folder.string() + " is not a folder of this user");
  }
  if ((seen.st_mode & 0777) != private_folder && ::chmod(folder.c_str(), private_folder) != 0) {
    return io_failure("could not make " + folder.string() + " private");
  }
  return {};
}

// One JSON object of key → secret text, replaced as a whole on every change.
class private_file_store final : public credential_store {
 public:
  explicit private_file_store(std::filesystem::path file) : file_(std::move(file)) {}

  result<std::optional<std::string>> get(std::string_view key) override {
    auto entries = read();
    if (!entries) {
      return entries.failure();
    }
    const auto it = entries->find(key);
    return it != entries->end() ? std::optional<std::string>(it->get<std::string>()) : std::nullopt;
  }

  result<void> set(std::string_view key, std::string_view secret) override {
    if (!is_valid_utf8(key) || !is_valid_utf8(secret)) {
      return fail(errc::invalid_argument, "a secret and its key must be UTF-8 text");
    }
    auto locked = lock_for_change();
    if (!locked) {
      return locked.failure();
    }
    auto entries = read_for_change();
    if (!entries) {
      return entries.failure();
    }
    (*entries)[std::string(key)] = std::string(secret);
    return write(*entries);
  }

  result<void> remove(std::string_view key) override {
    // Nothing to remove needs no lock, and leaves no file or folder behind.
    if (auto seen = read(); seen && !seen->contains(key)) {
      return {};
    }
    auto locked = lock_for_change();
    if (!locked) {
      return locked.failure();
    }
    auto entries = read();
    if (!entries && entries.failure().code != errc::corrupt_data) {
      return entries.failure();
    }
    if (entries && !entries->contains(key)) {
      return {};
    }
    // A damaged file may still hold this secret, so it does not outlive the removal either.
    nlohmann::json rest = entries ? std::move(*entries) : nlohmann::json::object();
    rest.erase(std::string(key));
    return write(rest);
  }

  void interrupt() override {}

 private:
  // An empty object when the file does not exist yet.
  [[nodiscard]] result<nlohmann::json> read() const {
    const file_descriptor fd(::open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid()) {
      if (errno == ENOENT) {
        return nlohmann::json::object();
      }
      return io_failure("could not open " + file_.string());
    }
    struct stat seen {};
    if (::fstat(fd.get(), &seen) != 0) {
      return io_failure("could not inspect " + file_.string());
    }
    if (!S_ISREG(seen.st_mode)) {
      return fail(errc::io, file_.string() + " is not a regular file");
    }
    if (seen.st_size > max_file_size) {
      return fail(errc::corrupt_data, file_.string() + " is damaged: too large");
    }
    // A copy restored with wider permissions is made private again before it is read.
    if ((seen.st_mode & 0777) != private_file && ::fchmod(fd.get(), private_file) != 0) {
      return io_failure("could not make " + file_.string() + " private");
    }
    std::string text;
    char chunk[4096];
    while (true) {
      const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) {
        continue;
      }
      if (got < 0) {
        return io_failure("could not read " + file_.string());
      }
      if (got == 0) {
        break;
      }
      text.append(chunk, static_cast<std::size_t>(got));
      if (text.size() > static_cast<std::size_t>(max_file_size)) {
        return fail(errc::corrupt_data, file_.string() + " is damaged: too large");
      }
    }
    auto entries = nlohmann::json::parse(text, nullptr, false);
    const bool well_formed =
        entries.is_object() && std::all_of(entries.begin(), entries.end(),
                                           [](const nlohmann::json& v) { return v.is_string(); });
    if (!well_formed) {
      return fail(errc::corrupt_data, file_.string() + " is damaged: not an object of texts");
    }
    return entries;
  }

  // Two running copies of the app share the file: each change reads, changes and replaces it
  // while holding this lock, so neither overwrites what the other just wrote. The lock is on a
  // file of its own, as the secrets file is replaced by a new one on every change. Readers need
  // no lock: they see the old file or the new one whole.
  [[nodiscard]] result<std::shared_ptr<file_descriptor>> lock_for_change() const {
    const auto folder = file_.parent_path();
    if (auto ready = make_private_folder(folder); !ready) {
      return ready.failure();
    }
    const auto lock_path = std::filesystem::path(file_).concat(".lock");
    auto fd = std::make_shared<file_descriptor>(
        ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, private_file));
    if (!fd->valid()) {
      return io_failure("could not open " + lock_path.string());
    }
    while (::flock(fd->get(), LOCK_EX) != 0) {
      if (errno != EINTR) {
        return io_failure("could not lock " + lock_path.string());
      }
    }
    return fd;  // closing it releases the lock
  }

  // What a damaged file held cannot be read back, so a change starts from nothing.
  [[nodiscard]] result<nlohmann::json> read_for_change() const {
    auto entries = read();
    if (!entries && entries.failure().code == errc::corrupt_data) {
      return nlohmann::json::object();
    }
    return entries;
  }

  // Writes a new file beside the old one and renames it over it, so a reader sees either the
  // old or the new contents, never a part, and the secrets are never readable by others.
  [[nodiscard]] result<void> write(const nlohmann::json& entries) const {
    const auto folder = file_.parent_path();
    if (auto ready = make_private_folder(folder); !ready) {
      return ready;
    }
    std::string temporary = file_.string() + ".XXXXXX";
    file_descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));  // O_EXCL, mode 0600
    if (!fd.valid()) {
      return io_failure("could not create a file in " + folder.string());
    }
    const bool written = ::fchmod(fd.get(), private_file) == 0 &&
                         write_all(fd.get(), entries.dump()) && ::fsync(fd.get()) == 0 &&
                         fd.close() && ::rename(temporary.c_str(), file_.c_str()) == 0;
    if (!written) {
      const auto failure = io_failure("could not write " + file_.string());
      ::unlink(temporary.c_str());
      return failure;
    }
    // The rename itself survives a crash only once the folder is on disk.
    const file_descriptor folder_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder_fd.valid()) {
      ::fsync(folder_fd.get());
    }
    return {};
  }

  std::filesystem::path file_;
};

}  // namespace

std::unique_ptr<credential_store> make_private_file_store(std::filesystem::path file) {
  return std::make_unique<private_file_store>(std::move(file));
}

}  // namespace vantor::platform
