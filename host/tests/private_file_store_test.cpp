/*
 * Runs a credential store that keeps its secrets in one JSON file, and checks both what its calls
 * return and what they leave on disk: names, permission bits and exact bytes. Each test gets its
 * own temporary folder, in which neither the data folder nor the file exists until a write or the
 * test itself makes them. A write also leaves a lock file beside the secrets. Several tests
 * damage, replace or widen the file behind the store's back and then go on using the same store,
 * so they also show how it recovers.
 */
#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/credential_store.hpp"
#include "temp_folder.hpp"

namespace vantor::platform {
namespace {

using testing::read_text;
using testing::temp_folder;
using testing::write_text;

// Keeps the nine permission bits and drops the file type. The struct starts zeroed, so a failed
// stat gives mode 0 besides the recorded failure.
mode_t mode_of(const std::filesystem::path& path) {
  struct stat seen {};
  EXPECT_EQ(::stat(path.c_str(), &seen), 0) << path;
  return seen.st_mode & 0777;
}

// Directory iteration has no fixed order, so the names are sorted to compare against a literal
// list.
std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Lets the process create files as widely readable as it likes, as a careless session might.
class open_umask {
 public:
  // Setting the umask is the only way to read it, so one call both opens it and yields the mask to
  // restore. The mask belongs to the whole process, not to one thread; copying is deleted because
  // a copy would restore it twice.
  open_umask() : previous_(::umask(0)) {}
  ~open_umask() { ::umask(previous_); }
  open_umask(const open_umask&) = delete;
  open_umask& operator=(const open_umask&) = delete;

