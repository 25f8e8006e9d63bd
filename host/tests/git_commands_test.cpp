#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "git/commands.hpp"
#include "git/process.hpp"
#include "temp_folder.hpp"

// The git commands against real repositories in temporary folders: a working copy, a bare
// "remote" beside it, and a second clone that plays another developer.
namespace vantor::git {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::read_text;
using testing::write_text;
using namespace std::chrono_literals;

class GitCommands : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Neither the user's nor the machine's git configuration takes part.
    ::setenv("GIT_CONFIG_GLOBAL", "/dev/null", 1);
    ::setenv("GIT_CONFIG_NOSYSTEM", "1", 1);
    ::setenv("GIT_AUTHOR_NAME", "Ada Tester", 1);
    ::setenv("GIT_AUTHOR_EMAIL", "ada@example.com", 1);
    ::setenv("GIT_COMMITTER_NAME", "Ada Tester", 1);
    ::setenv("GIT_COMMITTER_EMAIL", "ada@example.com", 1);
  }

  void SetUp() override {
    ASSERT_FALSE(root_.path().empty());
    work_ = (root_.path() / "work").string();
    fs::create_directory(work_);
    sh(work_, {"init", "-q", "-b", "main"});
  }

  // Runs git as a person at the terminal would, to set the scene.
  static std::string sh(const std::string& folder, std::vector<std::string> args) {
    args.insert(args.begin(), {"-C", folder});
    auto ran = run_git(args, {});
    EXPECT_TRUE(ran.ok() && ran->exit_code == 0)
        << args[2] << ": " << (ran ? ran->err : ran.failure().message);
    return ran ? ran->out : "";
  }

  void commit_file(const std::string& name, const std::string& text, const std::string& message) {
    write_text(fs::path(work_) / name, text);
    sh(work_, {"add", "--", name});
    sh(work_, {"commit", "-q", "-m", message});
  }

  json args(json extra = json::object()) const {
    extra["path"] = work_;
    return extra;
  }

  // Through the same reading of the page's arguments as the bridge.
  template <class Request>
  static result<json> call(result<json> (*command)(const Request&, const command_context&),
                           const json& arguments, const command_context& context) {
    return run_command(command, arguments, context);
  }

  static json must(const result<json>& outcome) {
    EXPECT_TRUE(outcome.ok()) << (outcome ? ""
                                          : outcome.failure().page_code + ": " +
                                                outcome.failure().message);
    return outcome ? *outcome : json();
  }

  static std::string code_of(const result<json>& outcome) {
    return outcome ? "ok" : outcome.failure().page_code;
  }

  // A bare remote with main pushed and tracked.
  std::string add_remote() {
    const auto remote = (root_.path() / "remote.git").string();
    sh(root_.path().string(), {"init", "-q", "--bare", "-b", "main", remote});
    sh(work_, {"remote", "add", "origin", remote});
    must(call(&git::push, args({{"branch", "main"}, {"set_upstream", true}}), {}));
    return remote;
  }

  testing::temp_folder root_;
  std::string work_;
};

TEST_F(GitCommands, StatusSortsChangesAndCountsLines) {
  commit_file("a.txt", "one\ntwo\n", "first");
  commit_file("b.txt", "b\n", "second");
  write_text(fs::path(work_) / "a.txt", "one\nTWO\nthree\n");
  sh(work_, {"add", "a.txt"});
  write_text(fs::path(work_) / "a.txt", "one\nTWO\nthree\nfour\n");
  fs::remove(fs::path(work_) / "b.txt");
  fs::create_directory(fs::path(work_) / "new dir");
  write_text(fs::path(work_) / "new dir" / "n.txt", "n\n");

  const auto status = must(call(&git::status, args(), {}));
  EXPECT_EQ(status["repository_path"], fs::canonical(work_).string());
  EXPECT_EQ(status["branch"], "main");
  EXPECT_EQ(status["head_sha"].get<std::string>().size(), 40u);
  EXPECT_EQ(status["operation"], "none");
  ASSERT_EQ(status["staged"].size(), 1u);
  EXPECT_EQ(status["staged"][0]["path"], "a.txt");
  EXPECT_EQ(status["staged"][0]["additions"], 2);
  EXPECT_EQ(status["staged"][0]["deletions"], 1);
  ASSERT_EQ(status["unstaged"].size(), 2u);
  EXPECT_EQ(status["unstaged"][0]["additions"], 1);
  EXPECT_EQ(status["unstaged"][1]["status"], "deleted");
  ASSERT_EQ(status["untracked"].size(), 1u);
  EXPECT_EQ(status["untracked"][0]["path"], "new dir/n.txt");

  // Any folder inside the working copy names it.
  const auto from_inside =
      must(call(&git::status, {{"path", (fs::path(work_) / "new dir").string()}}, {}));
  EXPECT_EQ(from_inside["repository_path"], status["repository_path"]);
}

