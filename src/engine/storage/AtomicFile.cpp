#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace wd {
namespace {

void LogFailure(std::string_view what, const std::filesystem::path& path, int error) {
  Log::Error(std::string("AtomicFile: cannot ") + std::string(what) + " '" + path.string() +
             "': " + std::strerror(error));
}

bool WriteFully(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes and flushes the temp file; on failure removes it and logs.
bool WriteDurableTemp(const std::filesystem::path& temp, std::span<const std::uint8_t> bytes) {
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogFailure("create", temp, errno);
    return false;
  }
  const char* failedStep = nullptr;
  if (!WriteFully(fd, bytes)) {
    failedStep = "write";
  } else if (::fsync(fd) != 0) {
    failedStep = "flush to disk";
  }
  int error = errno;
  if (::close(fd) != 0 && !failedStep) {
    failedStep = "close";
    error = errno;
  }
  if (!failedStep) return true;
  LogFailure(failedStep, temp, error);
  ::unlink(temp.c_str());
  return false;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  return temp;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temp = TempPathFor(path);
  if (!WriteDurableTemp(temp, bytes)) return false;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    LogFailure("rename temp file over", path, errno);
    ::unlink(temp.c_str());
    return false;
  }
  return SyncFolder(FolderOf(path));
}

std::optional<std::vector<std::uint8_t>> AtomicFile::Read(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) LogFailure("open", path, errno);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[16384];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      LogFailure("read", path, errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

bool AtomicFile::SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    LogFailure("open folder", folder, errno);
    return false;
  }
  // Some file systems cannot sync a directory and say so with EINVAL; their
  // renames are as durable as they will get.
  bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  int error = errno;
  ::close(fd);
  if (!synced) LogFailure("flush folder", folder, error);
  return synced;
}

}  // namespace wd
