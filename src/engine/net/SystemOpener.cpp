/*
 * Launches another program with a link as its argument and returns without waiting for it to end.
 * A detached thread collects the exit status later, so the caller is held up only for the launch
 * itself.
 */
#include "engine/net/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace wd {
namespace {

// An ended child stays in the process table until it is waited for. The loop repeats only when a
// signal interrupts the wait.
void ReapInBackground(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

bool SystemOpener::Open(const std::string& program, const std::string& url) {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The child starts with no blocked signals and SIGPIPE at its default, whatever
  // the game's threads have set up for themselves.
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  // No shell parses the link, so characters such as & or ; reach the program unchanged as argv[1].
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  // posix_spawnp returns its error number instead of setting errno.
  if (error != 0) {
    Log::Error("Cannot open URL " + Log::Printable(url) + " with " + program + ": " + std::strerror(error));
    return false;
  }
  ReapInBackground(pid);
  return true;
}

}  // namespace wd
