#pragma once
#include <filesystem>
#include <string>

namespace wd {

// Emptying a data folder for a fresh run (--fresh-data), safely: a folder is
// only emptied when it is the game's, that is when it holds the mark file that
// Claim() leaves in a folder it finds missing or empty. A mistyped --data-dir
// (a home folder, a source tree) is refused instead of wiped.
class DataFolderReset {
 public:
  static constexpr const char* kMarkFile = ".weddingday-data";

  // Creates the folder when missing and marks it when it is empty. A folder that
  // already holds other files is left unmarked. False when it cannot (a file is in
  // the way, the folder is read-only), with the reason in `why`.
  static bool Claim(const std::filesystem::path& folder, std::string& why);
  // Removes everything in a marked folder (a missing folder is fine) and marks it
  // again; false (logged) for a folder holding files without the mark, or on failure.
  static bool Empty(const std::filesystem::path& folder);
};

}  // namespace wd
