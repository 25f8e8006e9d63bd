/*
 * Judges by text alone whether a name, commit id, path or address may go to git, and derives an
 * owner/name pair or a masked copy from an address. Each check tries its tests in order and
 * returns the first problem as a fragment such as "is empty", which reads on from whatever names
 * the value. The empty test comes first because later tests call front() or back(), which need at
 * least one character.
 */
#include "git/rules.hpp"

#include <algorithm>
#include <cctype>
#include <regex>

namespace vantor::git {
namespace {

// The cast matters because isxdigit is undefined for negative values, which a plain char can hold.
bool is_hex(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Bytes from 0x80 up pass, so UTF-8 text outside ASCII is not taken for control characters.
bool has_control(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

}  // namespace

std::optional<std::string> ref_name_problem(std::string_view name) {
  if (name.empty()) {
    return "is empty";
  }
  if (name.size() > 255) {
    return "is longer than 255 characters";
  }
  if (name.front() == '-') {
    return "must not start with \"-\"";
  }
  if (has_control(name) || name.find_first_of(" ~^:?*[\\") != std::string_view::npos) {
    return "contains a character git does not allow in a name";
  }
  // Git reads a lone "@" as HEAD, and "@{" opens its reflog and upstream syntax.
  if (name == "@" || name.find("@{") != std::string_view::npos) {
    return "is not a valid branch name";
  }
  if (name.find("..") != std::string_view::npos || name.find("//") != std::string_view::npos ||
      name.front() == '/' || name.back() == '/' || name.back() == '.') {
    return "is not a valid branch name";
  }
  // Tests each part between slashes, since git applies these two rules per part: "topic/x.lock"
  // splits into "topic" and "x.lock" and is refused. For the last part find gives npos, min turns
  // that into the size, and start then passes the size and ends the loop.
  std::size_t start = 0;
  while (start <= name.size()) {
    const auto end = std::min(name.find('/', start), name.size());
    const auto part = name.substr(start, end - start);
    if (part.starts_with('.') || part.ends_with(".lock")) {
      return "is not a valid branch name";
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> remote_name_problem(std::string_view name) {
  if (name.empty()) {
    return "is empty";
  }
  if (name.size() > 100) {
    return "is longer than 100 characters";
  }
  if (name.front() == '-' || name.front() == '.') {
    return "must not start with \"-\" or \".\"";
  }
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_' || c == '-';
  });
  // A remote's name becomes part of its tracking refs, so the ref rules on ".." and ".lock" hold
  // here too.
  if (!plain || name.find("..") != std::string_view::npos || name.ends_with(".lock")) {
    return "is not a valid remote name";
  }
  return std::nullopt;
}

std::optional<std::string> sha_problem(std::string_view sha) {
  if (sha.size() < 4 || sha.size() > 64 || !std::all_of(sha.begin(), sha.end(), is_hex)) {
    return "is not a commit id";
  }
  return std::nullopt;
}

std::optional<std::string> relative_path_problem(std::string_view path) {
  if (path.empty()) {
    return "is empty";
  }
  if (path.size() > 4096) {
    return "is too long";
  }
  if (has_control(path)) {
    return "contains a control character";
  }
  // Refusing every backslash leaves "/" as the only separator the walk below has to split on.
  if (path.front() == '/' || path.find('\\') != std::string_view::npos) {
    return "must be relative to the working copy";
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto end = std::min(path.find('/', start), path.size());
    const auto part = path.substr(start, end - start);
    // The part is refused wherever it stands, so "a/../b" fails although it would resolve to "b".
    if (part == "..") {
      return "leaves the working copy";
    }
    std::string lower(part);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Compared in lower case because ".GIT" opens the same folder on a case-insensitive disk. The
    // whole part must match, so ".gitignore" passes.
    if (lower == ".git") {
      return "is inside the repository's own folder";
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> clone_url_problem(std::string_view url) {
  if (url.empty()) {
    return "is empty";
  }
  if (url.size() > 2048) {
    return "is too long";
  }
  if (has_control(url) || url.find_first_of(" \\") != std::string_view::npos) {
    return "contains a space, a backslash or a control character";
  }
  if (url.front() == '-') {
    return "must not start with \"-\"";
  }
  if (url.find("::") != std::string_view::npos) {
    return "names a transport helper, which is not allowed";
  }
  if (url.front() == '/' || (url.starts_with("file:///") && url.size() > 8)) {
    return std::nullopt;
  }
  // Static, so the pattern is compiled on first use only. The class before the path leaves out
  // "/", so a match has a non-empty host part, a slash and at least one character after it.
  static const std::regex remote_url(R"(^(https|ssh|git)://[A-Za-z0-9._~%!$&'()*+,;=:@\[\]-]+/.+$)",
                                     std::regex::ECMAScript);
  static const std::regex scp_like(R"(^([A-Za-z0-9._-]+@)?[A-Za-z0-9][A-Za-z0-9.-]*:[^/].*$)",
                                   std::regex::ECMAScript);
  const std::string text(url);
  if (std::regex_match(text, remote_url)) {
    const auto host = text.substr(text.find("://") + 3);
    const auto at = host.find('@');
    const auto slash = host.find('/');
    const auto host_start = (at != std::string::npos && at < slash) ? at + 1 : 0;
    if (host[host_start] == '-') {
      return "names a host starting with \"-\"";
    }
    return std::nullopt;
  }
  if (text.find("://") == std::string::npos && std::regex_match(text, scp_like)) {
    return std::nullopt;
  }
  // Only picks the wording, as plain http is refused either way.
  if (url.starts_with("http://")) {
    return "uses plain http, which would send credentials unencrypted; use https";
  }
  return "must be an https, ssh or git address, or a folder on this machine";
}

std::string full_name_of(std::string_view url) {
  std::string text(url);
  while (!text.empty() && text.back() == '/') {
    text.pop_back();
  }
  if (text.ends_with(".git")) {
    text.resize(text.size() - 4);
  }
  const auto last = text.find_last_of("/:");
  // Also keeps last - 1 from wrapping when the only separator is the first character.
  if (last == std::string::npos || last == 0) {
    return {};
  }
  const auto before = text.find_last_of("/:", last - 1);
  if (before == std::string::npos) {
    return {};
  }
  const auto owner = text.substr(before + 1, last - before - 1);
  const auto name = text.substr(last + 1);
  if (owner.empty() || name.empty() || owner.find('@') != std::string::npos) {
    return {};
  }
  return owner + "/" + name;
}

std::string without_credentials(std::string_view text) {
  static const std::regex credentials(R"(([A-Za-z][A-Za-z0-9+.-]*://)[^/@\s]+@)");
  return std::regex_replace(std::string(text), credentials, "$1***@");
}

}  // namespace vantor::git