TEST_F(GitCommands, StatusOfAFreshRepositoryAndOfPlacesThatAreNone) {
  const auto fresh = must(call(&git::status, args(), {}));
  EXPECT_EQ(fresh["branch"], "main");
  EXPECT_EQ(fresh["head_sha"], nullptr);
  EXPECT_EQ(must(call(&git::log, args(), {}))["commits"].size(), 0u);

  const auto plain = root_.path() / "plain";
  fs::create_directory(plain);
  const std::pair<json, const char*> cases[] = {
      {{{"path", plain.string()}}, "GIT_NOT_A_REPOSITORY"},
      {{{"path", (root_.path() / "missing").string()}}, "GIT_NOT_A_REPOSITORY"},
      {{{"path", "work"}}, "GIT_NOT_A_REPOSITORY"},
      {{{"path", (fs::path(work_) / ".git").string()}}, "GIT_NOT_A_REPOSITORY"},
      {{{"path", ""}}, "GIT_INVALID_ARGUMENT"},
      {json::object(), "GIT_INVALID_ARGUMENT"},
  };
  for (const auto& [bad, code] : cases) {
    EXPECT_EQ(code_of(call(&git::status, bad, {})), code) << bad.dump();
  }
}

TEST_F(GitCommands, StageCommitAndReadTheHistory) {
  commit_file("a.txt", "a\n", "first");
  write_text(fs::path(work_) / "a.txt", "a\nb\n");
  write_text(fs::path(work_) / "c.txt", "c\n");
  must(call(&git::stage, args({{"files", {"a.txt", "c.txt"}}}), {}));
  auto status = must(call(&git::status, args(), {}));
  EXPECT_EQ(status["staged"].size(), 2u);
  EXPECT_EQ(status["untracked"].size(), 0u);

  must(call(&git::unstage, args({{"files", {"c.txt"}}}), {}));
  status = must(call(&git::status, args(), {}));
  EXPECT_EQ(status["staged"].size(), 1u);
  EXPECT_EQ(status["untracked"].size(), 1u);

  const auto made = must(call(
      &git::commit, args({{"message", "Add b\n\nBecause b matters."}, {"signoff", true}}), {}));
  EXPECT_EQ(made["sha"].get<std::string>().size(), 40u);
  EXPECT_TRUE(made["sha"].get<std::string>().starts_with(made["short_sha"].get<std::string>()));

  const auto history = must(call(&git::log, args(), {}));
  ASSERT_EQ(history["commits"].size(), 2u);
  const auto& newest = history["commits"][0];
  EXPECT_EQ(newest["sha"], made["sha"]);
  EXPECT_EQ(newest["summary"], "Add b");
  EXPECT_EQ(newest["body"], "Because b matters.\n\nSigned-off-by: Ada Tester <ada@example.com>");
  EXPECT_EQ(newest["author_name"], "Ada Tester");
  EXPECT_EQ(newest["parents"], json::array({history["commits"][1]["sha"]}));
  EXPECT_EQ(newest["refs"], json::array({"HEAD", "main"}));
  EXPECT_EQ(history["has_more"], false);
  const auto cut = must(call(&git::log, args({{"limit", 1}}), {}));
  EXPECT_EQ(cut["commits"].size(), 1u);
  EXPECT_EQ(cut["has_more"], true);

  must(call(&git::stage, args({{"files", {"c.txt"}}}), {}));
  const auto amended = must(call(&git::commit, args({{"message", ""}, {"amend", true}}), {}));
  EXPECT_NE(amended["sha"], made["sha"]);
  const auto after_amend = must(call(&git::log, args(), {}));
  EXPECT_EQ(after_amend["commits"].size(), 2u);
  EXPECT_EQ(after_amend["commits"][0]["summary"], "Add b");
  EXPECT_EQ(must(call(&git::diff, args({{"sha", amended["sha"]}}), {}))["files"].size(), 2u);

  EXPECT_EQ(code_of(call(&git::commit, args({{"message", "  \n"}}), {})), "GIT_INVALID_ARGUMENT");
  EXPECT_EQ(code_of(call(&git::commit, args({{"message", "nothing"}}), {})),
            "GIT_NOTHING_TO_COMMIT");
  EXPECT_EQ(code_of(call(&git::log, args({{"branch", "nope"}}), {})), "GIT_NOT_FOUND");
  EXPECT_EQ(code_of(call(&git::log, args({{"limit", 0}}), {})), "GIT_INVALID_ARGUMENT");
}

