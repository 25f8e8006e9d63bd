/*
 * Carries out the page's git commands by running the git program and turning its output into JSON.
 * Apart from clone, a command first opens the working copy, then checks the names and files the
 * page gave, builds an argument list and hands it to run_in, which adds the fixed settings and
 * turns an unexpected exit code into an error with a page code. Failures leave early through
 * VANTOR_TRY and VANTOR_CHECK. Nothing is remembered between commands, so the folder and the
 * repository's state are read again for each one.
 */
#include "git/commands.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "git/parse.hpp"
#include "git/process.hpp"
#include "git/rules.hpp"

namespace vantor::git {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

// The default of call_options. Commands that talk to a remote name one of the longer limits
// themselves: ten minutes for fetch, pull and push, thirty for clone.
constexpr auto local_time_limit = 120s;
constexpr auto network_time_limit = 600s;
constexpr auto clone_time_limit = 1800s;
// log asks git for one commit more than its limit, so a single call lists at most 5001.
constexpr std::size_t max_log_limit = 5000;

// The errc is the same for all of these errors; the page tells them apart by `code`.
error coded(std::string code, std::string message) {
  return error{errc::internal, std::move(message), std::move(code)};
}

using setting = std::pair<std::string, std::string>;
using settings = std::vector<setting>;

// Settings that hold whatever the user's or the repository's configuration says: which
// transports may be used, output git must not colour or quote, and no program that a
// repository's own configuration names runs while its state is read. Hooks, credential helpers
// and ssh settings stay as configured: a developer's own repositories rely on them.
settings fixed_settings() {
  return {
      {"core.quotePath", "false"},
      {"color.ui", "false"},
      {"protocol.allow", "never"},
      {"protocol.https.allow", "always"},
      {"protocol.http.allow", "always"},
      {"protocol.ssh.allow", "always"},
      {"protocol.git.allow", "always"},
      // Addresses the user gives; never one that a submodule names.
      {"protocol.file.allow", "user"},
      // The monitor is a program, run through a shell on every look at the working tree.
      {"core.fsmonitor", "false"},
      // A bare repository kept as ordinary files inside a working copy is never entered.
      {"safe.bareRepository", "explicit"},
      // Output goes to a pipe, where git starts no pager; this holds should that change.
      {"core.pager", "cat"},
      // Checking signatures runs the configured signing program.
      {"log.showSignature", "false"},
  };
}

// Diffs as text from git itself: no external diff program, no text conversion command.
constexpr std::array<const char*, 2> own_diff{"--no-ext-diff", "--no-textconv"};

// git runs in `top`, and the page's file names are relative to it. `git_dir` is asked of git and
// not derived, because in a linked worktree it is not the ".git" entry under `top`.
struct working_copy {
  std::string top;
  fs::path git_dir;
};

// How one git call differs from the usual. An exit code missing from `expected_exits` becomes an
// error, so a call whose code 1 is an answer and not a failure has to list it.
struct call_options {
  std::chrono::milliseconds timeout = local_time_limit;
  std::vector<int> expected_exits = {0};
  std::function<void(std::string_view)> on_error_line = {};
  settings extra_settings = {};
};

// Builds "git [--literal-pathspecs] -C folder args...": git's own options must stand before the
// subcommand, which is the first of `args`. If git could not be run, that failure passes through
// as it is. If it ran and ended with an unexpected code, classify_failure picks the page code and
// message from what git printed. With `expected_exits` of {0, 1}, the caller gets the output for
// both codes and has to tell them apart itself.
result<run_output> run_in(const std::string& folder, std::vector<std::string> args,
                          const command_context& context, const call_options& options = {}) {
  std::vector<std::string> argv;
  if (std::find(args.begin(), args.end(), "--") != args.end()) {
    // Paths the page names are files, never patterns or pathspec magic. Only where paths are
    // given: stash, for one, relies on magic of its own.
    argv.emplace_back("--literal-pathspecs");
  }
  argv.emplace_back("-C");
  argv.push_back(folder);
  argv.insert(argv.end(), std::make_move_iterator(args.begin()),
              std::make_move_iterator(args.end()));
  auto all_settings = fixed_settings();
  all_settings.insert(all_settings.end(), options.extra_settings.begin(),
                      options.extra_settings.end());
  auto ran = run_git(argv, {.timeout = options.timeout,
                            .cancel = context.cancel,
                            .on_error_line = options.on_error_line,
                            .settings = std::move(all_settings)});
  if (!ran) {
    return ran.failure();
  }
  if (std::find(options.expected_exits.begin(), options.expected_exits.end(), ran->exit_code) ==
      options.expected_exits.end()) {
    auto why = classify_failure(ran->err, ran->out);
    return coded(std::move(why.code), std::move(why.message));
  }
  return ran;
}

result<run_output> run_in(const working_copy& copy, std::vector<std::string> args,
                          const command_context& context, const call_options& options = {}) {
  return run_in(copy.top, std::move(args), context, options);
}

std::string trimmed(std::string text) {
  // For blank text the search gives npos, and npos + 1 wraps to 0, so everything is erased.
  text.erase(text.find_last_not_of(" \n\r\t") + 1);
  text.erase(0, std::min(text.find_first_not_of(" \n\r\t"), text.size()));
  return text;
}

// The working copy named by `path`: an existing folder inside a git working tree. Every later
// git call runs at its top folder.
result<working_copy> open_working_copy(const std::string& path, const command_context& context) {
  if (path.empty()) {
    return bad_argument("Give the working copy's folder.");
  }
  const fs::path folder(path);
  std::error_code failed;
  // A relative folder is refused because its meaning would depend on the host's own current
  // directory.
  if (!folder.is_absolute() || !fs::is_directory(folder, failed)) {
    return coded("GIT_NOT_A_REPOSITORY", "No folder at " + folder.string() + ".");
  }
  const auto resolved = fs::canonical(folder, failed);
  if (failed) {
    return coded("GIT_NOT_A_REPOSITORY", "No folder at " + folder.string() + ".");
  }
  auto found =
      run_in(resolved.string(), {"rev-parse", "--show-toplevel", "--absolute-git-dir"}, context);
  if (!found) {
    // These three tell of the run and not of the folder, so the page gets them unchanged. Other
    // failures of rev-parse are answered as a folder without a working copy.
    if (found.failure().page_code == "GIT_TIMEOUT" ||
        found.failure().page_code == "GIT_CANCELLED" ||
        found.failure().page_code == "GIT_UNAVAILABLE") {
      return found.failure();
    }
    return coded("GIT_NOT_A_REPOSITORY", "No git working copy at " + folder.string() + ".");
  }
  const auto& out = found->out;
  // git answers on two lines in the order of the options: the top folder, then the git directory.
  // The first is cut at the newline and not trimmed, so a folder name that ends in a space
  // survives.
  const auto newline = out.find('\n');
  if (newline == std::string::npos) {
    return coded("GIT_NOT_A_REPOSITORY", "No git working copy at " + folder.string() + ".");
  }
  return working_copy{out.substr(0, newline), fs::path(trimmed(out.substr(newline + 1)))};
}

// A name the page gives (branch, remote, commit), checked before it reaches git's argv.
result<std::string> checked_name(std::string_view key, std::string text,
                                 std::optional<std::string> (*problem)(std::string_view)) {
  if (text.empty()) {
    return bad_argument("`" + std::string(key) + "` is empty.");
  }
  // `problem` returns the rest of a sentence that begins with the key, or nothing when the name
  // passes.
  if (auto wrong = problem(text)) {
    return bad_argument("`" + std::string(key) + "` " + *wrong + ".");
  }
  return text;
}

// A file of the working copy: relative, inside it once symbolic links of its folders are
// followed, and never in ".git".
result<std::string> file_in(const working_copy& copy, std::string_view file) {
  if (auto wrong = relative_path_problem(file)) {
    return bad_argument("The file \"" + std::string(file) + "\" " + *wrong + ".");
  }
  std::error_code failed;
  const fs::path top(copy.top);
  // Resolves links in the part of the path that exists, so a file can be named after its folder
  // was deleted. The last component is left out: a file that is itself a link is an entry of the
  // working copy. With the top at /w, "a/b.txt" gives "a" for `inside` and "b.txt" gives "."; if a
  // links to /etc, the result is "../etc" and the file is refused.
  const auto folder = fs::weakly_canonical(top / fs::path(file).parent_path(), failed);
  const auto inside = folder.lexically_relative(top);
  if (failed || inside.empty() || *inside.begin() == "..") {
    return bad_argument("The file \"" + std::string(file) + "\" leaves the working copy.");
  }
  return std::string(file);
}

// Stops at the first refused name. The commands call this before they change anything, so one bad
// name leaves all the files as they were.
result<std::vector<std::string>> files_in(const working_copy& copy, const file_list& files) {
  std::vector<std::string> checked;
  for (const auto& name : files) {
    VANTOR_TRY(file, file_in(copy, name));
    checked.push_back(std::move(file));
  }
  return checked;
}

// The "--" ends git's options, so a file called "-f" stays a file. It is also what makes run_in
// add --literal-pathspecs, so file lists should be passed through here.
std::vector<std::string> with_files(std::vector<std::string> args,
                                    const std::vector<std::string>& files) {
  args.emplace_back("--");
  args.insert(args.end(), files.begin(), files.end());
  return args;
}

// git keeps these entries in its directory while an operation waits to be finished. The order
// matters: a rebase that stopped on a conflict can have one of the HEAD files below as well, and
// must still be reported as a rebase.
const char* operation_of(const fs::path& git_dir) {
  std::error_code ignored;
  if (fs::exists(git_dir / "rebase-merge", ignored) ||
      fs::exists(git_dir / "rebase-apply", ignored)) {
    return "rebase";
  }
  if (fs::exists(git_dir / "MERGE_HEAD", ignored)) {
    return "merge";
  }
  if (fs::exists(git_dir / "CHERRY_PICK_HEAD", ignored)) {
    return "cherry_pick";
  }
  if (fs::exists(git_dir / "REVERT_HEAD", ignored)) {
    return "revert";
  }
  return "none";
}

std::size_t markers_in(const fs::path& file) {
  std::error_code failed;
  // A link is not followed: what it points at is not the conflicted file.
  if (!fs::is_regular_file(fs::symlink_status(file, failed))) {
    return 0;
  }
  // At most 16 MiB are read, so markers beyond that are not counted. When file_size fails it
  // returns the largest number, which the minimum hides; `failed` is therefore tested before the
  // buffer is allocated.
  const auto size = std::min<std::uintmax_t>(fs::file_size(file, failed), 16U << 20U);
  if (failed) {
    return 0;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // The file may have shrunk since its size was taken, so only the bytes that arrived are kept.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return count_conflict_markers(text);
}

// Comparing the working tree with the index passes changed files through the clean filter of
// their attributes. Drivers that the repository's own configuration defines (its config file,
// what that includes, its worktree config) are switched off for reading; the user's own ones
// (git-lfs in the global configuration, say) keep working.
result<settings> without_repository_filters(const working_copy& copy,
                                            const command_context& context) {
  // git config exits with 1 when no key matches, which here means that there is nothing to switch
  // off.
  VANTOR_TRY(listed, run_in(copy,
                            {"config", "-z", "--show-scope", "--includes", "--name-only",
                             "--get-regexp", R"(^filter\..*\.(clean|smudge|process)$)"},
                            context, {.expected_exits = {0, 1}}));
  settings off;
  std::vector<std::string> seen;
  const std::string_view text = listed.out;
  std::size_t at = 0;
  // The output repeats a scope and a key, each ended by a NUL: "local", "filter.x.clean" gives the
  // driver "filter.x".
  while (at < text.size()) {
    const auto scope_end = text.find('\0', at);
    // If the scope has no end, scope_end + 1 wraps to 0 and this search is harmless; the test
    // below then ends the loop.
    const auto key_end = text.find('\0', scope_end + 1);
    if (scope_end == std::string_view::npos || key_end == std::string_view::npos) {
      break;
    }
    const auto scope = text.substr(at, scope_end - at);
    const auto key = text.substr(scope_end + 1, key_end - scope_end - 1);
    at = key_end + 1;
    // The last dot, because a driver's name may contain dots itself: "filter.a.b.clean" belongs to
    // "filter.a.b".
    const auto last_dot = key.rfind('.');
    const auto driver = std::string(key.substr(0, last_dot));  // "filter.<name>"
    // A driver is listed once per key it sets, and `seen` keeps it to one group of overrides. One
    // that the repository defines is switched off whole, even if the user's configuration has a
    // driver of the same name.
    if ((scope != "local" && scope != "worktree") ||
        std::find(seen.begin(), seen.end(), driver) != seen.end()) {
      continue;
    }
    seen.push_back(driver);
    for (const auto* part : {".clean", ".smudge", ".process"}) {
      // git treats an empty filter command as no filter.
      off.emplace_back(std::string(driver).append(part), "");
    }
    // Else git refuses to go on without the filter.
    off.emplace_back(std::string(driver).append(".required"), "false");
  }
  return off;
}

json ok() {
  return {{"ok", true}};
}

// False before the first commit, when HEAD names a branch that does not exist yet, and also when
// git could not be run.
bool has_head(const working_copy& copy, const command_context& context) {
  return run_in(copy, {"rev-parse", "-q", "--verify", "HEAD"}, context).ok();
}

// Commits to push and to pull against the upstream; zero without one.
std::pair<std::uint64_t, std::uint64_t> ahead_behind(const working_copy& copy,
                                                     const command_context& context) {
  // The left number counts commits that only HEAD has, the right one those that only the upstream
  // has: "2 5" means two to push and five to pull.
  auto counted =
      run_in(copy, {"rev-list", "--left-right", "--count", "HEAD...@{upstream}"}, context);
  if (!counted) {
    return {0, 0};
  }
  std::uint64_t ahead = 0;
  std::uint64_t behind = 0;
  if (std::sscanf(counted->out.c_str(), "%lu %lu", &ahead, &behind) != 2) {  // NOLINT
    return {0, 0};
  }
  return {ahead, behind};
}

result<std::string> current_branch(const working_copy& copy, const command_context& context) {
  // Fails when HEAD holds a commit instead of a branch. It reads only the name, so it also works
  // on a branch without commits.
  auto head = run_in(copy, {"symbolic-ref", "-q", "--short", "HEAD"}, context);
  if (!head || trimmed(head->out).empty()) {
    return coded("GIT_DETACHED", "No branch is checked out; check out a branch first.");
  }
  return trimmed(head->out);
}

// Called after the transfer, so the counts reflect it. They come from the refs stored locally and
// need no further connection.
json sync_result(const working_copy& copy, const command_context& context, std::string message) {
  const auto [ahead, behind] = ahead_behind(copy, context);
  return {{"ahead", ahead}, {"behind", behind}, {"message", std::move(message)}};
}

// The branch the page names, else the one checked out.
result<std::string> branch_or_current(const std::optional<std::string>& branch,
                                      const working_copy& copy, const command_context& context) {
  return branch ? checked_name("branch", *branch, &ref_name_problem)
                : current_branch(copy, context);
}

}  // namespace

// Builds the record in layers: parse_status gives the file lists, two numstat runs add line counts
// to the staged and unstaged ones, and each conflicted file is then examined on disk. The counts
// are an extra: if a numstat run fails, the status is still returned without them. The status
// itself must succeed.
result<json> status(const path_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  VANTOR_TRY(no_filters, without_repository_filters(copy, context));
  const call_options reading{.extra_settings = no_filters};
  VANTOR_TRY(listed, run_in(copy,
                            {"status", "--porcelain=v2", "--branch", "--show-stash", "-z",
                             "--untracked-files=all"},
                            context, reading));
  json record = parse_status(listed.out);
  record["repository_path"] = copy.top;
  record["operation"] = operation_of(copy.git_dir);
  if (auto counts =
          run_in(copy, {"diff", own_diff[0], own_diff[1], "--cached", "--numstat", "-z", "-M"},
                 context, reading)) {
    apply_numstat(record["staged"], counts->out);
  }
  if (auto counts =
          run_in(copy, {"diff", own_diff[0], own_diff[1], "--numstat", "-z"}, context, reading)) {
    apply_numstat(record["unstaged"], counts->out);
  }
  for (auto& conflict : record["conflicted"]) {
    const auto markers = markers_in(fs::path(copy.top) / conflict["path"].get<std::string>());
    const auto kind = conflict["kind"].get<std::string>();
    conflict["markers"] = markers;
    // A side that deleted the file leaves no markers, so their absence says something only for
    // these two kinds, where both sides have content. Other conflicts stay unresolved here even
    // with zero markers.
    conflict["resolved"] = markers == 0 && (kind == "both_modified" || kind == "both_added");
  }
  return record;
}

result<json> log(const log_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  std::optional<std::string> branch;
  if (request.branch) {
    VANTOR_TRY(named, checked_name("branch", *request.branch, &ref_name_problem));
    branch = std::move(named);
  }
  if (request.limit && *request.limit < 1) {
    return bad_argument("`limit` must be a whole number of at least 1.");
  }
  // No limit means 300, and a request for 20000 is cut to 5000. Values below 1 were refused above.
  const auto limit = std::min<std::int64_t>(request.limit.value_or(300), max_log_limit);
  // git log fails without a commit, so a new repository is answered with an empty list. When a
  // branch is named, the question is left to git.
  if (!branch && !has_head(copy, context)) {
    return json{{"commits", json::array()}, {"has_more", false}};  // no commit yet
  }
  // Asks for one commit beyond the limit: by default git is asked for 301 while parse_log is told
  // 300.
  std::vector<std::string> command{"log", "-z", "--format=" + std::string(log_format),
                                   "--max-count=" + std::to_string(limit + 1)};
  if (branch) {
    command.emplace_back("--end-of-options");
    command.push_back(*branch);
  }
  // Marks what stands before it as a revision, so a branch that shares its name with a file is not
  // ambiguous.
  command.emplace_back("--");
  VANTOR_TRY(listed, run_in(copy, std::move(command), context));
  return parse_log(listed.out, static_cast<std::size_t>(limit));
}

// Compares a commit with its first parent. The log call comes first because it turns the page's
// sha, which may be shortened, into the full id and the parents. The same comparison then runs
// twice, once for names and kinds of change and once for line counts, and apply_numstat joins the
// counts to the files.
result<json> diff(const diff_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  VANTOR_TRY(sha, checked_name("sha", request.sha, &sha_problem));
  VANTOR_TRY(shown, run_in(copy,
                           {"log", "-1", "-z", "--format=" + std::string(log_format),
                            "--end-of-options", sha, "--"},
                           context));
  auto one = parse_log(shown.out, 1);
  if (one["commits"].empty()) {
    return coded("GIT_NOT_FOUND", "No commit " + sha + " in this working copy.");
  }
  json commit = one["commits"][0];
  const auto full = commit["sha"].get<std::string>();
  std::vector<std::string> range;
  // A first commit has no parent to compare with; diff-tree with --root shows all its files as
  // added.
  if (commit["parents"].empty()) {
    range = {"diff-tree",      own_diff[0], own_diff[1], "--root", "-r",
             "--no-commit-id", "-z",        "-M",        full};
  } else {
    range = {"diff", own_diff[0], own_diff[1], "-z", "-M", commit["parents"][0].get<std::string>(),
             full};
  }
  // Puts the output format right after the subcommand: {"diff", ...} becomes {"diff", "--numstat",
  // ...}. It works on a copy, so `range` serves both runs.
  auto with = [&](const char* format) {
    auto command = range;
    command.insert(command.begin() + 1, format);
    command.emplace_back("--");
    return command;
  };
  VANTOR_TRY(names, run_in(copy, with("--name-status"), context));
  VANTOR_TRY(counts, run_in(copy, with("--numstat"), context));
  json files = parse_name_status(names.out);
  apply_numstat(files, counts.out);
  std::uint64_t additions = 0;
  std::uint64_t deletions = 0;
  for (const auto& file : files) {
    additions += file["additions"].get<std::uint64_t>();
    deletions += file["deletions"].get<std::uint64_t>();
  }
  return json{
      {"commit", commit}, {"files", files}, {"additions", additions}, {"deletions", deletions}};
}

// Picks the comparison from the request. With a sha it is the commit against its first parent, or
// against nothing for a first commit; with `staged` it is the index against HEAD; otherwise it is
// the working tree against the index, or against /dev/null for a file the index does not have. A
// sha takes precedence over `staged`.
result<json> diff_file(const diff_file_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  VANTOR_TRY(file, file_in(copy, request.file));
  VANTOR_TRY(no_filters, without_repository_filters(copy, context));
  const std::vector<std::string> plain{"--no-color", own_diff[0], own_diff[1], "-M"};
  std::vector<std::string> command;
  std::vector<int> exits{0};
  if (request.sha) {
    VANTOR_TRY(sha, checked_name("sha", *request.sha, &sha_problem));
    VANTOR_TRY(parents,
               run_in(copy, {"log", "-1", "--format=%P", "--end-of-options", sha, "--"}, context));
    // %P prints the parents with spaces between them: "a1 b2" gives "a1". A single parent has no
    // space, so the search gives npos and substr keeps the whole text; a first commit gives an
    // empty one.
    const auto first = trimmed(parents.out).substr(0, trimmed(parents.out).find(' '));
    if (first.empty()) {
      command = {"diff-tree", "-p", "--root", "--no-commit-id"};
      command.insert(command.end(), plain.begin(), plain.end());
      command.push_back(sha);
    } else {
      command = {"diff"};
      command.insert(command.end(), plain.begin(), plain.end());
      command.push_back(first);
      command.push_back(sha);
    }
    command.emplace_back("--");
    command.push_back(file);
  } else if (request.staged) {
    command = {"diff", "--cached"};
    command.insert(command.end(), plain.begin(), plain.end());
    command.emplace_back("--");
    command.push_back(file);
  } else {
    // Empty output means that the index does not have the file.
    VANTOR_TRY(tracked, run_in(copy, {"ls-files", "-z", "--", file}, context));
    std::error_code ignored;
    const auto kind = fs::symlink_status(fs::path(copy.top) / file, ignored).type();
    // The entry itself is examined and not its target, so a dangling link counts as well. A folder
    // or a missing file goes to the ordinary diff below.
    if (tracked.out.empty() && (kind == fs::file_type::regular || kind == fs::file_type::symlink)) {
      // Not in the index: the whole file is new. A link shows where it points, never what.
      command = {"diff", "--no-index"};
      command.insert(command.end(), plain.begin(), plain.end());
      command.insert(command.end(), {"--", "/dev/null", file});
      // With --no-index, exit code 1 means that the two sides differ, which is the expected answer
      // for a new file.
      exits = {0, 1};
    } else {
      command = {"diff"};
      command.insert(command.end(), plain.begin(), plain.end());
      command.emplace_back("--");
      command.push_back(file);
    }
  }
  VANTOR_TRY(ran, run_in(copy, std::move(command), context,
                         {.expected_exits = exits, .extra_settings = no_filters}));
  return parse_file_diff(ran.out, file, ran.truncated);
}

result<json> stage(const files_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  VANTOR_TRY(files, files_in(copy, request.files));
  // Given a path, git add also records that a tracked file was deleted, so a removal is staged in
  // the same way.
  VANTOR_CHECK(run_in(copy, with_files({"add"}, files), context));
  return ok();
}

// Both forms below change the index only; the files in the working tree stay as they are.
result<json> unstage(const files_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  VANTOR_TRY(files, files_in(copy, request.files));
  // Before the first commit there is no HEAD to reset to: the files leave the index.
  VANTOR_CHECK(has_head(copy, context)
                   ? run_in(copy, with_files({"reset", "-q"}, files), context)
                   : run_in(copy, with_files({"rm", "--cached", "-q", "-r"}, files), context));
  return ok();
}

// Throws away changes in the working tree: tracked files are copied back from the index by
// checkout, untracked ones are deleted by clean. The split is needed because checkout fails on a
// path the index does not know, and clean leaves tracked files alone. Changes already staged
// survive, since the index is the source.
result<json> reset(const reset_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  if (request.mode != "discard") {
    return bad_argument("`mode` must be \"discard\".");
  }
  VANTOR_TRY(files, files_in(copy, request.files));
  VANTOR_TRY(listed, run_in(copy, with_files({"ls-files", "-z"}, files), context));
  std::vector<std::string> tracked;
  std::vector<std::string> untracked;
  for (const auto& file : files) {
    // Names in the list end with a NUL. Including the NULs on both sides keeps "b.txt" from
    // matching the end of "ab.txt"; the first name has no NUL before it, so it is recognised by
    // its position 0.
    const bool known = listed.out.find(file + '\0') == 0 ||
                       listed.out.find('\0' + file + '\0') != std::string::npos;
    (known ? tracked : untracked).push_back(file);
  }
  if (!tracked.empty()) {
    VANTOR_CHECK(run_in(copy, with_files({"checkout", "-q"}, tracked), context));
  }
  if (!untracked.empty()) {
    VANTOR_CHECK(run_in(copy, with_files({"clean", "-f", "-q"}, untracked), context));
  }
  return ok();
}

result<json> commit(const commit_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  const std::string message = request.message.value_or("");
  // This cleanup trims blank space but keeps lines that begin with "#", whatever the user's
  // commit.cleanup says.
  std::vector<std::string> command{"commit", "-q", "--cleanup=whitespace"};
  if (request.amend) {
    command.emplace_back("--amend");
  }
  if (request.signoff) {
    command.emplace_back("--signoff");
  }
  // A message with text is used as it is. Amending without one keeps the old message, and
  // --no-edit stops git from opening an editor for it. A new commit without a message is refused
  // before git runs.
  if (!trimmed(message).empty()) {
    command.push_back("--message=" + message);
  } else if (request.amend) {
    command.emplace_back("--no-edit");
  } else {
    return bad_argument("Write a commit message.");
  }
  VANTOR_CHECK(run_in(copy, std::move(command), context));
  // --short affects only the names after it, so the first line is the full id and the second the
  // short one.
  VANTOR_TRY(head, run_in(copy, {"rev-parse", "HEAD", "--short", "HEAD"}, context));
  const auto newline = head.out.find('\n');
  return json{{"sha", head.out.substr(0, newline)},
              {"short_sha", trimmed(head.out.substr(newline + 1))}};
}

result<json> fetch(const remote_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  VANTOR_TRY(remote,
             checked_name("remote", request.remote.value_or("origin"), &remote_name_problem));
  // --prune drops the local tracking refs of branches that are gone from the remote, so the
  // branch's upstream may disappear here; the counts below are then zero.
  VANTOR_CHECK(run_in(copy, {"fetch", "--prune", "--end-of-options", remote}, context,
                      {.timeout = network_time_limit}));
  return sync_result(copy, context, "Fetched from " + remote + ".");
}

result<json> pull(const remote_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  VANTOR_TRY(remote,
             checked_name("remote", request.remote.value_or("origin"), &remote_name_problem));
  VANTOR_TRY(branch, branch_or_current(request.branch, copy, context));
  std::vector<std::string> command{"pull", "--no-edit"};
  // Without a choice of their own, merge as git always did rather than fail on divergence.
  if (!run_in(copy, {"config", "--get", "pull.rebase"}, context)) {
    command.emplace_back("--no-rebase");
  }
  command.insert(command.end(), {"--end-of-options", remote, branch});
  VANTOR_TRY(pulled, run_in(copy, std::move(command), context, {.timeout = network_time_limit}));
  std::string message = "Pulled " + branch + " from " + remote + ".";
  // The exit code is 0 in both cases, so git's text has to tell them apart.
  if (pulled.out.find("Already up to date") != std::string::npos) {
    message = "Already up to date.";
  }
  return sync_result(copy, context, message);
}

result<json> push(const push_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  VANTOR_TRY(remote,
             checked_name("remote", request.remote.value_or("origin"), &remote_name_problem));
  VANTOR_TRY(branch, branch_or_current(request.branch, copy, context));
  std::vector<std::string> command{"push"};
  if (request.set_upstream) {
    command.emplace_back("--set-upstream");
  }
  if (request.force) {
    // Replaces the remote branch only if it is still where we last saw it.
    command.emplace_back("--force-with-lease");
  }
  // Full names on both sides send the branch to the one of the same name, whatever push.default
  // says, and cannot mean a tag: "main" becomes "refs/heads/main:refs/heads/main".
  command.insert(command.end(),
                 {"--end-of-options", remote, "refs/heads/" + branch + ":refs/heads/" + branch});
  VANTOR_TRY(pushed, run_in(copy, std::move(command), context, {.timeout = network_time_limit}));
  // git push writes this line to its error output even though it succeeded.
  const bool nothing = pushed.err.find("Everything up-to-date") != std::string::npos;
  return sync_result(
      copy, context,
      nothing ? "Everything up to date." : "Pushed " + branch + " to " + remote + ".");
}

result<json> stash(const stash_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  std::vector<std::string> command{"stash", "push", "--include-untracked"};
  if (const auto message = request.message.value_or(""); !trimmed(message).empty()) {
    command.push_back("--message=" + message);
  }
  VANTOR_TRY(stashed, run_in(copy, std::move(command), context));
  // git exits with 0 when there was nothing to stash, so only its text shows that no entry was
  // made.
  if (stashed.out.find("No local changes to save") != std::string::npos) {
    return coded("GIT_NOTHING_TO_STASH", "There are no changes to stash.");
  }
  return ok();
}

result<json> stash_pop(const path_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  // If the changes conflict, git exits with 1 and keeps the stash entry, so the page gets an error
  // while the stashed work is still there.
  VANTOR_CHECK(run_in(copy, {"stash", "pop"}, context));
  return ok();
}

// Does two different jobs. Without `files` it switches to a branch; with exactly one file it
// settles a conflict by taking one side and staging it.
result<json> checkout(const checkout_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  if (!request.files) {
    // A missing branch becomes an empty name, which checked_name refuses.
    VANTOR_TRY(branch, checked_name("branch", request.branch.value_or(""), &ref_name_problem));
    // Unlike git checkout, switch takes no file names, so a name that also fits a file cannot
    // overwrite that file.
    VANTOR_CHECK(run_in(copy, {"switch", "--end-of-options", branch}, context));
    return ok();
  }
  VANTOR_TRY(files, files_in(copy, *request.files));
  if (files.size() != 1) {
    return bad_argument("Resolve one file at a time.");
  }
  const auto side = request.side.value_or("");
  // The text becomes part of an option below, so nothing but these two words may pass.
  if (side != "ours" && side != "theirs") {
    return bad_argument("`side` must be \"ours\" or \"theirs\".");
  }
  if (request.stage == false) {
    return bad_argument("A side is taken and staged together; `stage` must be true.");
  }
  auto taken = run_in(copy, with_files({"checkout", "--" + side}, files), context);
  if (!taken) {
    // The chosen side deleted the file: taking it means removing the file.
    if (taken.failure().message.find("does not have") == std::string::npos) {
      return taken.failure();
    }
    VANTOR_CHECK(run_in(copy, with_files({"rm", "-q"}, files), context));
    return ok();
  }
  // Adding the file is what marks the conflict as settled: it replaces the conflict's versions in
  // the index with this one.
  VANTOR_CHECK(run_in(copy, with_files({"add"}, files), context));
  return ok();
}

result<json> create_branch(const create_branch_request& request, const command_context& context) {
  VANTOR_TRY(copy, open_working_copy(request.path, context));
  VANTOR_TRY(name, checked_name("name", request.name, &ref_name_problem));
  // Without a starting point after the name, git starts the branch at HEAD.
  std::vector<std::string> command{"branch", "--end-of-options", name};
  if (request.from) {
    VANTOR_TRY(from, checked_name("from", *request.from, &ref_name_problem));
    command.push_back(from);
  }
  VANTOR_CHECK(run_in(copy, std::move(command), context));
  // A separate step after the branch exists: if local changes stop the switch, the page gets an
  // error and the new branch stays.
  if (request.checkout) {
    VANTOR_CHECK(run_in(copy, {"switch", "--end-of-options", name}, context));
  }
  return ok();
}

// Checks the address and the destination before git is started, passes progress on while it runs,
// and then asks the new copy for its branch. git runs in the parent folder because the target need
// not exist yet.
result<json> clone(const clone_request& request, const command_context& context) {
  const auto& url = request.url;
  if (auto wrong = clone_url_problem(url)) {
    return bad_argument("The clone address " + *wrong + ".");
  }
  // "/a/x/../b" becomes "/a/b". A path that ends in a slash has no file name and is refused below,
  // as is "/" itself.
  const fs::path destination = fs::path(request.destination).lexically_normal();
  std::error_code failed;
  if (request.destination.empty() || !destination.is_absolute() || !destination.has_filename()) {
    return bad_argument("The destination must be a full folder path.");
  }
  // Only the parent can be resolved, since the target may still be missing. It has to exist
  // already; missing levels are not created.
  const auto parent = fs::canonical(destination.parent_path(), failed);
  if (failed || !fs::is_directory(parent, failed)) {
    return bad_argument("The folder " + destination.parent_path().string() + " does not exist.");
  }
  const auto target = parent / destination.filename();
  // git clones into an existing folder if it is empty, so that case is let through.
  if (fs::exists(target, failed) &&
      (!fs::is_directory(target, failed) || !fs::is_empty(target, failed))) {
    return coded("GIT_ALREADY_EXISTS", target.string() + " already exists and is not empty.");
  }
  std::string last_step;
  double last_percent = -1;
  // Sends a step only when its name or its whole percent changes: of 41.2 and 41.9 only the first
  // is sent, and 42.0 is sent again. Lines that are not progress are ignored.
  auto report = [&](std::string_view line) {
    auto step = parse_progress(line);
    if (!step || !context.progress ||
        (step->operation == last_step && std::floor(step->percent) == std::floor(last_percent))) {
      return;
    }
    last_step = step->operation;
    last_percent = step->percent;
    context.progress({{"operation", step->operation},
                      {"progress", step->percent},
                      {"message", without_credentials(step->message)}});
  };
  std::vector<std::string> command{"clone", "--progress"};
  if (url.front() == '/') {
    // Through the transport, not by hard-linking the source's object files: nothing is shared
    // with the source afterwards, and the copy reports its progress.
    command.emplace_back("--no-local");
  }
  command.insert(command.end(), {"--", url, target.string()});
  VANTOR_CHECK(run_in(parent.string(), std::move(command), context,
                      {.timeout = clone_time_limit, .on_error_line = report}));
  // Answered when the new copy's HEAD names no branch or cannot be read. The clone has succeeded
  // by then, so neither turns the result into an error.
  std::string branch = "main";
  if (auto head = run_in(target.string(), {"symbolic-ref", "-q", "--short", "HEAD"}, context);
      head && !trimmed(head->out).empty()) {
    branch = trimmed(head->out);
  }
  return json{
      {"path", target.string()}, {"full_name", full_name_of(url)}, {"default_branch", branch}};
}

}  // namespace vantor::git
