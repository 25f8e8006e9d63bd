#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Turns git's machine-readable output into the records the page reads. Pure functions: the
// text in, a JSON record out.
namespace vantor::git {

// `git status --porcelain=v2 --branch --show-stash -z`: every member of the status record but
// `repository_path` and `operation`; conflicts carry no marker count yet.
nlohmann::json parse_status(std::string_view porcelain);

// `--numstat -z` counts written into the changes of `changes` (a list of file changes) that
// have the same path.
void apply_numstat(nlohmann::json& changes, std::string_view numstat);

// `--name-status -z` as a list of file changes.
nlohmann::json parse_name_status(std::string_view name_status);

// The `--format` that `parse_log` reads; use it with `-z`.
extern const std::string_view log_format;

// The commits of `git log -z --format=<log_format>`, newest first, cut at `limit`;
// `has_more` says whether more were printed than the limit.
nlohmann::json parse_log(std::string_view log, std::size_t limit);

// One file's unified diff as the page's structured file diff. `path` names the file when the
// text is empty; `truncated` says the text was cut, so its last hunk may be incomplete.
nlohmann::json parse_file_diff(std::string_view patch, std::string_view path, bool truncated);

// Lines of a text that open a conflict region ("<<<<<<< ").
std::size_t count_conflict_markers(std::string_view text);

// One line of git's progress output, e.g. "Receiving objects:  45% (45/100)".
struct progress_line {
  std::string operation;
  double percent;
  std::string message;
};
std::optional<progress_line> parse_progress(std::string_view line);

// What failed, from the exit of a git command: a stable code and a message for a person.
struct failure_text {
  std::string code;
  std::string message;
};
failure_text classify_failure(std::string_view err, std::string_view out);

}  // namespace vantor::git
