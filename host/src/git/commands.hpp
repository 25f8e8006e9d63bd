/*
 * Declares a set of git operations as free functions that share one shape: a request struct and a
 * command_context go in, a JSON result or an error comes out. Each request struct describes itself
 * through a static fields() table that pairs a wire name with a member, which gives JSON parsing a
 * way to fill it without code per command. run_command joins the two halves: it turns JSON into
 * the request type the chosen function expects, then calls that function. C++ callers can skip the
 * JSON and pass a filled request directly. Nothing here keeps state between calls; cancellation
 * and progress travel in the context.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/result.hpp"
#include "git/request.hpp"

// The local git commands the page calls by bare name, each named as on the wire without its
// "git_" prefix. Each takes its typed request and returns its record, or an error whose page
// code names what went wrong. They block until git has finished, so they run on a thread of
// their own.
namespace vantor::git {

// Both members are optional: a default context has a null cancel and an empty progress, so code
// using them has to test each first, since calling an empty std::function throws
// std::bad_function_call. The flag is borrowed, not owned, and must outlive the command. It is
// atomic because the command blocks its own thread, so the flag has to be set from another one.
struct command_context {
  // Set when the host is closing: a running git is stopped.
  const std::atomic<bool>* cancel = nullptr;
  // Receives { operation, progress, message } while a clone runs.
  std::function<void(const nlohmann::json& progress)> progress;
};

// Most commands name only the working copy.
struct path_request {
  std::string path;
  // Static and constexpr, so the table can be read from the type alone, before a request exists.
  // The string is the name on the wire and the member pointer says where the value goes: renaming
  // the member leaves the protocol alone, while changing the string changes what callers must
  // send. A member missing from the tuple is not described to the parser. The other requests
  // follow the same pattern.
  static constexpr auto fields() { return std::tuple{field_named("path", &path_request::path)}; }
};

struct log_request {
  std::string path;
  std::optional<std::string> branch;
  // Signed, so the type itself admits zero and negative values as well as an absent limit.
  std::optional<std::int64_t> limit;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &log_request::path),
                      field_named("branch", &log_request::branch),
                      field_named("limit", &log_request::limit)};
  }
};

// Both members are strings, so swapping them in a positional initializer still compiles.
struct diff_request {
  std::string path;
  std::string sha;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &diff_request::path),
                      field_named("sha", &diff_request::sha)};
  }
};

struct diff_file_request {
  std::string path;
  std::string file;
  bool staged = false;
  // Separate from staged: the type allows a sha together with either value of the flag.
  std::optional<std::string> sha;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &diff_file_request::path),
                      field_named("file", &diff_file_request::file),
                      field_named("staged", &diff_file_request::staged),
                      field_named("sha", &diff_file_request::sha)};
  }
};

// Shared by stage and unstage, so a field added here reaches both commands.
struct files_request {
  std::string path;
  file_list files;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &files_request::path),
                      field_named("files", &files_request::files)};
  }
};

struct reset_request {
  std::string path;
  file_list files;
  // Plain text with no default value: the type does not restrict it to a set of modes.
  std::string mode;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &reset_request::path),
                      field_named("files", &reset_request::files),
                      field_named("mode", &reset_request::mode)};
  }
};

struct commit_request {
  std::string path;
  // Optional, so a commit with no message given stays distinct from one whose message is an empty
  // string, which matters next to amend.
  std::optional<std::string> message;
  bool amend = false;
  bool signoff = false;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &commit_request::path),
                      field_named("message", &commit_request::message),
                      field_named("amend", &commit_request::amend),
                      field_named("signoff", &commit_request::signoff)};
  }
};

// Shared by fetch and pull. An absent remote or branch reaches the command as nullopt, not as an
// empty string.
struct remote_request {
  std::string path;
  std::optional<std::string> remote;
  std::optional<std::string> branch;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &remote_request::path),
                      field_named("remote", &remote_request::remote),
                      field_named("branch", &remote_request::branch)};
  }
};

struct push_request {
  std::string path;
  std::optional<std::string> remote;
  std::optional<std::string> branch;
  // The two flags start false, so a request built in C++ asks for neither unless the caller sets
  // it.
  bool set_upstream = false;
  bool force = false;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &push_request::path),
                      field_named("remote", &push_request::remote),
                      field_named("branch", &push_request::branch),
                      field_named("set_upstream", &push_request::set_upstream),
                      field_named("force", &push_request::force)};
  }
};

struct stash_request {
  std::string path;
  std::optional<std::string> message;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &stash_request::path),
                      field_named("message", &stash_request::message)};
  }
};

struct checkout_request {
  std::string path;
  std::optional<std::string> branch;
  // An absent list and a list that is present but empty are different values here, so test the
  // optional before looking at its contents.
  std::optional<file_list> files;
  std::optional<std::string> side;
  // Three states, unlike the plain flags elsewhere: absent, false and true. Testing only the
  // optional would treat an explicit false as if it were true.
  std::optional<bool> stage;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &checkout_request::path),
                      field_named("branch", &checkout_request::branch),
                      field_named("files", &checkout_request::files),
                      field_named("side", &checkout_request::side),
                      field_named("stage", &checkout_request::stage)};
  }
};

struct create_branch_request {
  std::string path;
  std::string name;
  std::optional<std::string> from;
  bool checkout = false;
  static constexpr auto fields() {
    return std::tuple{field_named("path", &create_branch_request::path),
                      field_named("name", &create_branch_request::name),
                      field_named("from", &create_branch_request::from),
                      field_named("checkout", &create_branch_request::checkout)};
  }
};

// The one request without a path member: it names a source and a destination instead of an
// existing working copy.
struct clone_request {
  std::string url;
  std::string destination;
  static constexpr auto fields() {
    return std::tuple{field_named("url", &clone_request::url),
                      field_named("destination", &clone_request::destination)};
  }
};

using nlohmann::json;

// Every command keeps this exact signature apart from the request type, because run_command takes
// a pointer of that form. Overloading one of these names could leave the compiler unable to deduce
// the request type there.
result<json> status(const path_request& request, const command_context& context);
result<json> log(const log_request& request, const command_context& context);
result<json> diff(const diff_request& request, const command_context& context);
result<json> diff_file(const diff_file_request& request, const command_context& context);
result<json> stage(const files_request& request, const command_context& context);
result<json> unstage(const files_request& request, const command_context& context);
result<json> reset(const reset_request& request, const command_context& context);
result<json> commit(const commit_request& request, const command_context& context);
result<json> fetch(const remote_request& request, const command_context& context);
result<json> pull(const remote_request& request, const command_context& context);
result<json> push(const push_request& request, const command_context& context);
result<json> stash(const stash_request& request, const command_context& context);
result<json> stash_pop(const path_request& request, const command_context& context);
result<json> checkout(const checkout_request& request, const command_context& context);
result<json> create_branch(const create_branch_request& request, const command_context& context);
result<json> clone(const clone_request& request, const command_context& context);

// Reads the page's arguments into the command's request and runs it: what the bridge does,
// for callers that hold JSON.
template <class Request>
result<json> run_command(result<json> (*command)(const Request&, const command_context&),
                         const json& args, const command_context& context) {
  // Request is deduced from the command: passing diff makes it diff_request, so {"path": "/r",
  // "sha": "abc"} is read into those two strings before diff runs. If parsing fails, and_then
  // passes that error on and the command is never called. Capturing by reference is fine because
  // the lambda runs before this function returns; the parsed request lives only for that call, so
  // a command must not keep a reference to it.
  return parse_request<Request>(args).and_then(
      [&](const Request& request) { return command(request, context); });
}

}  // namespace vantor::git
