/*
 * Claims and empties data folders, using the mark file as proof of ownership. Empty checks for the
 * mark before it removes anything, and ends in Claim because the mark is deleted along with the
 * rest.
 */
#include "engine/storage/DataFolderReset.h"

#include <fstream>
#include <system_error>

#include "platform/core/Log.h"

namespace wd {
namespace fs = std::filesystem;

bool DataFolderReset::Claim(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    Log::Error("Cannot create the data folder " + folder.string() + ": " + ec.message());
    return false;
  }
  // A marked or non-empty folder is left as it is; the result is then false only if a check itself
  // failed.
  if (fs::exists(folder / kMarkFile, ec) || !fs::is_empty(folder, ec)) return !ec;
  if (!std::ofstream(folder / kMarkFile)) {
    Log::Error("Cannot write " + (folder / kMarkFile).string());
    return false;
  }
  return true;
}

bool DataFolderReset::Empty(const fs::path& folder) {
  std::error_code ec;
  if (!fs::exists(folder, ec)) return Claim(folder);
  // An empty folder passes without a mark, as there is nothing in it to lose.
  if (!fs::exists(folder / kMarkFile, ec) && !fs::is_empty(folder, ec)) {
    Log::Error("Refusing to empty " + folder.string() + ": it holds files but is not marked as a weddingday data " +
               "folder (no " + kMarkFile + ")");
    return false;
  }
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    fs::remove_all(entry.path(), ec);
    if (ec) break;
  }
  if (ec) {
    Log::Error("Cannot empty the data folder " + folder.string() + ": " + ec.message());
    return false;
  }
  return Claim(folder);
}

}  // namespace wd