TEST_F(GitCommands, FileNamesThatLookLikeOptionsStayFileNames) {
  commit_file("keep.txt", "k\n", "first");
  write_text(fs::path(work_) / "keep.txt", "changed\n");
  write_text(fs::path(work_) / "--all", "x\n");
  must(call(&git::stage, args({{"files", {"--all"}}}), {}));
  const auto status = must(call(&git::status, args(), {}));
  ASSERT_EQ(status["staged"].size(), 1u);
  EXPECT_EQ(status["staged"][0]["path"], "--all");
  EXPECT_EQ(status["unstaged"][0]["path"], "keep.txt");

  // Pathspec magic and globs are literal names too.
  EXPECT_NE(code_of(call(&git::stage, args({{"files", {"*.txt"}}}), {})), "ok");
  EXPECT_NE(code_of(call(&git::stage, args({{"files", {":(top)keep.txt"}}}), {})), "ok");
  EXPECT_EQ(must(call(&git::status, args(), {}))["staged"].size(), 1u);
}

TEST_F(GitCommands, RefusesFilesOutsideTheWorkingCopy) {
  commit_file("a.txt", "a\n", "first");
  const auto outside = root_.path() / "outside";
  fs::create_directory(outside);
  write_text(outside / "secret.txt", "s\n");
  fs::create_directory_symlink(outside, fs::path(work_) / "link");
  const json cases[] = {
      {"../outside/secret.txt"},
      {"/etc/passwd"},
      {"link/secret.txt"},
      {".git/config"},
      json::array(),
      {"a.txt", 5},
      "a.txt",
  };
  for (const auto& files : cases) {
    for (auto* command : {&git::stage, &git::unstage}) {
      EXPECT_EQ(code_of(call(command, args({{"files", files}}), {})), "GIT_INVALID_ARGUMENT")
          << files.dump();
    }
    EXPECT_EQ(code_of(call(&git::reset, args({{"files", files}, {"mode", "discard"}}), {})),
              "GIT_INVALID_ARGUMENT")
        << files.dump();
  }
  EXPECT_EQ(read_text(outside / "secret.txt"), "s\n");
  EXPECT_EQ(code_of(call(&git::diff_file, args({{"file", "../outside/secret.txt"}}), {})),
            "GIT_INVALID_ARGUMENT");
}

TEST_F(GitCommands, DiscardRestoresTrackedFilesAndRemovesUntrackedOnes) {
  commit_file("a.txt", "a\n", "first");
  commit_file("b.txt", "b\n", "second");
  write_text(fs::path(work_) / "a.txt", "edited\n");
  write_text(fs::path(work_) / "b.txt", "staged\n");
  sh(work_, {"add", "b.txt"});
  write_text(fs::path(work_) / "b.txt", "staged then edited\n");
  write_text(fs::path(work_) / "junk.txt", "junk\n");
  write_text(fs::path(work_) / "kept.txt", "kept\n");

  EXPECT_EQ(code_of(call(&git::reset, args({{"files", {"a.txt"}}, {"mode", "hard"}}), {})),
            "GIT_INVALID_ARGUMENT");
  EXPECT_EQ(read_text(fs::path(work_) / "a.txt"), "edited\n");

  must(call(&git::reset, args({{"files", {"a.txt", "b.txt", "junk.txt"}}, {"mode", "discard"}}),
            {}));
  EXPECT_EQ(read_text(fs::path(work_) / "a.txt"), "a\n");
  EXPECT_EQ(read_text(fs::path(work_) / "b.txt"), "staged\n");  // the staged version stays
  EXPECT_FALSE(fs::exists(fs::path(work_) / "junk.txt"));
  EXPECT_TRUE(fs::exists(fs::path(work_) / "kept.txt"));
}

