/*
 * Runs git as a child process and collects its output, its error text and its exit code. run_git
 * builds the environment, starts the child on two pipes, then reads both in one poll loop until
 * they close, the deadline passes or the caller cancels. Only after that does it wait for the
 * child and decide between an error and a result. The order matters: the parent's write ends must
 * be closed before reading, and a killed child must still be waited for.
 */
#include "git/process.hpp"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace vantor::git {
namespace {

// Owns one descriptor and closes it on destruction, so each early return in run_git releases its
// pipes. Copying is deleted because two owners would close the same number twice; -1 means empty.
class fd {
 public:
  fd() = default;
  explicit fd(int value) : value_(value) {}
  ~fd() { reset(); }
  fd(const fd&) = delete;
  fd& operator=(const fd&) = delete;
  [[nodiscard]] int get() const { return value_; }
  void take(int value) {
    reset();
    value_ = value;
  }
  void reset() {
    if (value_ >= 0) {
      ::close(value_);
    }
    // Makes a second reset harmless: the number may by then belong to another open file.
    value_ = -1;
  }

 private:
  int value_ = -1;
};

// O_CLOEXEC keeps the ends out of other programs started meanwhile, which could hold a write end
// open and delay the end of the output. On failure both arguments stay as they were.
bool make_pipe(fd& read_end, fd& write_end) {
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
    return false;
  }
  read_end.take(ends[0]);
  write_end.take(ends[1]);
  return true;
}

// Variables that would point git at another repository, index or configuration, or change how
// it parses what we pass, are left out; the ones that choose who commits and how to reach
// remotes are kept.
bool inherited(std::string_view entry) {
  // LC_ALL is left out because child_environment adds its own, and with two entries of one name it
  // is unclear which counts.
  if (!entry.starts_with("GIT_")) {
    return !entry.starts_with("LC_ALL=") && !entry.starts_with("LANGUAGE=");
  }
  // The "=" makes the whole name match: "GIT_SSH=" does not let other names starting with GIT_SSH
  // through.
  static constexpr std::array<std::string_view, 14> kept{
      "GIT_AUTHOR_NAME=",     "GIT_AUTHOR_EMAIL=",   "GIT_AUTHOR_DATE=",   "GIT_COMMITTER_NAME=",
      "GIT_COMMITTER_EMAIL=", "GIT_COMMITTER_DATE=", "GIT_SSH=",           "GIT_SSH_COMMAND=",
      "GIT_SSH_VARIANT=",     "GIT_ASKPASS=",        "GIT_CONFIG_GLOBAL=", "GIT_CONFIG_NOSYSTEM=",
      "GIT_EXEC_PATH=",       "GIT_SSL_CAINFO=",
  };
  for (const auto prefix : kept) {
    if (entry.starts_with(prefix)) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> child_environment(
    const std::vector<std::pair<std::string, std::string>>& settings) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (inherited(*entry)) {
      env.emplace_back(*entry);
    }
  }
  // No prompt can be answered: fail instead of waiting for a terminal or an editor.
  env.emplace_back("GIT_TERMINAL_PROMPT=0");
  env.emplace_back("GCM_INTERACTIVE=never");
  // `true` exits at once with success, so git takes the prepared message unchanged.
  env.emplace_back("GIT_EDITOR=true");
  env.emplace_back("GIT_MERGE_AUTOEDIT=no");
  // Status and diff must not take locks that a commit running beside them needs.
  env.emplace_back("GIT_OPTIONAL_LOCKS=0");
  // Messages are matched to classify failures.
  env.emplace_back("LC_ALL=C");
  // One setting core.pager=cat becomes GIT_CONFIG_COUNT=1, GIT_CONFIG_KEY_0=core.pager and
  // GIT_CONFIG_VALUE_0=cat. Inherited variables of these names were dropped above, so the
  // numbering starts clean.
  env.push_back(std::string("GIT_CONFIG_COUNT=").append(std::to_string(settings.size())));
  for (std::size_t i = 0; i < settings.size(); ++i) {
    const auto n = std::to_string(i);
    env.push_back(std::string("GIT_CONFIG_KEY_").append(n).append("=").append(settings[i].first));
    env.push_back(
        std::string("GIT_CONFIG_VALUE_").append(n).append("=").append(settings[i].second));
  }
  return env;
}

// Hands complete lines (ended by "\n" or "\r") of `pending` to the callback.
void flush_lines(std::string& pending, const std::function<void(std::string_view)>& each) {
  // "10%\r20%\r\nab" hands over "10%" and "20%" and keeps "ab" for the next chunk; the empty
  // stretch inside "\r\n" is skipped. The views are valid only during the callback.
  std::size_t start = 0;
  while (true) {
    const auto end = pending.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      break;
    }
    if (end > start) {
      each(std::string_view(pending).substr(start, end - start));
    }
    start = end + 1;
  }
  pending.erase(0, start);
}

}  // namespace

