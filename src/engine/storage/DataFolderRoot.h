#pragma once
#include <filesystem>
#include <string>

namespace wd {

// Where DataFolder's files live. The front end sets it once at start-up,
// before any scene runs; game code only sees DataFolder::Path().
class DataFolderRoot {
 public:
  // Creates the folder when missing; returns false (and logs) when that fails.
  // An empty path unsets the root, after which DataFolder refuses every file.
  static bool Set(const std::filesystem::path& folder);
  // A session whose data folder cannot be used: no root, and DataFolder refuses
  // every file quietly (the front end has said once why nothing is kept). Set() ends it.
  static void KeepNothing();
  static bool KeepingNothing();
  static const std::string& Get();
};

}  // namespace wd
