/*
 * Turns the text git prints into JSON records, and its progress and failure messages into small
 * structs. The `-z` formats are first split by nul_fields, and the change lists share the record
 * that file_change builds. Line counts in those lists stay 0 until apply_numstat fills them in by
 * path, so a list has to exist before its counts are applied. Nothing is kept between calls but
 * regular expressions compiled once. Malformed input raises no error: a bad number reads as 0 and
 * a record that does not fit is mostly skipped.
 */
#include "git/parse.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <regex>
#include <vector>

#include "git/rules.hpp"

namespace vantor::git {
namespace {

using nlohmann::json;

// NUL-separated fields of a `-z` output; a trailing NUL ends the last field.
std::vector<std::string_view> nul_fields(std::string_view text) {
  // Empty fields in the middle are kept, because the callers go by position: "a\0\0b\0" gives "a",
  // "" and "b". The views point into `text`, which must outlive them.
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < text.size()) {
    // npos is the largest size, so min turns "not found" into the end of the text. `start` then
    // lands past the end and the loop stops.
    const auto end = std::min(text.find('\0', start), text.size());
    fields.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

// The text after the n-th space: the path of a porcelain record, which may itself hold spaces.
std::string_view after_spaces(std::string_view record, int spaces) {
  // With two spaces to pass, "x y my file" gives "my file". A record with too few spaces gives an
  // empty view.
  std::size_t at = 0;
  for (int i = 0; i < spaces; ++i) {
    at = record.find(' ', at);
    if (at == std::string_view::npos) {
      return {};
    }
    ++at;
  }
  return record.substr(at);
}

// The digits must fill the whole text: "12" gives 12, while "", "12x" and a number too large for
// 64 bits give 0. A caller cannot tell those from a real zero.
std::uint64_t to_count(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Letters without a case of their own, 'M' among them, read as "modified".
const char* change_status(char letter) {
  switch (letter) {
    case 'A':
      return "added";
    case 'D':
      return "deleted";
    case 'R':
      return "renamed";
    case 'C':
      return "copied";
    case 'T':
      return "typechange";
    default:
      return "modified";
  }
}

// `from` is the old path of a rename or copy; without it `previous_path` is null. The paths are
// copied, so the record does not depend on the parsed text.
json file_change(std::string_view path, const char* status, std::optional<std::string_view> from) {
  return {{"path", std::string(path)},
          {"previous_path", from ? json(std::string(*from)) : json(nullptr)},
          {"status", status},
          {"additions", 0},
          {"deletions", 0},
          {"binary", false}};
}

// The first letter is our side and the second theirs, so "UD" is a file they deleted. A pair
// outside the table counts as "both_modified".
const char* conflict_kind(std::string_view xy) {
  static constexpr std::array<std::pair<std::string_view, const char*>, 7> kinds{{
      {"UU", "both_modified"},
      {"AA", "both_added"},
      {"AU", "added_by_us"},
      {"UA", "added_by_them"},
      {"DU", "deleted_by_us"},
      {"UD", "deleted_by_them"},
      // Deleted on both sides has no kind of its own; the file is gone on our side as well.
      {"DD", "deleted_by_us"},
  }};
  for (const auto& [letters, kind] : kinds) {
    if (letters == xy) {
      return kind;
    }
  }
  return "both_modified";
}

// Each number given to substr is the length of the prefix tested just before it, so the two must
// change together. Headers with another prefix are ignored and leave the defaults of parse_status
// in place.
void read_branch_header(std::string_view line, json& status) {
  if (line.starts_with("# branch.oid ")) {
    const auto oid = line.substr(13);
    status["head_sha"] = oid == "(initial)" ? json(nullptr) : json(std::string(oid));
  } else if (line.starts_with("# branch.head ")) {
    const auto head = line.substr(14);
    // The text "(detached)" also lands in `branch` for now; parse_status replaces it once all
    // records are read.
    status["detached"] = head == "(detached)";
    status["branch"] = std::string(head);
  } else if (line.starts_with("# branch.upstream ")) {
    status["upstream"] = std::string(line.substr(18));
  } else if (line.starts_with("# branch.ab +")) {
    // For "# branch.ab +2 -3" this is "2 -3": `minus` is 1, ahead reads "2", and behind skips the
    // two characters of " -" to read "3".
    const auto counts = line.substr(13);
    const auto minus = counts.find(" -");
    if (minus != std::string_view::npos) {
      status["ahead"] = to_count(counts.substr(0, minus));
      status["behind"] = to_count(counts.substr(minus + 2));
    }
  } else if (line.starts_with("# stash ")) {
    status["stash_count"] = to_count(line.substr(8));
  }
}

}  // namespace

json parse_status(std::string_view porcelain) {
  json status = {{"branch", ""},
                 {"head_sha", nullptr},
                 {"upstream", nullptr},
                 {"ahead", 0},
                 {"behind", 0},
                 {"staged", json::array()},
                 {"unstaged", json::array()},
                 {"untracked", json::array()},
                 {"conflicted", json::array()},
                 {"stash_count", 0},
                 {"detached", false}};
  const auto fields = nul_fields(porcelain);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto record = fields[i];
    // substr(2) below would throw on a record shorter than two characters.
    if (record.size() < 2) {
      continue;
    }
    switch (record.front()) {
      case '#':
        read_branch_header(record, status);
        break;
      case '?':
        status["untracked"].push_back(file_change(record.substr(2), "untracked", std::nullopt));
        break;
      case 'u':
        // Ten fields stand before the path of an unmerged record; the second of them, at offset 2,
        // is the pair of letters.
        status["conflicted"].push_back({{"path", std::string(after_spaces(record, 10))},
                                        {"kind", conflict_kind(record.substr(2, 2))},
                                        {"markers", 0},
                                        {"resolved", false}});
        break;
      case '1':
      case '2': {
        if (record.size() < 4) {
          break;
        }
        const bool moved = record.front() == '2';
        // An ordinary record has eight fields before its path; a rename or copy has a ninth, the
        // similarity score.
        const auto path = after_spaces(record, moved ? 9 : 8);
        std::optional<std::string_view> from;
        // With `-z` the old path is the next field. Moving `i` over it also keeps the loop from
        // reading that path as a record.
        if (moved && i + 1 < fields.size()) {
          from = fields[++i];
        }
        const char x = record[2];
        const char y = record[3];
        // `x` compares the index with HEAD, `y` the working tree with the index, and '.' means no
        // change. "MM" puts the path in both lists, ".M" only in the unstaged one.
        if (x != '.') {
          status["staged"].push_back(file_change(path, change_status(x), from));
        }
        if (y != '.') {
          status["unstaged"].push_back(file_change(path, change_status(y), std::nullopt));
        }
        break;
      }
      default:
        break;
    }
  }
  // Done after the loop so that the label does not depend on the order of the oid and head
  // headers. The sha is null before the first commit, which leaves plain "HEAD".
  if (status["detached"].get<bool>()) {
    const auto& sha = status["head_sha"];
    status["branch"] =
        sha.is_string() ? "HEAD detached at " + sha.get<std::string>().substr(0, 7) : "HEAD";
  }
  return status;
}

void apply_numstat(json& changes, std::string_view numstat) {
  const auto fields = nul_fields(numstat);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto record = fields[i];
    const auto first_tab = record.find('\t');
    // Without a first tab the second search must not run: npos + 1 wraps to 0 and would search
    // from the beginning.
    const auto second_tab =
        first_tab == std::string_view::npos ? first_tab : record.find('\t', first_tab + 1);
    if (second_tab == std::string_view::npos) {
      continue;
    }
    const auto added = record.substr(0, first_tab);
    const auto removed = record.substr(first_tab + 1, second_tab - first_tab - 1);
    std::string_view path = record.substr(second_tab + 1);
    // For "3\t1\t" followed by the fields "old" and "new", the counts go to "new", the path under
    // which the change lists store a rename.
    if (path.empty() && i + 2 < fields.size()) {
      path = fields[i + 2];  // a rename: the old and new paths follow as fields of their own
      i += 2;
    }
    // Git prints "-" in place of both counts for a binary file.
    const bool binary = added == "-" && removed == "-";
    // Every change with this path is updated, and counts for a path that is not in the list are
    // dropped.
    for (auto& change : changes) {
      if (change["path"] == path) {
        change["binary"] = binary;
        change["additions"] = binary ? 0 : to_count(added);
        change["deletions"] = binary ? 0 : to_count(removed);
      }
    }
  }
}

json parse_name_status(std::string_view name_status) {
  json changes = json::array();
  const auto fields = nul_fields(name_status);
  // A step is a status and a path, or three fields for a rename or copy, hence the extra ++i
  // below. "R100", "a", "b", "M", "c" gives "b" renamed from "a", then "c" modified.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    const auto letters = fields[i];
    // An empty status means the fields are out of step, so reading on would take paths for
    // statuses.
    if (letters.empty()) {
      break;
    }
    const char letter = letters.front();
    if ((letter == 'R' || letter == 'C') && i + 2 < fields.size()) {
      changes.push_back(file_change(fields[i + 2], change_status(letter), fields[i + 1]));
      ++i;
    } else {
      changes.push_back(file_change(fields[i + 1], change_status(letter), std::nullopt));
    }
  }
  return changes;
}

