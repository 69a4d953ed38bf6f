#pragma once
#include <filesystem>

namespace wd {

// The default place of the persistent data folder, following the XDG base
// directory rules. The front end's --data-dir option overrides it.
class DataFolderLocation {
 public:
  // From the process environment.
  static std::filesystem::path Default();
  // $XDG_DATA_HOME/weddingday when that is an absolute path (the XDG rules
  // say to ignore a relative one), else $HOME/.local/share/weddingday. With
  // neither, logs an error and falls back to "weddingday-data" in the
  // working folder, so the game can still save.
  static std::filesystem::path FromEnvironment(const char* xdgDataHome, const char* home);
};

}  // namespace wd
