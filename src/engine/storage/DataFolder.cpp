#include "platform/storage/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolderRoot.h"
#include "engine/storage/FileCalls.h"
#include "platform/core/Log.h"

namespace wd {
namespace {

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// The file's full path, or nullopt (logged) when the name is refused or no
// data folder is set.
std::optional<std::filesystem::path> Resolve(std::string_view name) {
  const std::string& root = DataFolderRoot::Get();
  if (DataFolderRoot::KeepingNothing()) return std::nullopt;
  if (root.empty()) {
    Log::Error("DataFolder: no data folder is set; cannot use \"" + Log::Printable(name) + "\"");
    return std::nullopt;
  }
  std::string_view plain = name;
  if (plain.starts_with('/')) plain.remove_prefix(1);
  if (!IsPlainFileName(plain)) {
    Log::Error("DataFolder: refused file name \"" + Log::Printable(name) +
               "\"; only a plain file name inside the data folder is allowed");
    return std::nullopt;
  }
  return std::filesystem::path(root) / plain;
}

}  // namespace

std::string DataFolder::Path() { return DataFolderRoot::Get(); }

bool DataFolder::Keeps() { return !DataFolderRoot::KeepingNothing(); }

bool DataFolder::Exists(std::string_view name) {
  std::optional<std::filesystem::path> path = Resolve(name);
  struct stat info;
  return path && FileCalls::Get().lstat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadAll(std::string_view name, std::size_t maxBytes) {
  std::optional<std::filesystem::path> path = Resolve(name);
  if (!path) return std::nullopt;
  AtomicFile::Contents contents = AtomicFile::Load(*path, maxBytes);
  if (contents.outcome == AtomicFile::Outcome::Read) return std::move(contents.bytes);
  if (contents.outcome != AtomicFile::Outcome::Missing) Log::Error("DataFolder: " + contents.why);
  return std::nullopt;
}

bool DataFolder::WriteAll(std::string_view name, std::span<const std::uint8_t> bytes) {
  std::optional<std::filesystem::path> path = Resolve(name);
  return path && AtomicFile::Write(*path, bytes);
}

bool DataFolder::Delete(std::string_view name) {
  std::optional<std::filesystem::path> path = Resolve(name);
  if (!path) return false;
  if (FileCalls::Get().unlink(path->c_str()) != 0) {
    if (errno == ENOENT) return true;
    Log::Error("DataFolder: cannot delete '" + path->string() + "': " + std::strerror(errno));
    return false;
  }
  // A reset deletes files and then commits the preferences; the deletion has
  // to be as durable as that commit.
  return AtomicFile::SyncFolder(path->parent_path());
}

}  // namespace wd