// The order of these ten fields is the index into `part` in parse_log, so both must change
// together. The message comes last because it is free text. The `extern` declaration in the header
// gives this constant external linkage.
const std::string_view log_format = "%H%x1f%h%x1f%an%x1f%ae%x1f%aI%x1f%cn%x1f%cI%x1f%P%x1f%D%x1f%B";

json parse_log(std::string_view log, std::size_t limit) {
  json commits = json::array();
  bool has_more = false;
  for (const auto record : nul_fields(log)) {
    std::array<std::string_view, 10> part{};
    std::size_t start = record.find_first_not_of('\n');
    if (start == std::string_view::npos) {
      continue;
    }
    std::size_t n = 0;
    // Nine cuts give the first nine fields and the rest becomes the message, so a \x1f inside the
    // message stays part of it.
    for (; n < part.size() - 1; ++n) {
      const auto end = record.find('\x1f', start);
      if (end == std::string_view::npos) {
        break;
      }
      part[n] = record.substr(start, end - start);
      start = end + 1;
    }
    if (n != part.size() - 1) {
      continue;
    }
    part[n] = record.substr(start);
    // Tested only after a further record has proved complete, so skipped records do not count. The
    // log must hold more than `limit` commits for `has_more` to become true: 50 commits with a
    // limit of 50 leave it false.
    if (commits.size() == limit) {
      has_more = true;
      break;
    }
    std::string message(part[9]);
    // For a message of nothing but white space, npos + 1 is 0 and the whole text is erased.
    message.erase(message.find_last_not_of(" \n\r\t") + 1);
    // "Fix x\n\nWhy\n" gives the summary "Fix x" and the body "Why"; the blank line between them
    // is dropped below.
    const auto line_end = message.find('\n');
    const std::string summary = message.substr(0, line_end);
    std::string body = line_end == std::string::npos ? "" : message.substr(line_end + 1);
    body.erase(0, body.find_first_not_of('\n') == std::string::npos ? body.size()
                                                                    : body.find_first_not_of('\n'));
    json parents = json::array();
    // Parents are separated by one space; a root commit has none and gets an empty list.
    for (std::size_t p = 0; p < part[7].size();) {
      const auto end = std::min(part[7].find(' ', p), part[7].size());
      parents.push_back(std::string(part[7].substr(p, end - p)));
      p = end + 1;
    }
    json refs = json::array();
    // "HEAD -> main, tag: v1" gives "HEAD", "main" and "v1". The cuts are unambiguous because a
    // ref name cannot contain a space.
    for (std::size_t p = 0; p < part[8].size();) {
      const auto end = std::min(part[8].find(", ", p), part[8].size());
      auto ref = part[8].substr(p, end - p);
      if (ref.starts_with("tag: ")) {
        ref.remove_prefix(5);
      }
      if (const auto arrow = ref.find(" -> "); arrow != std::string_view::npos) {
        refs.push_back(std::string(ref.substr(0, arrow)));
        ref.remove_prefix(arrow + 4);
      }
      refs.push_back(std::string(ref));
      p = end + 2;
    }
    commits.push_back(
        {{"sha", std::string(part[0])},
         {"short_sha", std::string(part[1])},
         {"author_name", std::string(part[2])},
         {"author_email", std::string(part[3])},
         {"authored_at", std::string(part[4])},
         {"committer_name", std::string(part[5])},
         {"committed_at", part[6].empty() ? json(nullptr) : json(std::string(part[6]))},
         {"parents", parents},
         {"refs", refs},
         {"summary", summary},
         {"body", body}});
  }
  return {{"commits", commits}, {"has_more", has_more}};
}