result<run_output> run_git(const std::vector<std::string>& args, const run_options& options) {
  fd out_read;
  fd out_write;
  fd err_read;
  fd err_write;
  if (!make_pipe(out_read, out_write) || !make_pipe(err_read, err_write)) {
    return fail(errc::io, std::string("could not start git: ") + std::strerror(errno));
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The copies made by dup2 do not carry close-on-exec, so 1 and 2 survive the exec while the
  // original ends close.
  posix_spawn_file_actions_adddup2(&actions, out_write.get(), 1);
  posix_spawn_file_actions_adddup2(&actions, err_write.get(), 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Ignored and blocked signals are passed on through exec, so the child gets the default SIGPIPE
  // and an empty mask whatever the host has set.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  // A new session also makes the child leader of a process group numbered `pid`, which lets
  // kill(-pid) below reach the helpers git starts.
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<std::string> argv_text{"git"};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into `argv_text`, which must not change before the spawn; the same holds for
  // `env_text` and `envp`.
  for (auto& arg : argv_text) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  auto env_text = child_environment(options.settings);
  std::vector<char*> envp;
  for (auto& entry : env_text) {
    envp.push_back(entry.data());
  }
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = ::posix_spawnp(&pid, "git", &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // While the parent holds a write end, the pipes never report their end and the loop below would
  // run to the deadline.
  out_write.reset();
  err_write.reset();
  if (spawned != 0) {
    return error{errc::unavailable, "the git program could not be started", "GIT_UNAVAILABLE"};
  }

  run_output output;
  std::string pending;
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  bool timed_out = false;
  bool cancelled = false;
  std::array<pollfd, 2> watched{pollfd{out_read.get(), POLLIN, 0},
                                pollfd{err_read.get(), POLLIN, 0}};
  std::array<char, 16384> buffer{};
  // Ends when both streams have closed, not when git exits. poll waits at most 100 ms, so
  // cancelling and the deadline are noticed soon even when git is silent.
  while (watched[0].fd >= 0 || watched[1].fd >= 0) {
    if (options.cancel != nullptr && options.cancel->load()) {
      cancelled = true;
    } else if (std::chrono::steady_clock::now() >= deadline) {
      timed_out = true;
    }
    if (cancelled || timed_out) {
      ::kill(-pid, SIGKILL);
      break;
    }
    const int ready = ::poll(watched.data(), watched.size(), 100);
    if (ready < 0 && errno != EINTR) {
      ::kill(-pid, SIGKILL);
      break;
    }
    for (std::size_t i = 0; i < watched.size(); ++i) {
      // A hang-up is read as well, since data may still wait in the pipe; read returning 0 marks
      // the real end.
      if (watched[i].fd < 0 || (watched[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        continue;
      }
      const auto got = ::read(watched[i].fd, buffer.data(), buffer.size());
      if (got <= 0) {
        if (got < 0 && errno == EINTR) {
          continue;
        }
        // poll ignores a negative descriptor, so this stream is finished while the other goes on.
        watched[i].fd = -1;
        continue;
      }
      const std::string_view chunk(buffer.data(), static_cast<std::size_t>(got));
      if (i == 0) {
        // With a limit of 10 and 8 bytes stored, a chunk of 5 adds 2 and sets `truncated`. Reading
        // goes on past the limit, or git would block on a full pipe.
        const auto room = options.output_limit - std::min(options.output_limit, output.out.size());
        output.out.append(chunk.substr(0, room));
        output.truncated = output.truncated || chunk.size() > room;
      } else {
        // Tested before appending, so the text may pass 1 MiB by up to one chunk. The callback
        // still gets the later lines.
        if (output.err.size() < (1U << 20U)) {
          output.err.append(chunk);
        }
        if (options.on_error_line) {
          pending.append(chunk);
          flush_lines(pending, options.on_error_line);
        }
      }
    }
  }
  int status = 0;
  // Reaps the child on each path out of the loop, killed or not, so no zombie is left.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (timed_out) {
    return error{errc::unavailable, "git took too long and was stopped", "GIT_TIMEOUT"};
  }
  if (cancelled) {
    return error{errc::unavailable, "git was stopped because the app is closing", "GIT_CANCELLED"};
  }
  if (WIFEXITED(status)) {
    output.exit_code = WEXITSTATUS(status);
    // Where a failed exec shows only in the child, posix_spawn reports it as exit code 127.
    if (output.exit_code == 127 && output.out.empty() && output.err.empty()) {
      return error{errc::unavailable, "the git program could not be started", "GIT_UNAVAILABLE"};
    }
  } else {
    // The shell's convention: a child ended by SIGKILL (9) gives 137.
    output.exit_code = 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  }
  return output;
}

}  // namespace vantor::git
