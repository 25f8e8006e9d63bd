#include <string>

#include <gtest/gtest.h>

#include "git/parse.hpp"
#include "git/rules.hpp"

namespace vantor::git {
namespace {

using nlohmann::json;
using namespace std::string_literals;

TEST(GitStatusParse, ReadsBranchCountsAndEveryKindOfEntry) {
  const auto porcelain =
      "# branch.oid 0123456789abcdef0123456789abcdef01234567\0"
      "# branch.head feature/x\0"
      "# branch.upstream origin/feature/x\0"
      "# branch.ab +2 -3\0"
      "# stash 4\0"
      "1 M. N... 100644 100644 100644 aaa bbb src/staged only.ts\0"
      "1 .M N... 100644 100644 100644 aaa bbb worktree.ts\0"
      "1 MM N... 100644 100644 100644 aaa bbb both.ts\0"
      "1 A. N... 000000 100644 100644 000 bbb added.ts\0"
      "1 .D N... 100644 100644 000000 aaa aaa gone.ts\0"
      "1 .T N... 100644 100644 120000 aaa aaa link\0"
      "2 R. N... 100644 100644 100644 aaa aaa R100 new name.ts\0old name.ts\0"
      "u UU N... 100644 100644 100644 100644 a b c fight.ts\0"
      "u UD N... 100644 100644 000000 100644 a b c theirs-deleted.ts\0"
      "? new dir/untracked.txt\0"
      "! ignored.log\0"s;
  const auto status = parse_status(porcelain);
  EXPECT_EQ(status["branch"], "feature/x");
  EXPECT_EQ(status["head_sha"], "0123456789abcdef0123456789abcdef01234567");
  EXPECT_EQ(status["upstream"], "origin/feature/x");
  EXPECT_EQ(status["ahead"], 2);
  EXPECT_EQ(status["behind"], 3);
  EXPECT_EQ(status["stash_count"], 4);
  EXPECT_EQ(status["detached"], false);

  const auto paths = [](const json& list) {
    std::string joined;
    for (const auto& change : list) {
      joined += change["path"].get<std::string>() + "=" + change["status"].get<std::string>() + ";";
    }
    return joined;
  };
  EXPECT_EQ(paths(status["staged"]),
            "src/staged only.ts=modified;both.ts=modified;added.ts=added;new name.ts=renamed;");
  EXPECT_EQ(paths(status["unstaged"]),
            "worktree.ts=modified;both.ts=modified;gone.ts=deleted;link=typechange;");
  EXPECT_EQ(paths(status["untracked"]), "new dir/untracked.txt=untracked;");
  EXPECT_EQ(status["staged"][3]["previous_path"], "old name.ts");
  EXPECT_EQ(status["staged"][0]["previous_path"], nullptr);
  ASSERT_EQ(status["conflicted"].size(), 2u);
  EXPECT_EQ(status["conflicted"][0]["path"], "fight.ts");
  EXPECT_EQ(status["conflicted"][0]["kind"], "both_modified");
  EXPECT_EQ(status["conflicted"][1]["kind"], "deleted_by_them");
}

TEST(GitStatusParse, NamesUnbornAndDetachedHeads) {
  const auto unborn = parse_status("# branch.oid (initial)\0# branch.head main\0"s);
  EXPECT_EQ(unborn["branch"], "main");
  EXPECT_EQ(unborn["head_sha"], nullptr);
  EXPECT_EQ(unborn["upstream"], nullptr);
  EXPECT_EQ(unborn["ahead"], 0);

  const auto detached = parse_status(
      "# branch.oid 89abcdef0123456789abcdef0123456789abcdef\0# branch.head (detached)\0"s);
  EXPECT_EQ(detached["detached"], true);
  EXPECT_EQ(detached["branch"], "HEAD detached at 89abcde");
}

TEST(GitStatusParse, MapsEveryConflictPair) {
  const std::pair<const char*, const char*> cases[] = {
      {"UU", "both_modified"}, {"AA", "both_added"},    {"AU", "added_by_us"},
      {"UA", "added_by_them"}, {"DU", "deleted_by_us"}, {"UD", "deleted_by_them"},
      {"DD", "deleted_by_us"},
  };
  for (const auto& [letters, kind] : cases) {
    const auto status =
        parse_status("u "s + letters + " N... 1 1 1 1 a b c dir/the file.txt" + '\0');
    ASSERT_EQ(status["conflicted"].size(), 1u) << letters;
    EXPECT_EQ(status["conflicted"][0]["kind"], kind) << letters;
    EXPECT_EQ(status["conflicted"][0]["path"], "dir/the file.txt") << letters;
  }
}

TEST(GitNumstat, CountsLinesMarksBinariesAndFollowsRenames) {
  json changes = json::array({
      {{"path", "a.txt"}, {"additions", 0}, {"deletions", 0}, {"binary", false}},
      {{"path", "logo.png"}, {"additions", 0}, {"deletions", 0}, {"binary", false}},
      {{"path", "new.txt"}, {"additions", 0}, {"deletions", 0}, {"binary", false}},
      {{"path", "untouched.txt"}, {"additions", 0}, {"deletions", 0}, {"binary", false}},
  });
  apply_numstat(changes,
                "3\t1\ta.txt\0-\t-\tlogo.png\0"
                "5\t0\t\0old.txt\0new.txt\0"s);
  EXPECT_EQ(changes[0]["additions"], 3);
  EXPECT_EQ(changes[0]["deletions"], 1);
  EXPECT_EQ(changes[1]["binary"], true);
  EXPECT_EQ(changes[1]["additions"], 0);
  EXPECT_EQ(changes[2]["additions"], 5);
  EXPECT_EQ(changes[3]["additions"], 0);
}

TEST(GitNameStatus, ReadsPlainAndRenamedEntries) {
  const auto changes = parse_name_status("M\0a.txt\0R087\0old.txt\0new.txt\0D\0gone\0A\0x y\0"s);
  ASSERT_EQ(changes.size(), 4u);
  EXPECT_EQ(changes[0]["status"], "modified");
  EXPECT_EQ(changes[1]["status"], "renamed");
  EXPECT_EQ(changes[1]["path"], "new.txt");
  EXPECT_EQ(changes[1]["previous_path"], "old.txt");
  EXPECT_EQ(changes[2]["status"], "deleted");
  EXPECT_EQ(changes[3]["path"], "x y");
}

std::string log_record(const std::string& sha, const std::string& parents, const std::string& refs,
                       const std::string& message) {
  const std::string sep = "\x1f";
  return sha + sep + sha.substr(0, 7) + sep + "Ada" + sep + "ada@example.com" + sep +
         "2024-05-01T10:00:00+02:00" + sep + "Bob" + sep + "2024-05-02T11:00:00Z" + sep + parents +
         sep + refs + sep + message;
}

TEST(GitLogParse, SplitsMessagesParentsAndRefsAndCutsAtTheLimit) {
  const std::string a(40, 'a');
  const std::string b(40, 'b');
  const std::string c(40, 'c');
  const auto text = log_record(a, b + " " + c, "HEAD -> main, tag: v1.0, origin/main",
                               "Merge it\n\nWhy: because\nsecond line\n") +
                    '\0' + log_record(b, c, "", "Only a summary\n") + '\0' + '\n' +
                    log_record(c, "", "", "Root") + '\0';
  const auto full = parse_log(text, 10);
  ASSERT_EQ(full["commits"].size(), 3u);
  EXPECT_EQ(full["has_more"], false);
  const auto& merge = full["commits"][0];
  EXPECT_EQ(merge["sha"], a);
  EXPECT_EQ(merge["short_sha"], a.substr(0, 7));
  EXPECT_EQ(merge["summary"], "Merge it");
  EXPECT_EQ(merge["body"], "Why: because\nsecond line");
  EXPECT_EQ(merge["parents"], json::array({b, c}));
  EXPECT_EQ(merge["refs"], json::array({"HEAD", "main", "v1.0", "origin/main"}));
  EXPECT_EQ(merge["author_email"], "ada@example.com");
  EXPECT_EQ(merge["authored_at"], "2024-05-01T10:00:00+02:00");
  EXPECT_EQ(merge["committer_name"], "Bob");
  EXPECT_EQ(full["commits"][1]["body"], "");
  EXPECT_EQ(full["commits"][2]["parents"], json::array());

  const auto cut = parse_log(text, 2);
  EXPECT_EQ(cut["commits"].size(), 2u);
  EXPECT_EQ(cut["has_more"], true);
  EXPECT_EQ(parse_log("", 5)["commits"].size(), 0u);
}

TEST(GitFileDiffParse, NumbersLinesAndReadsHunkHeaders) {
  const auto patch =
      "diff --git a/src/x.rs b/src/x.rs\n"
      "index 1111111..2222222 100644\n"
      "--- a/src/x.rs\n"
      "+++ b/src/x.rs\n"
      "@@ -3,4 +3,5 @@ fn main() {\n"
      " keep\n"
      "-old\n"
      "+new\n"
      "+more\n"
      " keep2\n"
      "@@ -20 +21 @@\n"
      "-last\n"
      "\\ No newline at end of file\n"
      "+last\n"s;
  const auto diff = parse_file_diff(patch, "src/x.rs", false);
  EXPECT_EQ(diff["path"], "src/x.rs");
  EXPECT_EQ(diff["status"], "modified");
  EXPECT_EQ(diff["additions"], 3);
  EXPECT_EQ(diff["deletions"], 2);
  EXPECT_EQ(diff["truncated"], false);
  ASSERT_EQ(diff["hunks"].size(), 2u);
  const auto& first = diff["hunks"][0];
  EXPECT_EQ(first["header"], "@@ -3,4 +3,5 @@ fn main() {");
  EXPECT_EQ(first["section"], "fn main() {");
  EXPECT_EQ(first["old_start"], 3);
  EXPECT_EQ(first["new_lines"], 5);
  const json expected_lines = json::parse(R"([
    {"kind":"context","old_number":3,"new_number":3,"content":"keep","segments":[]},
    {"kind":"removed","old_number":4,"new_number":null,"content":"old","segments":[]},
    {"kind":"added","old_number":null,"new_number":4,"content":"new","segments":[]},
    {"kind":"added","old_number":null,"new_number":5,"content":"more","segments":[]},
    {"kind":"context","old_number":5,"new_number":6,"content":"keep2","segments":[]}
  ])");
  EXPECT_EQ(first["lines"], expected_lines);
  const auto& second = diff["hunks"][1];
  EXPECT_EQ(second["old_lines"], 1);
  EXPECT_EQ(second["section"], nullptr);
  EXPECT_EQ(second["lines"][1]["kind"], "no_newline");
  EXPECT_EQ(second["lines"][1]["content"], "No newline at end of file");
  EXPECT_EQ(second["lines"][2]["new_number"], 21);
}

TEST(GitFileDiffParse, ReadsTheFileStatusFromTheHeaders) {
  const std::tuple<std::string, const char*, json, bool> cases[] = {
      {"diff --git a/n b/n\nnew file mode 100644\n--- /dev/null\n+++ b/n\n@@ -0,0 +1 @@\n+x\n",
       "added", nullptr, false},
      {"diff --git a/n b/n\ndeleted file mode 100644\n--- a/n\n+++ /dev/null\n@@ -1 +0,0 @@\n-x\n",
       "deleted", nullptr, false},
      {"diff --git a/o b/n\nsimilarity index 90%\nrename from o\nrename to n\n", "renamed", "o",
       false},
      {"diff --git a/o b/n\nsimilarity index 90%\ncopy from o\ncopy to n\n", "copied", "o", false},
      {"diff --git a/n b/n\nindex 1..2 100644\nBinary files a/n and b/n differ\n", "modified",
       nullptr, true},
      {"diff --git a/n b/n\ndeleted file mode 100644\n@@ -1 +0,0 @@\n-x\n"
       "diff --git a/n b/n\nnew file mode 120000\n@@ -0,0 +1 @@\n+target\n",
       "modified", nullptr, false},
      {"", "modified", nullptr, false},
  };
  for (const auto& [patch, status, previous, binary] : cases) {
    const auto diff = parse_file_diff(patch, "n", false);
    EXPECT_EQ(diff["status"], status) << patch;
    EXPECT_EQ(diff["previous_path"], previous) << patch;
    EXPECT_EQ(diff["binary"], binary) << patch;
    EXPECT_EQ(diff["path"], "n") << patch;
  }
}

TEST(GitFileDiffParse, DropsTheCutLineOfATruncatedDiff) {
  const auto diff =
      parse_file_diff("diff --git a/n b/n\n@@ -1,2 +1,2 @@\n-whole\n+partial li", "n", true);
  EXPECT_EQ(diff["truncated"], true);
  ASSERT_EQ(diff["hunks"][0]["lines"].size(), 1u);
  EXPECT_EQ(diff["additions"], 0);
}

TEST(GitConflictMarkers, CountsOnlyOpeningMarkersAtLineStart) {
  EXPECT_EQ(count_conflict_markers("a\n<<<<<<< HEAD\nx\n=======\ny\n>>>>>>> b\n"
                                   "<<<<<<< HEAD\nz\n=======\n>>>>>>> b\n"),
            2u);
  EXPECT_EQ(count_conflict_markers("text <<<<<<< HEAD\n<<<<<<<\n"), 0u);
  EXPECT_EQ(count_conflict_markers(""), 0u);
}

TEST(GitProgress, ReadsPhasesAndPercentages) {
  const std::tuple<const char*, bool, const char*, double> cases[] = {
      {"Receiving objects:  45% (45/100), 1.20 MiB | 2.00 MiB/s", true, "Receiving objects", 45},
      {"remote: Counting objects: 100% (3/3), done.", true, "Counting objects", 100},
      {"Resolving deltas:   0% (0/2)", true, "Resolving deltas", 0},
      {"Cloning into '/tmp/x'...", false, "", 0},
      {"remote: Enumerating objects: 5, done.", false, "", 0},
      {"Weird: 400% (1/1)", false, "", 0},
  };
  for (const auto& [line, parsed, operation, percent] : cases) {
    const auto progress = parse_progress(line);
    ASSERT_EQ(progress.has_value(), parsed) << line;
    if (parsed) {
      EXPECT_EQ(progress->operation, operation) << line;
      EXPECT_EQ(progress->percent, percent) << line;
    }
  }
  EXPECT_EQ(parse_progress("remote: Counting objects: 100% (3/3), done.")->message,
            "Counting objects: 100% (3/3), done.");
}

TEST(GitFailure, GivesAStableCodeAndAReadableMessage) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"fatal: not a git repository (or any of the parent directories): .git\n", "",
       "GIT_NOT_A_REPOSITORY", "not a git repository"},
      {"",
       "Auto-merging a.txt\nCONFLICT (content): Merge conflict in a.txt\n"
       "Automatic merge failed; fix conflicts and then commit the result.\n",
       "GIT_CONFLICT", "Merge conflict in a.txt; resolve the conflicts, then commit."},
      {"To /tmp/r.git\n ! [rejected]        main -> main (fetch first)\n"
       "error: failed to push some refs to '/tmp/r.git'\nhint: Updates were rejected\n",
       "", "GIT_PUSH_REJECTED", "pull, then push again"},
      {"fatal: could not read Username for 'https://example.com': terminal prompts disabled\n", "",
       "GIT_AUTH_FAILED", "could not read Username"},
      {"error: Your local changes to the following files would be overwritten by checkout:\n", "",
       "GIT_LOCAL_CHANGES", "would be overwritten"},
      {"", "On branch main\nnothing to commit, working tree clean\n", "GIT_NOTHING_TO_COMMIT",
       "nothing staged"},
      {"No stash entries found.\n", "", "GIT_NO_STASH", "no stash"},
      {"fatal: a branch named 'x' already exists\n", "", "GIT_ALREADY_EXISTS", "already exists"},
      {"fatal: unable to access 'https://tok:secret@example.com/r.git/': Could not resolve host\n",
       "", "GIT_REMOTE_UNREACHABLE", "https://***@example.com/r.git/"},
      {"fatal: ambiguous argument 'nope': unknown revision or path not in the working tree.\n", "",
       "GIT_NOT_FOUND", "unknown revision"},
      {"something odd\n", "", "GIT_FAILED", "something odd"},
      {"", "", "GIT_FAILED", "git failed without saying why"},
  };
  for (const auto& [err, out, code, part] : cases) {
    const auto failure = classify_failure(err, out);
    EXPECT_EQ(failure.code, code) << err << out;
    EXPECT_NE(failure.message.find(part), std::string::npos) << failure.message;
    EXPECT_EQ(failure.message.find("secret"), std::string::npos) << failure.message;
    EXPECT_EQ(failure.message.find("hint:"), std::string::npos) << failure.message;
  }
}