json parse_file_diff(std::string_view patch, std::string_view path, bool truncated) {
  if (truncated) {
    // Drops the incomplete last line, which would otherwise show as a shortened line of the file.
    // Text without a line break becomes empty.
    patch =
        patch.substr(0, patch.rfind('\n') == std::string_view::npos ? 0 : patch.rfind('\n') + 1);
  }
  static const std::regex hunk_header(R"(^@@ -(\d+)(?:,(\d+))? \+(\d+)(?:,(\d+))? @@ ?(.*)$)");
  json diff = {{"path", std::string(path)},
               {"previous_path", nullptr},
               {"status", "modified"},
               {"language", ""},
               {"binary", false},
               {"additions", 0},
               {"deletions", 0},
               {"hunks", json::array()},
               {"truncated", truncated}};
  int sections = 0;
  std::uint64_t additions = 0;
  std::uint64_t deletions = 0;
  json* hunk = nullptr;
  std::uint64_t old_line = 0;
  std::uint64_t new_line = 0;
  std::size_t start = 0;
  while (start < patch.size()) {
    const auto end = std::min(patch.find('\n', start), patch.size());
    const auto line = patch.substr(start, end - start);
    start = end + 1;
    // Tested even inside a hunk: lines of content there start with ' ', '+', '-' or '\', so
    // neither this prefix nor "@@ " can be content.
    if (line.starts_with("diff --git ")) {
      ++sections;
      hunk = nullptr;
      continue;
    }
    if (line.starts_with("@@ ")) {
      std::cmatch m;
      if (!std::regex_match(line.data(), line.data() + line.size(), m, hunk_header)) {
        hunk = nullptr;
        continue;
      }
      const std::string section = m[5].str();
      old_line = to_count(m[1].str());
      new_line = to_count(m[3].str());
      // Git leaves out a line count of 1: "@@ -5 +5,2 @@" gives old_lines 1 and new_lines 2.
      diff["hunks"].push_back({{"header", std::string(line)},
                               {"old_start", old_line},
                               {"old_lines", m[2].matched ? to_count(m[2].str()) : 1},
                               {"new_start", new_line},
                               {"new_lines", m[4].matched ? to_count(m[4].str()) : 1},
                               {"section", section.empty() ? json(nullptr) : json(section)},
                               {"lines", json::array()}});
      // Taken anew after each push_back, which may move the hunks and leave an older pointer
      // dangling.
      hunk = &diff["hunks"].back();
      continue;
    }
    // A null `hunk` means the file's header lines are being read. The "--- " and "+++ " lines are
    // passed over here; inside a hunk the same characters would be a removed or added line.
    if (hunk == nullptr) {
      if (line.starts_with("new file mode")) {
        diff["status"] = sections > 1 ? "modified" : "added";
      } else if (line.starts_with("deleted file mode")) {
        diff["status"] = "deleted";
      } else if (line.starts_with("rename from ")) {
        diff["status"] = "renamed";
        diff["previous_path"] = std::string(line.substr(12));
      } else if (line.starts_with("copy from ")) {
        diff["status"] = "copied";
        diff["previous_path"] = std::string(line.substr(10));
      } else if (line.starts_with("Binary files ") || line == "GIT binary patch") {
        diff["binary"] = true;
      }
      continue;
    }
    if (line.empty()) {
      continue;
    }
    json entry = {{"content", std::string(line.substr(1))}, {"segments", json::array()}};
    // Context advances both numbers, a removal the old one and an addition the new one. From 10
    // and 12, the lines ' ', '-', '+' get 10/12, 11/null and null/13.
    switch (line.front()) {
      case ' ':
        entry["kind"] = "context";
        entry["old_number"] = old_line++;
        entry["new_number"] = new_line++;
        break;
      case '-':
        entry["kind"] = "removed";
        entry["old_number"] = old_line++;
        entry["new_number"] = nullptr;
        ++deletions;
        break;
      case '+':
        entry["kind"] = "added";
        entry["old_number"] = nullptr;
        entry["new_number"] = new_line++;
        ++additions;
        break;
      // Git's remark that the file lacks a final line break is no line of the file, so neither
      // number advances.
      case '\\':
        entry["kind"] = "no_newline";
        entry["content"] = std::string(line.substr(line.size() > 1 && line[1] == ' ' ? 2 : 1));
        entry["old_number"] = nullptr;
        entry["new_number"] = nullptr;
        break;
      default:
        // An unknown first character ends the hunk. The `continue` belongs to the while loop, so
        // the entry is not stored.
        hunk = nullptr;
        continue;
    }
    (*hunk)["lines"].push_back(std::move(entry));
  }
  if (sections > 1) {
    diff["status"] = "modified";  // a type change prints as a deletion and an addition
  }
  diff["additions"] = additions;
  diff["deletions"] = deletions;
  return diff;
}

