// Running part of a test in a forked child: under limits or a user the test process must not take
// on itself. Only for tests without threads of their own (no Qt).
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

// Runs body in a child process and returns the text it returned, or why it did not finish.
inline std::string RunInChild(const std::function<std::string()>& body) {
  int channel[2];
  if (::pipe(channel) != 0) return "cannot make a pipe";
  const pid_t child = ::fork();
  if (child < 0) return "cannot fork";
  if (child == 0) {
    ::close(channel[0]);
    std::string text;
    try {
      text = body();
    } catch (const std::exception& error) {
      text = error.what();
    } catch (...) {
      text = "unknown exception";
    }
    for (size_t done = 0; done < text.size();) {
      const ssize_t count = ::write(channel[1], text.data() + done, text.size() - done);
      if (count <= 0) break;
      done += size_t(count);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string text;
  char piece[4096];
  for (ssize_t count; (count = ::read(channel[0], piece, sizeof(piece))) > 0;) text.append(piece, size_t(count));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the child ended by signal " + std::to_string(WTERMSIG(status));
  return text;
}

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// In a child of a root test process: becomes the user nobody (group nogroup) for good.
inline bool BecomeNobody() {
  return ::setgroups(0, nullptr) == 0 && ::setresgid(kNoGroup, kNoGroup, kNoGroup) == 0 &&
         ::setresuid(kNobody, kNobody, kNobody) == 0;
}