TEST(GitRules, RefusesNamesThatGitRefusesOrThatReadAsOptions) {
  for (const auto* good : {"main", "feature/login-form", "release-1.2", "a.b", "user@work", "x"}) {
    EXPECT_FALSE(ref_name_problem(good)) << good;
  }
  for (const auto* bad :
       {"",        "-f",   "--force", "a..b",       "a b", "a~1",   "a^",   "a:b",
        "a?",      "a*",   "a[",      "a\\b",       "/a",  "a/",    "a.",   "a//b",
        ".hidden", "a/.b", "x.lock",  "a/b.lock/c", "@",   "a@{1}", "a\tb", "a\x7f"}) {
    EXPECT_TRUE(ref_name_problem(bad)) << bad;
  }
  EXPECT_TRUE(ref_name_problem(std::string(256, 'a')));
}

TEST(GitRules, AcceptsPlainRemoteNamesAndFullCommitIds) {
  for (const auto* good : {"origin", "up-stream", "my_fork.2"}) {
    EXPECT_FALSE(remote_name_problem(good)) << good;
  }
  for (const auto* bad : {"", "-u", ".x", "a/b", "a b", "ext::sh", "https://x", "a..b"}) {
    EXPECT_TRUE(remote_name_problem(bad)) << bad;
  }
  for (const auto* good : {"abcd", "0123456789abcdef0123456789abcdef01234567", "ABCDEF12"}) {
    EXPECT_FALSE(sha_problem(good)) << good;
  }
  for (const auto* bad : {"", "abc", "HEAD", "main", "--all", "abcg"}) {
    EXPECT_TRUE(sha_problem(bad)) << bad;
  }
  EXPECT_TRUE(sha_problem(std::string(65, 'a')));
}

