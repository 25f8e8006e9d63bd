/*
 * Collects the Linux values for the host's system facts and finds the user's folders through GLib.
 * The family and line ending are fixed, while version and architecture come from the kernel.
 */
#include "platform/facts.hpp"

#include <algorithm>
#include <sys/utsname.h>

#include <glib.h>

namespace vantor::platform {
namespace {

// "en_US.UTF-8" → "en-US"; "C" and "POSIX" → "en-US".
std::string bcp47_locale() {
  // GLib lists the languages by preference, so the first entry is the one wanted.
  const gchar* const* names = g_get_language_names();
  std::string name = names != nullptr && names[0] != nullptr ? names[0] : "C";
  // Cuts the encoding and modifier: "sr_RS@latin" becomes "sr_RS", then "sr-RS". With neither
  // present, the whole name is kept.
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") {
    return "en-US";
  }
  std::replace(name.begin(), name.end(), '_', '-');
  return name;
}

}  // namespace

os_facts read_os_facts() {
  os_facts facts{"linux", "linux", "unix", "", "", "", "\n", bcp47_locale()};
  utsname system{};
  // If uname fails, version and arch stay empty and the other facts are still returned.
  if (uname(&system) == 0) {
    facts.version = system.release;
    facts.arch = system.machine;
  }
  return facts;
}

// $XDG_DATA_HOME/{app id}, else ~/.local/share/{app id}: the engine keeps its data there too.
std::filesystem::path app_data_folder(std::string_view app_id) {
  return std::filesystem::path(g_get_user_data_dir()) / app_id;
}

std::filesystem::path downloads_folder() {
  // Null when the user has no download folder configured.
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  return folder != nullptr ? folder : g_get_home_dir();
}

}  // namespace vantor::platform