TEST_F(GitCommands, DiffsOneFileInEachPlaceAndOneCommitWhole) {
  commit_file("a.txt", "one\ntwo\n", "first");
  const auto root_sha = must(call(&git::log, args(), {}))["commits"][0]["sha"].get<std::string>();
  write_text(fs::path(work_) / "a.txt", "one\nTWO\n");
  sh(work_, {"add", "a.txt"});
  write_text(fs::path(work_) / "a.txt", "one\nTWO\nthree\n");
  write_text(fs::path(work_) / "fresh.txt", "x\ny\n");

  const auto staged = must(call(&git::diff_file, args({{"file", "a.txt"}, {"staged", true}}), {}));
  EXPECT_EQ(staged["status"], "modified");
  EXPECT_EQ(staged["additions"], 1);
  EXPECT_EQ(staged["deletions"], 1);
  const auto worktree = must(call(&git::diff_file, args({{"file", "a.txt"}}), {}));
  EXPECT_EQ(worktree["additions"], 1);
  EXPECT_EQ(worktree["deletions"], 0);
  EXPECT_EQ(worktree["hunks"][0]["lines"].back()["content"], "three");
  const auto untracked = must(call(&git::diff_file, args({{"file", "fresh.txt"}}), {}));
  EXPECT_EQ(untracked["status"], "added");
  EXPECT_EQ(untracked["path"], "fresh.txt");
  EXPECT_EQ(untracked["additions"], 2);
  const auto outside = root_.path() / "outside.txt";
  write_text(outside, "private\n");
  fs::create_symlink(outside, fs::path(work_) / "link");
  const auto link = must(call(&git::diff_file, args({{"file", "link"}}), {}));
  ASSERT_EQ(link["hunks"].size(), 1u);
  EXPECT_EQ(link["hunks"][0]["lines"][0]["content"], outside.string());
  fs::remove(fs::path(work_) / "link");

  sh(work_, {"add", "-A"});
  sh(work_, {"commit", "-q", "-m", "second"});
  const auto second = must(call(&git::log, args(), {}))["commits"][0]["sha"].get<std::string>();
  const auto in_commit =
      must(call(&git::diff_file, args({{"file", "fresh.txt"}, {"sha", second}}), {}));
  EXPECT_EQ(in_commit["status"], "added");
  const auto in_root =
      must(call(&git::diff_file, args({{"file", "a.txt"}, {"sha", root_sha}}), {}));
  EXPECT_EQ(in_root["status"], "added");
  EXPECT_EQ(in_root["additions"], 2);

  const auto detail = must(call(&git::diff, args({{"sha", second}}), {}));
  EXPECT_EQ(detail["commit"]["summary"], "second");
  ASSERT_EQ(detail["files"].size(), 2u);
  EXPECT_EQ(detail["files"][0]["path"], "a.txt");
  EXPECT_EQ(detail["files"][1]["status"], "added");
  EXPECT_EQ(detail["additions"], 4);
  EXPECT_EQ(detail["deletions"], 1);
  const auto first = must(call(&git::diff, args({{"sha", root_sha.substr(0, 10)}}), {}));
  EXPECT_EQ(first["files"].size(), 1u);
  EXPECT_EQ(first["additions"], 2);

  EXPECT_EQ(code_of(call(&git::diff, args({{"sha", "--all"}}), {})), "GIT_INVALID_ARGUMENT");
  EXPECT_EQ(code_of(call(&git::diff, args({{"sha", "deadbeef"}}), {})), "GIT_NOT_FOUND");
}

