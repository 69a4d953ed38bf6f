/*
 * Copies a PNG into a folder of the app's own below the player's pictures folder, once the
 * parental gate has granted it. Share checks the file name and leaves the bytes with the gate's
 * callback; on a grant, CopyToPictures finds the folder, picks a name not yet taken and writes the
 * file. Each way out is reported through the caller's callback, as shared, refused or failed.
 */
#include "platform/net/PictureShare.h"

#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/net/ParentalGate.h"
#include "engine/storage/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

extern char** environ;

namespace wd {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = "Wedding Day";

// What `xdg-user-dir PICTURES` prints, without its line end; empty when it cannot run.
std::string XdgPicturesFolder() {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // Writable arrays, because argv takes pointers to non-const char, which string literals do not
  // convert to.
  char program[] = "xdg-user-dir";
  char which[] = "PICTURES";
  char* argv[] = {program, which, nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  std::string out;
  if (error == 0) {
    char chunk[512];
    // Reading ends when read returns 0, which can only happen once the parent's own write end is
    // closed, as it is above. A read interrupted by a signal is tried again.
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 || out.size() > 4096) break;
      out.append(chunk, static_cast<std::size_t>(n));
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Output counts only after a normal exit with status 0; otherwise the caller falls back as if
    // the program had not run.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  ::close(pipeEnds[0]);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

// The player's pictures folder; empty when none can be found.
fs::path PicturesFolder() {
  // A configured folder wins and is used as it stands; next comes the xdg answer, then "Pictures"
  // under HOME.
  const std::string configured = Settings::GetString("picturesFolder");
  if (!configured.empty()) return configured;
  const char* home = std::getenv("HOME");
  const std::string xdg = XdgPicturesFolder();
  // Without a pictures entry xdg-user-dir names the home folder itself.
  if (!xdg.empty() && fs::path(xdg).is_absolute() && (!home || fs::path(xdg) != fs::path(home))) return xdg;
  // With HOME unset or empty the path stays empty, which CopyToPictures reports as a failure.
  return home && *home ? fs::path(home) / "Pictures" : fs::path();
}

// `fileName` in `folder`, or with " 2", " 3", ... before its extension when taken.
fs::path FreeNameIn(const fs::path& folder, const std::string& fileName) {
  const fs::path name(fileName);
  fs::path candidate = folder / name;
  std::error_code error;
  // symlink_status does not follow links, so even a dangling link counts as taken. With "cake.png"
  // and "cake 2.png" present, the result is "cake 3.png".
  for (int n = 2; fs::exists(fs::symlink_status(candidate, error)); ++n)
    candidate = folder / (name.stem().string() + " " + std::to_string(n) + name.extension().string());
  return candidate;
}

PictureShare::Outcome CopyToPictures(const std::vector<std::uint8_t>& png, const std::string& fileName) {
  const fs::path pictures = PicturesFolder();
  if (pictures.empty()) {
    Log::Error("Share: no pictures folder (HOME is not set); the picture is not shared");
    return {PictureShare::Outcome::Kind::Failed, {}};
  }
  const fs::path folder = pictures / kFolderName;
  std::error_code error;
  // A folder that already exists is no error here. The directory check below reuses the same error
  // code, so the log can give the reason of whichever call failed.
  fs::create_directories(folder, error);
  if (error || !fs::is_directory(folder, error)) {
    Log::Error("Share: cannot make the folder '" + folder.string() + "'" + (error ? ": " + error.message() : "") +
               "; the picture is not shared");
    return {PictureShare::Outcome::Kind::Failed, {}};
  }
  const fs::path target = FreeNameIn(folder, fileName);
  if (!AtomicFile::Write(target, png)) {
    Log::Error("Share: the copy '" + target.string() + "' cannot be written; the picture is not shared");
    return {PictureShare::Outcome::Kind::Failed, {}};
  }
  Log::Info("Share: picture copied to " + target.string());
  // A shared outcome carries the folder, not the path of the file in it.
  return {PictureShare::Outcome::Kind::Shared, folder.string()};
}

// The name is appended to a folder path, so separators are refused to keep the file inside that
// folder: "a/b.png" fails. So do hidden names, an embedded NUL, which would cut the path short in
// system calls, and "CAKE.PNG", as the ending is matched by case.
bool IsPngFileName(const std::string& name) {
  return name.size() > 4 && name.ends_with(".png") && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos && name.front() != '.';
}

}  // namespace

void PictureShare::Share(std::vector<std::uint8_t> png, std::string fileName,
                         std::function<void(const Outcome&)> done) {
  // Checked before asking, so that a bad name never brings up the gate.
  if (!IsPngFileName(fileName)) {
    Log::Error("Share: refused file name \"" + fileName + "\"; the picture is not shared");
    if (done) done({Outcome::Kind::Failed, {}});
    return;
  }
  // std::function copies what its callable captures; the shared pointer keeps such copies from
  // duplicating the picture's bytes.
  auto picture = std::make_shared<std::vector<std::uint8_t>>(std::move(png));
  // The gate may answer at once, for instance when another one is open, so `done` can run before
  // Share returns.
  ParentalGate::Ask("sharing " + fileName, [picture, fileName, done = std::move(done)](bool granted) {
    const Outcome outcome = granted ? CopyToPictures(*picture, fileName) : Outcome{Outcome::Kind::Refused, {}};
    if (done) done(outcome);
  });
}

}  // namespace wd