TEST(GitRules, KeepsFilesInsideTheWorkingCopyAndOutOfItsGitFolder) {
  for (const auto* good :
       {"a.txt", "src/x y.ts", "-rf", "--all", ":(glob)*", "dir/..name", "a/./b"}) {
    EXPECT_FALSE(relative_path_problem(good)) << good;
  }
  for (const auto* bad : {"", "/etc/passwd", "../x", "a/../../x", "..", ".git/config", "a/.GIT/x",
                          ".Git", "a\\b", "a\nb"}) {
    EXPECT_TRUE(relative_path_problem(bad)) << bad;
  }
}

TEST(GitRules, LimitsWhereAClonePullsFrom) {
  for (const auto* good :
       {"https://github.com/owner/repo.git", "ssh://git@example.com:22/owner/repo.git",
        "git://example.com/owner/repo", "git@github.com:owner/repo.git", "/srv/git/repo.git",
        "file:///srv/git/repo.git", "https://user:token@example.com/o/r.git"}) {
    EXPECT_FALSE(clone_url_problem(good)) << good;
  }
  for (const auto* bad :
       {"", "ext::sh -c touch% /tmp/pwned", "-uhelp", "--upload-pack=touch /tmp/x",
        "http://example.com/o/r.git", "file://host/etc", "file:///", "fd::17",
        "ssh://-oProxyCommand=x/y", "ssh://user@-oProxyCommand=x/y", "relative/folder",
        "https://example.com/a b", "https://example.com/\n", "C:\\repo"}) {
    EXPECT_TRUE(clone_url_problem(bad)) << bad;
  }
}

TEST(GitRules, NamesTheRepositoryOfACloneAddress) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://github.com/owner/repo.git", "owner/repo"},
      {"git@github.com:owner/repo.git", "owner/repo"},
      {"ssh://git@example.com/group/sub/repo/", "sub/repo"},
      {"/srv/git/repo.git", "git/repo"},
      {"repo", ""},
  };
  for (const auto& [url, name] : cases) {
    EXPECT_EQ(full_name_of(url), name) << url;
  }
}

TEST(GitRules, MasksCredentialsInAddresses) {
  EXPECT_EQ(without_credentials("fatal: https://alice:s3cret@example.com/r and "
                                "ssh://ghp_token@host/r"),
            "fatal: https://***@example.com/r and ssh://***@host/r");
  EXPECT_EQ(without_credentials("git@github.com:owner/repo.git"), "git@github.com:owner/repo.git");
}

}  // namespace
}  // namespace vantor::git