TEST_F(GitCommands, BranchesAreCreatedAndSwitchedOnlyUnderValidNames) {
  commit_file("a.txt", "a\n", "first");
  must(call(&git::create_branch,
            args({{"name", "feature/x"}, {"from", "main"}, {"checkout", true}}), {}));
  EXPECT_EQ(must(call(&git::status, args(), {}))["branch"], "feature/x");
  must(call(&git::checkout, args({{"branch", "main"}}), {}));
  EXPECT_EQ(must(call(&git::status, args(), {}))["branch"], "main");
  must(call(&git::create_branch, args({{"name", "quiet"}}), {}));
  EXPECT_EQ(must(call(&git::status, args(), {}))["branch"], "main");
  EXPECT_EQ(code_of(call(&git::create_branch, args({{"name", "quiet"}}), {})),
            "GIT_ALREADY_EXISTS");

  for (const auto* bad : {"-D", "--orphan", "a..b", "has space", "x.lock"}) {
    EXPECT_EQ(code_of(call(&git::create_branch, args({{"name", bad}}), {})), "GIT_INVALID_ARGUMENT")
        << bad;
    EXPECT_EQ(code_of(call(&git::checkout, args({{"branch", bad}}), {})), "GIT_INVALID_ARGUMENT")
        << bad;
    EXPECT_EQ(code_of(call(&git::create_branch, args({{"name", "ok"}, {"from", bad}}), {})),
              "GIT_INVALID_ARGUMENT")
        << bad;
  }
  const auto branches = sh(work_, {"branch", "--format=%(refname:short)"});
  EXPECT_EQ(branches, "feature/x\nmain\nquiet\n");
  EXPECT_EQ(code_of(call(&git::checkout, args({{"branch", "nope"}}), {})), "GIT_NOT_FOUND");
}

TEST_F(GitCommands, ConflictsAreListedWithMarkersAndResolvedBySide) {
  commit_file("a.txt", "base\n", "base");
  sh(work_, {"switch", "-q", "-c", "other"});
  commit_file("a.txt", "theirs\n", "theirs");
  sh(work_, {"switch", "-q", "main"});
  commit_file("a.txt", "ours\n", "ours");
  auto merged = run_git({"-C", work_, "merge", "other"}, {});
  ASSERT_TRUE(merged.ok());
  ASSERT_EQ(merged->exit_code, 1);

  auto status = must(call(&git::status, args(), {}));
  EXPECT_EQ(status["operation"], "merge");
  ASSERT_EQ(status["conflicted"].size(), 1u);
  EXPECT_EQ(status["conflicted"][0]["path"], "a.txt");
  EXPECT_EQ(status["conflicted"][0]["kind"], "both_modified");
  EXPECT_EQ(status["conflicted"][0]["markers"], 1);
  EXPECT_EQ(status["conflicted"][0]["resolved"], false);

  EXPECT_EQ(code_of(call(&git::checkout,
                         args({{"files", {"a.txt"}}, {"side", "mine"}, {"stage", true}}), {})),
            "GIT_INVALID_ARGUMENT");
  EXPECT_EQ(
      code_of(call(&git::checkout, args({{"files", {"a.txt", "b.txt"}}, {"side", "ours"}}), {})),
      "GIT_INVALID_ARGUMENT");
  must(call(&git::checkout, args({{"files", {"a.txt"}}, {"side", "theirs"}, {"stage", true}}), {}));
  EXPECT_EQ(read_text(fs::path(work_) / "a.txt"), "theirs\n");
  status = must(call(&git::status, args(), {}));
  EXPECT_EQ(status["conflicted"].size(), 0u);
  EXPECT_EQ(status["staged"].size(), 1u);
  EXPECT_EQ(status["operation"], "merge");
  must(call(&git::commit, args({{"message", "Merge other"}}), {}));
  EXPECT_EQ(must(call(&git::status, args(), {}))["operation"], "none");
}

TEST_F(GitCommands, StashKeepsEveryChangeUntilPopped) {
  commit_file("a.txt", "a\n", "first");
  EXPECT_EQ(code_of(call(&git::stash, args(), {})), "GIT_NOTHING_TO_STASH");
  EXPECT_EQ(code_of(call(&git::stash_pop, args(), {})), "GIT_NO_STASH");
  write_text(fs::path(work_) / "a.txt", "edited\n");
  write_text(fs::path(work_) / "new.txt", "new\n");
  must(call(&git::stash, args({{"message", "--keep-index"}}), {}));
  auto status = must(call(&git::status, args(), {}));
  EXPECT_EQ(status["stash_count"], 1);
  EXPECT_EQ(status["unstaged"].size(), 0u);
  EXPECT_EQ(status["untracked"].size(), 0u);
  EXPECT_NE(sh(work_, {"stash", "list"}).find("--keep-index"), std::string::npos);
  must(call(&git::stash_pop, args(), {}));
  status = must(call(&git::status, args(), {}));
  EXPECT_EQ(status["stash_count"], 0);
  EXPECT_EQ(read_text(fs::path(work_) / "a.txt"), "edited\n");
  EXPECT_EQ(read_text(fs::path(work_) / "new.txt"), "new\n");
}

