#include "platform/net/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "engine/net/ParentalGate.h"
#include "platform/core/Log.h"

extern char** environ;

namespace wd {
namespace {

#ifdef __APPLE__
constexpr const char* kDefaultOpener = "open";
#else
constexpr const char* kDefaultOpener = "xdg-open";
#endif

struct LinkOpenerState {
  bool headless = false;
  std::string lastOpened;
  std::string opener = kDefaultOpener;
};

LinkOpenerState& State() {
  static LinkOpenerState state;
  return state;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

// An https link with a host part and no blanks or control characters: the opener
// receives it as one argument, and anything that could pass for a second one is refused.
bool IsWebLink(std::string_view url) {
  if (!StartsWithNoCase(url, "https://")) return false;
  const std::string_view rest = url.substr(8);
  if (rest.empty() || rest.front() == '/') return false;
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return false;
  }
  return true;
}

// Waits for the opener on a detached thread so that it never lingers as a zombie;
// waiting on its own pid leaves other children to whoever started them.
void ReapInBackground(pid_t pid) {
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

bool SpawnOpener(const std::string& program, const std::string& url) {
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

  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    Log::Error("Cannot open URL " + Log::Printable(url) + " with " + program + ": " + std::strerror(error));
    return false;
  }
  ReapInBackground(pid);
  return true;
}

}  // namespace

bool LinkOpener::Open(std::string_view url) {
  if (!IsWebLink(url)) {
    Log::Error("Refusing to open URL (only https links are allowed): " + Log::Printable(url));
    return false;
  }
  const std::string link(url);
  if (ParentalGate::Enabled()) {
    ParentalGate::Ask("opening " + link, [link](bool granted) {
      if (granted) OpenNow(link);
    });
    return true;
  }
  return OpenNow(link);
}

bool LinkOpener::OpenNow(const std::string& link) {
  LinkOpenerState& s = State();
  if (s.headless) {
    Log::Info("Open URL: " + Log::Printable(link));
    s.lastOpened = link;
    return true;
  }
  if (!SpawnOpener(s.opener, link)) return false;
  s.lastOpened = link;
  return true;
}

void LinkOpener::SetHeadless(bool headless) { State().headless = headless; }
bool LinkOpener::Headless() { return State().headless; }
const std::string& LinkOpener::LastOpened() { return State().lastOpened; }
void LinkOpener::SetOpenerProgram(std::string program) { State().opener = std::move(program); }

}  // namespace wd
