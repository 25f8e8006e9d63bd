#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Checks on what the page names in a git command. Each answers what is wrong, or nullopt when
// the value may be handed to git; none of them touches the disk.
namespace vantor::git {

// A branch or other reference name as git itself accepts it, never one that reads as an option.
std::optional<std::string> ref_name_problem(std::string_view name);

// A remote's name: letters, digits, ".", "_" and "-", not starting with "-" or ".".
std::optional<std::string> remote_name_problem(std::string_view name);

// A full or abbreviated object name: 4 to 64 hexadecimal digits.
std::optional<std::string> sha_problem(std::string_view sha);

// A path relative to the working copy's top folder that stays inside it and out of ".git".
std::optional<std::string> relative_path_problem(std::string_view path);

// Where a clone may come from: https, ssh, git, a user@host:path address, or a folder on this
// machine (an absolute path or a file:/// URL). Plain http and transport helpers ("ext::") are
// refused.
std::optional<std::string> clone_url_problem(std::string_view url);

// "owner/name" of a clone address, or empty when it has fewer than two path parts.
std::string full_name_of(std::string_view url);

// The text with the user part of any "scheme://user:secret@" address masked; a token may
// stand in either half.
std::string without_credentials(std::string_view text);

}  // namespace vantor::git