// A working copy whose own configuration names a program at every place git would run one while
// its state is read. Each program leaves a marker; reading through the commands leaves none,
// while git run as at the terminal leaves them all (so the scene is as hostile as it claims).
TEST_F(GitCommands, ReadingAHostileWorkingCopyRunsNothingItNames) {
  const auto markers = root_.path() / "markers";
  fs::create_directory(markers);
  auto trap = [&](const std::string& name) {
    const auto program = root_.path() / ("trap-" + name);
    write_text(program, "#!/bin/sh\ntouch '" + (markers / name).string() + "'\ncat\n");
    fs::permissions(program, fs::perms::owner_all);
    return program.string();
  };
  write_text(fs::path(work_) / ".gitattributes",
             "*.txt filter=trap diff=trap\n*.bin filter=long\n");
  commit_file("a.txt", "one\n", "first");
  commit_file("b.bin", "two\n", "second");
  // A signed commit makes showing signatures call the signing program.
  const auto tree = sh(work_, {"rev-parse", "HEAD^{tree}"});
  const auto parent = sh(work_, {"rev-parse", "HEAD"});
  write_text(root_.path() / "signed",
             "tree " + tree + "parent " + parent +
                 "author Ada Tester <ada@example.com> 1700000000 +0000\n"
                 "committer Ada Tester <ada@example.com> 1700000000 +0000\n"
                 "gpgsig -----BEGIN PGP SIGNATURE-----\n \n AAAA\n -----END PGP SIGNATURE-----\n"
                 "\nsigned\n");
  const auto signed_sha =
      sh(work_, {"hash-object", "-t", "commit", "-w", (root_.path() / "signed").string()});
  sh(work_, {"update-ref", "refs/heads/main", signed_sha.substr(0, 40)});

  write_text(fs::path(work_) / ".git" / "extra.config",
             "[filter \"trap\"]\n\tclean = " + trap("clean") + "\n\tsmudge = " + trap("smudge") +
                 "\n\trequired = true\n");
  const std::pair<const char*, std::string> config[] = {
      {"include.path", "extra.config"},
      {"filter.long.process", trap("process")},
      {"core.fsmonitor", trap("fsmonitor")},
      {"diff.external", trap("external")},
      {"diff.trap.textconv", trap("textconv")},
      {"core.pager", trap("pager")},
      {"pager.status", trap("pager-status")},
      {"log.showSignature", "true"},
      {"gpg.program", trap("gpg")},
  };
  for (const auto& [key, value] : config) {
    sh(work_, {"config", key, value});
  }
  write_text(fs::path(work_) / "c.txt", "new\n");
  sh(work_, {"add", "--", "c.txt"});
  write_text(fs::path(work_) / "c.txt", "newer\n");
  // Same content, other times: only running the clean filter tells whether the files changed.
  for (const auto* name : {"a.txt", "b.bin"}) {
    fs::last_write_time(fs::path(work_) / name, fs::file_time_type::clock::now() - 1h);
  }
  write_text(fs::path(work_) / "d.txt", "untracked\n");
  fs::remove_all(markers);
  fs::create_directory(markers);

  const auto status = must(call(&git::status, args(), {}));
  EXPECT_EQ(status["staged"].size(), 1u);
  EXPECT_EQ(status["unstaged"].size(), 1u);
  for (const auto& file :
       {json{{"file", "c.txt"}}, json{{"file", "c.txt"}, {"staged", true}}, json{{"file", "d.txt"}},
        json{{"file", "a.txt"}, {"sha", signed_sha.substr(0, 40)}}}) {
    must(call(&git::diff_file, args(file), {}));
  }
  EXPECT_EQ(must(call(&git::log, args(), {}))["commits"].size(), 3u);
  must(call(&git::diff, args({{"sha", parent.substr(0, 40)}}), {}));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(markers)) {
    left.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(left, std::vector<std::string>{});

  // A diff of the working tree stores what it learnt in the index: make the files stale again.
  for (const auto* name : {"a.txt", "b.bin"}) {
    fs::last_write_time(fs::path(work_) / name, fs::file_time_type::clock::now() - 2h);
  }
  for (const auto& command :
       std::vector<std::vector<std::string>>{{"-C", work_, "status"},
                                             {"-C", work_, "diff", "--", "c.txt"},
                                             {"-C", work_, "diff", "--no-ext-diff", "--", "c.txt"},
                                             {"-C", work_, "log", "-1"}}) {
    ASSERT_TRUE(run_git(command, {}).ok());
  }
  for (const auto* name : {"fsmonitor", "clean", "process", "external", "textconv", "gpg"}) {
    EXPECT_TRUE(fs::exists(markers / name)) << name;
  }
}