 private:
  mode_t previous_;
};

class PrivateFileStore : public ::testing::Test {
 protected:
  // The order of these members matters: each initialiser uses the one before it, and destruction
  // runs backwards, so the store goes before the temporary folder.
  temp_folder temp;
  std::filesystem::path folder = temp.path() / "data" / "net.brindlecove.tarnhold";
  std::filesystem::path file = folder / "secrets.json";
  std::unique_ptr<credential_store> store = make_private_file_store(file);
};

TEST_F(PrivateFileStore, KeepsSecretsByKeyUntilRemoved) {
  // A missing key is a successful read that holds no value, which is why the result can be
  // dereferenced here; failures are a separate outcome.
  EXPECT_EQ(*store->get("session"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(folder)) << "reading creates nothing";

  ASSERT_TRUE(store->set("session", R"({"access_token":"a1"})").ok());
  ASSERT_TRUE(store->set("other", "second").ok());
  ASSERT_TRUE(store->set("session", "replaced ✓").ok());
  EXPECT_EQ(*store->get("session"), "replaced ✓");
  EXPECT_EQ(*store->get("other"), "second");

  ASSERT_TRUE(store->remove("session").ok());
  EXPECT_EQ(*store->get("session"), std::nullopt);
  EXPECT_EQ(*store->get("other"), "second");
  // A second store on the same file sees what the first one wrote.
  EXPECT_EQ(*make_private_file_store(file)->get("other"), "second");
}

TEST_F(PrivateFileStore, RemovingAMissingKeyChangesNothing) {
  ASSERT_TRUE(store->remove("session").ok());
  EXPECT_FALSE(std::filesystem::exists(file)) << "no file is created to remove nothing";

  ASSERT_TRUE(store->set("other", "kept").ok());
  const auto before = read_text(file);
  ASSERT_TRUE(store->remove("session").ok());
  EXPECT_EQ(read_text(file), before);
}

TEST_F(PrivateFileStore, IsReadableByTheUserAloneWhateverTheUmask) {
  // With a mask of 0 the system trims nothing from the modes asked for, so the narrow modes below
  // come from the store itself. The guard also restores the mask when an ASSERT leaves the test
  // early.
  const open_umask wide_open;
  ASSERT_TRUE(store->set("session", "s").ok());
  EXPECT_EQ(mode_of(folder), 0700);
  EXPECT_EQ(mode_of(file), 0600);
  EXPECT_EQ(mode_of(folder / "secrets.json.lock"), 0600);

  // Widened later, by another program or a restored backup: narrowed again on the next use.
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
  // A read alone has to narrow the file; the folder is checked only after the next write.
  EXPECT_EQ(*store->get("session"), "s");
  EXPECT_EQ(mode_of(file), 0600);
  ASSERT_TRUE(store->set("session", "t").ok());
  EXPECT_EQ(mode_of(folder), 0700);
  EXPECT_EQ(mode_of(file), 0600);
}

TEST_F(PrivateFileStore, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(store->set("session", "old").ok());
  const auto old_text = read_text(file);
  // Opened before the second set, so this descriptor stays with the old file even after another
  // one takes its name. An in-place rewrite would show up in the read below.
  const int reader = ::open(file.c_str(), O_RDONLY);
  ASSERT_GE(reader, 0);

  ASSERT_TRUE(store->set("session", "new").ok());
  // A reader of the old file still sees it whole: the new one took its name, not its bytes.
  std::string seen(old_text.size() + 16, '\0');
  // The buffer is 16 bytes longer than the old text, so extra bytes would be noticed rather than
  // cut off.
  const auto got = ::read(reader, seen.data(), seen.size());
  ::close(reader);
  // A failed read returns -1, which would become a huge size if cast; it is treated as nothing
  // read, and the comparison then fails.
  seen.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  EXPECT_EQ(seen, old_text);
  EXPECT_EQ(*store->get("session"), "new");
  EXPECT_EQ(names_in(folder), (std::vector<std::string>{"secrets.json", "secrets.json.lock"}));
}

TEST_F(PrivateFileStore, ReadsADamagedFileAsEmptyWithAnError) {
  // Damage covers more than broken syntax: the wrong top-level type, a value that is not a string
  // even if the wanted key is fine, and 17 MiB of braces. The binary row gives its length because
  // it starts with a NUL byte.
  const std::string damaged[] = {
      "",
      "{not json",
      "[]",
      R"({"session":5})",
      R"({"session":"a","other":null})",
      std::string("\x00\xff\xfe", 3),
      std::string(17 << 20, '{'),
  };
  for (const auto& text : damaged) {
    std::filesystem::create_directories(folder);
    write_text(file, text);
    const auto found = store->get("session");
    ASSERT_FALSE(found.ok()) << text.substr(0, 20);
    EXPECT_EQ(found.failure().code, errc::corrupt_data);
    // Searching for an empty string succeeds at position 0, so the empty row would fail this check
    // for no reason.
    if (!text.empty()) {
      EXPECT_EQ(found.failure().message.find(text.substr(0, 20)), std::string::npos)
          << "the message never quotes the file";
    }

    ASSERT_TRUE(store->set("session", "fresh").ok());
    EXPECT_EQ(*store->get("session"), "fresh");
    // Nothing is salvaged from the damaged text: in the row that also holds "other", only the new
    // key remains.
    EXPECT_EQ(read_text(file), R"({"session":"fresh"})");
  }
}

TEST_F(PrivateFileStore, RemovingFromADamagedFileClearsIt) {
  std::filesystem::create_directories(folder);
  write_text(file, R"({"session":"a1", truncated)");
  // On a sound file, removing a missing key leaves the bytes alone. Here the text cannot be
  // parsed, so the whole file is replaced, and the readable token in it goes too.
  ASSERT_TRUE(store->remove("session").ok());
  EXPECT_EQ(read_text(file), "{}");
}

TEST_F(PrivateFileStore, RefusesAFileItDidNotMake) {
  temp_folder elsewhere;
  const auto target = elsewhere.path() / "target";
  // The target holds well-formed content, so the refusal must come from the link and not from the
  // data; hence the code is io and not corrupt_data.
  write_text(target, R"({"session":"theirs"})");
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink(target, file);

  const auto found = store->get("session");
  ASSERT_FALSE(found.ok());
  EXPECT_EQ(found.failure().code, errc::io);
  EXPECT_FALSE(store->set("session", "ours").ok());
  EXPECT_FALSE(store->remove("session").ok());
  EXPECT_EQ(read_text(target), R"({"session":"theirs"})") << "nothing written through the link";

  // This removes the link and not its target, making room for a directory under the same name,
  // which must be refused in the same way.
  std::filesystem::remove(file);
  std::filesystem::create_directory(file);
  EXPECT_EQ(store->get("session").failure().code, errc::io);
  EXPECT_EQ(store->set("session", "ours").failure().code, errc::io);
}

// Two running copies of the app, each with its own store on the file, changing different keys
// at once: every change survives.
TEST_F(PrivateFileStore, TwoWritersLoseNoChangeOfTheOther) {
  constexpr int changes = 40;
  // Each thread opens its own store, so they share only the file. If a set read and rewrote the
  // file without keeping the other out, it would write back a stale copy and drop the other's
  // newest key. A failed ASSERT ends only its own thread's loop.
  auto write_keys = [this](const std::string& prefix) {
    const auto own = make_private_file_store(file);
    for (int i = 0; i < changes; ++i) {
      ASSERT_TRUE(own->set(prefix + std::to_string(i), "v").ok());
    }
  };
  std::thread first(write_keys, "a");
  std::thread second(write_keys, "b");
  first.join();
  second.join();
  // Both threads have been joined, so all 80 keys, a0 to a39 and b0 to b39, must be there.
  for (const auto* prefix : {"a", "b"}) {
    for (int i = 0; i < changes; ++i) {
      EXPECT_EQ(*store->get(prefix + std::to_string(i)), "v") << prefix << i;
    }
  }
}

TEST_F(PrivateFileStore, RefusesTextThatIsNotUtf8) {
  // The bytes 0xFF and 0xFE never occur in UTF-8. The value is refused before anything is written,
  // so not even an empty file appears.
  const auto stored = store->set("session", std::string("\xff\xfe", 2));
  ASSERT_FALSE(stored.ok());
  EXPECT_EQ(stored.failure().code, errc::invalid_argument);
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace vantor::platform
