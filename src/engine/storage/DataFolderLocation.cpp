/*
 * Picks the data folder's default path from two environment values and only builds the path,
 * creating nothing.
 */
#include "engine/storage/DataFolderLocation.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace wd {

std::filesystem::path DataFolderLocation::Default() {
  return FromEnvironment(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::filesystem::path DataFolderLocation::FromEnvironment(const char* xdgDataHome, const char* home) {
  // Tests for null first, as getenv() returns null for an unset variable; an empty value fails the
  // slash test and falls through to HOME.
  if (xdgDataHome && xdgDataHome[0] == '/') return std::filesystem::path(xdgDataHome) / "weddingday";
  if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / "weddingday";
  Log::Error("DataFolder: neither XDG_DATA_HOME nor HOME is set; keeping data in ./weddingday-data");
  return "weddingday-data";
}

}  // namespace wd