TEST_F(GitCommands, PushFetchAndPullAgainstABareRemote) {
  commit_file("a.txt", "a\n", "first");
  const auto remote = add_remote();
  auto status = must(call(&git::status, args(), {}));
  EXPECT_EQ(status["upstream"], "origin/main");
  EXPECT_EQ(status["ahead"], 0);

  // Another developer pushes a commit.
  const auto other = (root_.path() / "other").string();
  sh(root_.path().string(), {"clone", "-q", remote, other});
  write_text(fs::path(other) / "b.txt", "b\n");
  sh(other, {"add", "b.txt"});
  sh(other, {"commit", "-q", "-m", "from the other side"});
  sh(other, {"push", "-q", "origin", "main"});

  const auto fetched = must(call(&git::fetch, args(), {}));
  EXPECT_EQ(fetched["behind"], 1);
  EXPECT_EQ(fetched["ahead"], 0);

  // Our own commit cannot be pushed over theirs.
  commit_file("c.txt", "c\n", "ours");
  const auto rejected = call(&git::push, args({{"branch", "main"}}), {});
  EXPECT_EQ(code_of(rejected), "GIT_PUSH_REJECTED");

  const auto pulled = must(call(&git::pull, args({{"remote", "origin"}, {"branch", "main"}}), {}));
  EXPECT_EQ(pulled["behind"], 0);
  EXPECT_EQ(pulled["ahead"], 2);
  EXPECT_TRUE(fs::exists(fs::path(work_) / "b.txt"));
  const auto pushed = must(call(&git::push, args({{"branch", "main"}}), {}));
  EXPECT_EQ(pushed["ahead"], 0);
  EXPECT_EQ(pushed["message"], "Pushed main to origin.");

  // A new branch is pushed and tracked.
  must(call(&git::create_branch, args({{"name", "topic"}, {"checkout", true}}), {}));
  must(call(&git::push, args({{"branch", "topic"}, {"set_upstream", true}}), {}));
  EXPECT_EQ(must(call(&git::status, args(), {}))["upstream"], "origin/topic");

  const json bad_remotes[] = {"--upload-pack=touch x", "-v", "ext::sh", "a b"};
  for (const auto& name : bad_remotes) {
    EXPECT_EQ(code_of(call(&git::fetch, args({{"remote", name}}), {})), "GIT_INVALID_ARGUMENT")
        << name;
    EXPECT_EQ(code_of(call(&git::pull, args({{"remote", name}}), {})), "GIT_INVALID_ARGUMENT")
        << name;
    EXPECT_EQ(code_of(call(&git::push, args({{"remote", name}}), {})), "GIT_INVALID_ARGUMENT")
        << name;
  }
  EXPECT_EQ(code_of(call(&git::fetch, args({{"remote", "nowhere"}}), {})),
            "GIT_REMOTE_UNREACHABLE");
  EXPECT_FALSE(fs::exists(fs::path(work_) / "x"));
}

