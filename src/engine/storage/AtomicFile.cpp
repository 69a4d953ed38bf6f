#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/storage/FileCalls.h"
#include "engine/storage/StorageSync.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

// Takes the error number as an argument because errno may change before the text is built.
std::string Reason(std::string_view what, const std::filesystem::path& path, int error) {
  return std::string("cannot ") + std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

void LogFailure(std::string_view what, const std::filesystem::path& path, int error) {
  Log::Error("AtomicFile: " + Reason(what, path, error));
}

// Loops because write() may accept only part of the buffer; on false, errno holds the reason for
// the caller to log.
bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = FileCalls::Get().write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so EIO stands in to give the log line a reason.
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes and flushes the temp file; on failure removes it and logs.
bool WriteDurableTemp(const std::filesystem::path& temp, std::span<const std::uint8_t> bytes) {
  const FileCalls& calls = FileCalls::Get();
  // O_TRUNC lets a temp file left by an interrupted write be reused, and O_NOFOLLOW makes the open
  // fail if the temp name is a symbolic link.
  int fd = calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogFailure("create", temp, errno);
    return false;
  }
  const char* failedStep = nullptr;
  if (!WriteFully(fd, bytes)) {
    failedStep = "write";
  } else if (calls.fsync(fd) != 0) {
    failedStep = "flush to disk";
  }
  // Saved before close(), which may overwrite errno and hide why the write or flush failed.
  int error = errno;
  // A failed close counts as a failed write too, but an earlier failure keeps its own step and
  // reason.
  if (calls.close(fd) != 0 && !failedStep) {
    failedStep = "close";
    error = errno;
  }
  if (!failedStep) return true;
  LogFailure(failedStep, temp, error);
  calls.unlink(temp.c_str());
  return false;
}

// A bare file name has an empty parent path, which cannot be opened, so it maps to the working
// folder.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

AtomicFile::Contents Refused(AtomicFile::Outcome outcome, std::string why) {
  AtomicFile::Contents contents;
  contents.outcome = outcome;
  contents.why = std::move(why);
  return contents;
}

// The path in single quotes, built by appending: GCC 12 takes a string literal put
// in front of a temporary std::string, inlined at -O2, for an overlapping copy
// (a false -Wrestrict from inside the standard library).
std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

// Reads an open file whose size was checked; a file that grows past the limit
// while it is read is refused too.
AtomicFile::Contents ReadOpen(int fd, const std::filesystem::path& path, std::size_t maxBytes) {
  const FileCalls& calls = FileCalls::Get();
  struct stat info;
  if (calls.fstat(fd, &info) != 0) return Refused(AtomicFile::Outcome::Failed, Reason("inspect", path, errno));
  if (!S_ISREG(info.st_mode)) return Refused(AtomicFile::Outcome::NotAFile, Quoted(path) + " is not a file");
  const auto tooLarge = [&] {
    std::string why = Quoted(path);
    why += " is larger than the limit of ";
    why += std::to_string(maxBytes);
    why += " bytes";
    return Refused(AtomicFile::Outcome::TooLarge, std::move(why));
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
  AtomicFile::Contents contents;
  contents.bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[16384];
  for (;;) {
    ssize_t n = calls.read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refused(AtomicFile::Outcome::Failed, Reason("read", path, errno));
    if (n == 0) break;
    if (static_cast<std::size_t>(n) > maxBytes - contents.bytes.size()) return tooLarge();
    contents.bytes.insert(contents.bytes.end(), chunk, chunk + n);
  }
  contents.outcome = AtomicFile::Outcome::Read;
  return contents;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  // Appends to the name instead of adding a path component, so the temp file sits in the target's
  // folder, where rename() can replace the target in one step.
  temp += ".tmp";
  return temp;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temp = TempPathFor(path);
  if (!WriteDurableTemp(temp, bytes)) return false;
  if (FileCalls::Get().rename(temp.c_str(), path.c_str()) != 0) {
    LogFailure("rename temp file over", path, errno);
    FileCalls::Get().unlink(temp.c_str());
    return false;
  }
  // A failed sync returns false although the new file is already in place; what is then uncertain
  // is whether the rename survives a power cut.
  return SyncFolder(FolderOf(path));
}

AtomicFile::Contents AtomicFile::Load(const std::filesystem::path& path, std::size_t maxBytes) {
  const FileCalls& calls = FileCalls::Get();
  // Non-blocking, so that a FIFO planted under a file's name cannot hang the
  // game; a regular file reads the same either way.
  int fd = calls.open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK, 0);
  if (fd < 0) {
    // A default Contents has the outcome Missing, so an absent file carries no reason.
    if (errno == ENOENT) return {};
    if (errno == ENOTDIR) return Refused(Outcome::NotAFile, Reason("open", path, errno));
    return Refused(Outcome::Failed, Reason("open", path, errno));
  }
  Contents contents = ReadOpen(fd, path, maxBytes);
  calls.close(fd);
  return contents;
}

std::optional<std::vector<std::uint8_t>> AtomicFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
  Contents contents = Load(path, maxBytes);
  if (contents.outcome == Outcome::Read) return std::move(contents.bytes);
  if (contents.outcome != Outcome::Missing) Log::Error("AtomicFile: " + contents.why);
  return std::nullopt;
}

bool AtomicFile::SyncFolder(const std::filesystem::path& folder) {
  const FileCalls& calls = FileCalls::Get();
  int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) {
    LogFailure("open folder", folder, errno);
    return false;
  }
  // Some file systems cannot sync a directory and say so with EINVAL; their
  // renames are as durable as they will get.
  bool synced = calls.fsync(fd) == 0 || errno == EINVAL;
  int error = errno;
  calls.close(fd);
  if (!synced) LogFailure("flush folder", folder, error);
  else StorageSync::Flush();
  return synced;
}

}  // namespace wd
