#include "platform/storage/DataFolder.h"

#include <sys/stat.h>

#include <algorithm>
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

// The explicit length of 3 keeps the NUL in the set of refused characters. Two dots in a row are
// refused anywhere, so "a..b" fails as well as "..".
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// A plain name, or a plain name inside one plain-named folder.
bool IsDataFileName(std::string_view name) {
  const std::size_t slash = name.find('/');
  if (slash == std::string_view::npos) return IsPlainFileName(name);
  return IsPlainFileName(name.substr(0, slash)) && IsPlainFileName(name.substr(slash + 1));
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
  if (!IsDataFileName(plain)) {
    Log::Error("DataFolder: refused file name \"" + Log::Printable(name) +
               "\"; only a plain file name inside the data folder or one folder of it is allowed");
    return std::nullopt;
  }
  return std::filesystem::path(root) / plain;
}

// The folder of a file inside a folder of the data folder is made when missing,
// and the data folder synced, so that the new folder survives a power cut too.
bool MakeFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  if (folder == std::filesystem::path(DataFolderRoot::Get())) return true;
  if (FileCalls::Get().mkdir(folder.c_str(), 0755) == 0) return AtomicFile::SyncFolder(folder.parent_path());
  if (errno == EEXIST) return true;
  Log::Error("DataFolder: cannot create the folder '" + folder.string() + "': " + std::strerror(errno));
  return false;
}

}  // namespace

std::string DataFolder::Path() { return DataFolderRoot::Get(); }

bool DataFolder::Keeps() { return !DataFolderRoot::KeepingNothing(); }

bool DataFolder::Exists(std::string_view name) {
  std::optional<std::filesystem::path> path = Resolve(name);
  struct stat info;
  // lstat() does not follow links, so a symbolic link does not count as an existing file.
  return path && FileCalls::Get().lstat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadAll(std::string_view name, std::size_t maxBytes) {
  std::optional<std::filesystem::path> path = Resolve(name);
  if (!path) return std::nullopt;
  // Uses Load instead of Read so that a failure is logged once, under this class's prefix.
  AtomicFile::Contents contents = AtomicFile::Load(*path, maxBytes);
  if (contents.outcome == AtomicFile::Outcome::Read) return std::move(contents.bytes);
  if (contents.outcome != AtomicFile::Outcome::Missing) Log::Error("DataFolder: " + contents.why);
  return std::nullopt;
}

bool DataFolder::WriteAll(std::string_view name, std::span<const std::uint8_t> bytes) {
  std::optional<std::filesystem::path> path = Resolve(name);
  return path && MakeFolderOf(*path) && AtomicFile::Write(*path, bytes);
}

std::vector<std::string> DataFolder::List(std::string_view folder) {
  std::vector<std::string> names;
  std::optional<std::filesystem::path> path = Resolve(folder);
  if (!path) return names;
  std::error_code error;
  std::filesystem::directory_iterator entries(*path, error);
  if (error) {
    if (error != std::errc::no_such_file_or_directory)
      Log::Error("DataFolder: cannot list '" + path->string() + "': " + error.message());
    return names;
  }
  for (const auto& entry : entries)
    if (entry.is_regular_file(error) && !entry.is_symlink(error)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool DataFolder::Delete(std::string_view name) {
  std::optional<std::filesystem::path> path = Resolve(name);
  if (!path) return false;
  if (FileCalls::Get().unlink(path->c_str()) != 0) {
    // A file that is already gone counts as deleted.
    if (errno == ENOENT) return true;
    Log::Error("DataFolder: cannot delete '" + path->string() + "': " + std::strerror(errno));
    return false;
  }
  // A reset deletes files and then commits the preferences; the deletion has
  // to be as durable as that commit.
  return AtomicFile::SyncFolder(path->parent_path());
}

}  // namespace wd