TEST_F(GitCommands, PullWithConflictsReportsThem) {
  commit_file("a.txt", "base\n", "base");
  const auto remote = add_remote();
  const auto other = (root_.path() / "other").string();
  sh(root_.path().string(), {"clone", "-q", remote, other});
  write_text(fs::path(other) / "a.txt", "theirs\n");
  sh(other, {"commit", "-q", "-am", "theirs"});
  sh(other, {"push", "-q", "origin", "main"});
  commit_file("a.txt", "ours\n", "ours");

  const auto pulled = call(&git::pull, args(), {});
  ASSERT_EQ(code_of(pulled), "GIT_CONFLICT");
  EXPECT_NE(pulled.failure().message.find("a.txt"), std::string::npos);
  EXPECT_EQ(must(call(&git::status, args(), {}))["conflicted"].size(), 1u);
}

TEST_F(GitCommands, ClonesALocalRepositoryReportingProgress) {
  for (int i = 0; i < 5; ++i) {
    // Appending rather than prefixing: GCC 12 at -O3 misreports "literal" + string as overlapping.
    const auto number = std::to_string(i);
    commit_file(std::string("f").append(number).append(".txt"), std::string(1000, 'x'),
                std::string("c").append(number));
  }
  const auto remote = add_remote();
  const auto destination = (root_.path() / "clones" / "copy").string();
  fs::create_directory(root_.path() / "clones");

  std::mutex seen_lock;
  std::vector<json> seen;
  const command_context context{nullptr, [&](const json& progress) {
                                  const std::scoped_lock lock(seen_lock);
                                  seen.push_back(progress);
                                }};
  const auto cloned =
      must(call(&git::clone, {{"url", remote}, {"destination", destination}}, context));
  EXPECT_EQ(cloned["path"], destination);
  EXPECT_EQ(cloned["default_branch"], "main");
  EXPECT_EQ(cloned["full_name"], fs::path(root_.path()).filename().string() + "/remote");
  EXPECT_TRUE(fs::exists(fs::path(destination) / "f4.txt"));
  ASSERT_FALSE(seen.empty());
  for (const auto& progress : seen) {
    EXPECT_TRUE(progress["operation"].is_string());
    EXPECT_GE(progress["progress"].get<double>(), 0);
    EXPECT_LE(progress["progress"].get<double>(), 100);
  }

  EXPECT_EQ(code_of(call(&git::clone, {{"url", remote}, {"destination", destination}}, {})),
            "GIT_ALREADY_EXISTS");
  const auto by_url = must(
      call(&git::clone,
           {{"url", "file://" + remote}, {"destination", (root_.path() / "by-url").string()}}, {}));
  EXPECT_TRUE(fs::exists(fs::path(by_url["path"].get<std::string>()) / "f4.txt"));
  const std::pair<json, json> bad[] = {
      {"ext::sh -c touch% /tmp/vantor-pwned", (root_.path() / "x").string()},
      {"--upload-pack=touch /tmp/vantor-pwned", (root_.path() / "x").string()},
      {"http://127.0.0.1/o/r.git", (root_.path() / "x").string()},
      {remote, "relative/place"},
      {remote, (root_.path() / "no" / "parent").string()},
  };
  for (const auto& [url, target] : bad) {
    EXPECT_EQ(code_of(call(&git::clone, {{"url", url}, {"destination", target}}, {})),
              "GIT_INVALID_ARGUMENT")
        << url << " " << target;
  }
  EXPECT_FALSE(fs::exists("/tmp/vantor-pwned"));
  EXPECT_FALSE(fs::exists(root_.path() / "x"));
}

TEST(GitProcess, StopsAGitThatRunsPastItsTimeLimit) {
  const auto started = std::chrono::steady_clock::now();
  const auto ran =
      run_git({"-c", "alias.wait=!sleep 20", "wait"}, {.timeout = std::chrono::milliseconds(300)});
  ASSERT_FALSE(ran.ok());
  EXPECT_EQ(ran.failure().page_code, "GIT_TIMEOUT");
  // The whole process group goes, so the shell's sleep does not keep the pipes open.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

TEST(GitProcess, StopsAGitWhenTheHostCloses) {
  std::atomic<bool> cancel{true};
  const auto ran = run_git({"-c", "alias.wait=!sleep 20", "wait"}, {.cancel = &cancel});
  ASSERT_FALSE(ran.ok());
  EXPECT_EQ(ran.failure().page_code, "GIT_CANCELLED");
}

}  // namespace
}  // namespace vantor::git