// Only the start of a line counts, so the marker quoted in the middle of a line is not taken for a
// conflict.
std::size_t count_conflict_markers(std::string_view text) {
  std::size_t count = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = std::min(text.find('\n', start), text.size());
    if (text.substr(start, end - start).starts_with("<<<<<<< ")) {
      ++count;
    }
    start = end + 1;
  }
  return count;
}

std::optional<progress_line> parse_progress(std::string_view line) {
  // "remote: Counting objects:  45% (9/20)" gives the operation "Counting objects" and 45. The
  // line must come without its "\r" or "\n", which `.` does not match.
  static const std::regex shape(R"(^(?:remote: )?([A-Za-z][A-Za-z ]*[A-Za-z]):\s+(\d{1,3})%.*$)");
  std::cmatch m;
  if (!std::regex_match(line.data(), line.data() + line.size(), m, shape)) {
    return std::nullopt;
  }
  const auto percent = static_cast<double>(to_count(m[2].str()));
  // The pattern lets three digits through, so up to 999.
  if (percent > 100) {
    return std::nullopt;
  }
  std::string message(line.starts_with("remote: ") ? line.substr(8) : line);
  message.erase(message.find_last_not_of(' ') + 1);
  return progress_line{m[1].str(), percent, message};
}

failure_text classify_failure(std::string_view err, std::string_view out) {
  // Standard error goes first, so `first_line` prefers it; standard output is needed because git
  // reports merge conflicts there.
  const std::string all = std::string(err) + "\n" + std::string(out);
  const auto has = [&](std::string_view part) { return all.find(part) != std::string::npos; };

  std::vector<std::string> conflicted;
  std::vector<std::string> reasons;
  std::string first_line;
  for (std::size_t start = 0; start < all.size();) {
    const auto end = std::min(all.find('\n', start), all.size());
    std::string_view line(all.data() + start, end - start);
    start = end + 1;
    if (const auto at = line.find("Merge conflict in "); at != std::string_view::npos) {
      conflicted.emplace_back(line.substr(at + 18));
    }
    // Both prefixes are seven characters long, which is what substr(7) removes.
    if (line.starts_with("fatal: ") || line.starts_with("error: ")) {
      reasons.emplace_back(line.substr(7));
    }
    if (!line.empty() && !line.starts_with("hint: ") && first_line.empty()) {
      first_line = std::string(line);
    }
  }
  std::string message;
  for (const auto& reason : reasons) {
    message += (message.empty() ? "" : " ") + reason;
  }
  // Without a "fatal: " or "error: " line, the first line that is neither empty nor a hint has to
  // serve.
  if (message.empty()) {
    message = first_line.empty() ? "git failed without saying why" : first_line;
  }

  // The first match wins, so the order matters. A refused tag push says both "[rejected]" and
  // "already exists" and must count as a rejected push; "Permission denied (publickey" comes with
  // "Could not read from remote repository" and must count as failed authentication. The phrases
  // are git's English ones, which run_git ensures with LC_ALL=C.
  std::string code = "GIT_FAILED";
  if (has("not a git repository")) {
    code = "GIT_NOT_A_REPOSITORY";
  } else if (has("CONFLICT (") || has("Automatic merge failed") || has("could not apply")) {
    code = "GIT_CONFLICT";
    if (!conflicted.empty()) {
      message = "Merge conflict in ";
      for (std::size_t i = 0; i < conflicted.size(); ++i) {
        message += (i == 0 ? "" : ", ") + conflicted[i];
      }
      message += "; resolve the conflicts, then commit.";
    }
  } else if (has("[rejected]") || has("failed to push some refs")) {
    code = "GIT_PUSH_REJECTED";
    // Other causes, such as a hook on the server, keep git's own words, since pulling would not
    // help.
    if (has("fetch first") || has("non-fast-forward") || has("stale info")) {
      message = "The remote branch has commits you do not have; pull, then push again.";
    }
  } else if (has("Authentication failed") || has("could not read Username") ||
             has("could not read Password") || has("Permission denied (publickey") ||
             has("terminal prompts disabled")) {
    code = "GIT_AUTH_FAILED";
  } else if (has("would be overwritten by")) {
    code = "GIT_LOCAL_CHANGES";
  } else if (has("nothing to commit") || has("no changes added to commit") ||
             has("nothing added to commit")) {
    code = "GIT_NOTHING_TO_COMMIT";
    message = "There is nothing staged to commit.";
  } else if (has("Please tell me who you are") || has("Author identity unknown")) {
    code = "GIT_IDENTITY_UNKNOWN";
    message = "Git does not know who you are: set user.name and user.email.";
  } else if (has("No stash entries found")) {
    code = "GIT_NO_STASH";
    message = "There is no stash to pop.";
  } else if (has("divergent branches") || has("Not possible to fast-forward")) {
    code = "GIT_DIVERGED";
  } else if (has("already exists")) {
    code = "GIT_ALREADY_EXISTS";
  } else if (has("Could not resolve host") || has("unable to access") ||
             has("Connection refused") || has("Could not read from remote repository") ||
             has("does not appear to be a git repository")) {
    code = "GIT_REMOTE_UNREACHABLE";
  } else if (has("unknown revision") || has("bad revision") || has("invalid reference") ||
             has("did not match any") || has("couldn't find remote ref") || has("bad object") ||
             has("not a valid object name")) {
    code = "GIT_NOT_FOUND";
  }
  // Applied after the branches, so it covers whichever message was chosen, and before the cut, so
  // it sees the text whole.
  message = without_credentials(message);
  if (message.size() > 600) {
    message.resize(600);
    message += "…";
  }
  return {code, message};
}

}  // namespace vantor::git
