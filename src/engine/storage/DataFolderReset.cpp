/*
 * Decides whether a folder may be wiped by looking for a mark file in it, and wipes it only then.
 * Claiming creates a missing folder and marks it only while it is empty, so a folder with foreign
 * files never gains the mark. Emptying ends by claiming again, because the mark is deleted with
 * the rest.
 */
#include "engine/storage/DataFolderReset.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/storage/FileCalls.h"
#include "platform/core/Log.h"

namespace wd {
namespace fs = std::filesystem;

namespace {

bool ClaimOrLog(const fs::path& folder) {
  std::string why;
  if (DataFolderReset::Claim(folder, why)) return true;
  Log::Error("Cannot claim the data folder: " + why);
  return false;
}

}  // namespace

bool DataFolderReset::Claim(const fs::path& folder, std::string& why) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!ec && !fs::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) {
    why = "cannot create the data folder " + folder.string() + ": " + ec.message();
    return false;
  }
  // is_empty() gives false on an error, so an unreadable folder lands here too; ec tells it from
  // one that merely holds files, which succeeds unmarked.
  if (fs::exists(folder / kMarkFile, ec) || !fs::is_empty(folder, ec)) {
    if (ec) why = "cannot look into the data folder " + folder.string() + ": " + ec.message();
    return !ec;
  }
  const fs::path mark = folder / kMarkFile;
  // The mark stays zero bytes long: only its name is ever checked.
  const int fd = FileCalls::Get().open(mark.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "cannot write " + mark.string() + ": " + std::strerror(errno);
    return false;
  }
  FileCalls::Get().close(fd);
  return true;
}

bool DataFolderReset::Empty(const fs::path& folder) {
  std::error_code ec;
  if (!fs::exists(folder, ec)) return ClaimOrLog(folder);
  // A folder that cannot be listed counts as not empty and is refused.
  if (!fs::exists(folder / kMarkFile, ec) && !fs::is_empty(folder, ec)) {
    Log::Error("Refusing to empty " + folder.string() + ": it holds files but is not marked as a weddingday data " +
               "folder (no " + kMarkFile + ")");
    return false;
  }
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    // Symbolic links are removed themselves; their targets outside the folder stay.
    fs::remove_all(entry.path(), ec);
    if (ec) break;
  }
  if (ec) {
    Log::Error("Cannot empty the data folder " + folder.string() + ": " + ec.message());
    return false;
  }
  return ClaimOrLog(folder);
}

}  // namespace wd
