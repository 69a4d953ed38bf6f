#include "engine/storage/DataFolderRoot.h"

#include "platform/core/Log.h"

namespace wd {
namespace {

std::string& Root() {
  static std::string root;
  return root;
}

bool& NothingKept() {
  static bool nothingKept = false;
  return nothingKept;
}

// "/data/" and "/data" name the same folder; DataFolder::Path() promises the
// form without the slash, so that Path() + "/Blush.png" is a clean path.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

bool DataFolderRoot::Set(const std::filesystem::path& folder) {
  NothingKept() = false;
  Root() = WithoutTrailingSlashes(folder.string());
  if (Root().empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && std::filesystem::is_directory(folder, error)) return true;
  Log::Error("DataFolder: cannot create the data folder '" + Root() + "'" +
             (error ? ": " + error.message() : std::string(": a file of that name is in the way")));
  return false;
}

void DataFolderRoot::KeepNothing() {
  Root().clear();
  NothingKept() = true;
}

bool DataFolderRoot::KeepingNothing() { return NothingKept(); }

const std::string& DataFolderRoot::Get() { return Root(); }

}  // namespace wd
