/*
 * Builds scene and prefab files and loads animator controllers from an asset folder, gathering
 * what goes wrong into one report. Check sets the asset root and passes sorted file lists to the
 * per-file checks, which append to the report that the checker holds by reference. A scene or
 * prefab is read, built by a SceneBuilder while logged errors are captured, and then its node tree
 * is walked for required paths. Run prints the result and turns it into an exit code.
 */
#include "engine/scene/SceneChecker.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetCache.h"
#include "engine/scene/SceneBuilder.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

namespace fs = std::filesystem;

// The error lines logged while it lives (they still reach the previous sink).
class ErrorCapture {
 public:
  // The sink captures this, so the object must stay where it was constructed. Nested captures must
  // end in reverse order, since the destructor puts back whichever sink was there before.
  ErrorCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) lines_.emplace_back(line);
      if (previous_) previous_(level, line);
    });
  }
  ~ErrorCapture() { Log::SetSink(std::move(previous_)); }
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }

 private:
  Log::Sink previous_;
  std::vector<std::string> lines_;
};

// Splits at the first slash: "Canvas/Panel/Title" looks for a root named "Canvas", then
// "Panel/Title" below it. Root names may repeat, so a root without the rest of the path does not
// end the search.
Node* FromRoots(const std::vector<std::unique_ptr<Node>>& roots, const std::string& path) {
  const std::size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (const auto& root : roots) {
    if (root->name() != first) continue;
    if (slash == std::string::npos) return root.get();
    if (Node* found = root->FindOrNull(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// The .json files of a folder of the asset folder, as asset paths, sorted.
std::vector<std::string> JsonFiles(const std::string& assetDir, const std::string& folder) {
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code ec;
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(fs::path(assetDir) / folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(folder + "/" + entry.path().filename().string());
  // Directory order is unspecified; sorting keeps reports the same between runs.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

SceneChecker::Report SceneChecker::Check(const std::string& assetDir) {
  Report report;
  AssetCache::SetRoot(assetDir);
  SceneChecker checker(report);
  // Reported here because a missing folder would otherwise just list no files and pass unnoticed.
  if (!fs::is_directory(fs::path(assetDir) / "scenes"))
    report.problems.push_back(assetDir + "/scenes: no scenes folder");
  for (const std::string& file : JsonFiles(assetDir, "scenes")) checker.CheckFile(file, true);
  for (const std::string& file : JsonFiles(assetDir, "prefabs")) checker.CheckFile(file, false);
  for (const std::string& file : JsonFiles(assetDir, "animations")) checker.CheckController(file);
  return report;
}

SceneChecker::Report SceneChecker::CheckOne(const std::string& relativePath, bool scene) {
  Report report;
  SceneChecker(report).CheckFile(relativePath, scene);
  return report;
}

int SceneChecker::Run(const std::string& assetDir, std::ostream& out) {
  const Report report = Check(assetDir);
  for (const std::string& problem : report.problems) out << problem << "\n";
  out << "check-scenes: " << report.files << (report.files == 1 ? " file in " : " files in ") << assetDir << ", ";
  if (report.problems.empty())
    out << "no problems\n";
  else
    out << report.problems.size() << (report.problems.size() == 1 ? " problem\n" : " problems\n");
  return report.problems.empty() ? 0 : 1;
}

void SceneChecker::CheckController(const std::string& relativePath) {
  ++report_.files;
  std::string error;
  if (AnimatorController::Load(relativePath, &error)) return;
  // The loader's reasons usually name the file already.
  report_.problems.push_back(error.find(relativePath) == std::string::npos ? relativePath + ": " + error : error);
}

void SceneChecker::CheckFile(const std::string& relativePath, bool scene) {
  ++report_.files;
  // Must exist before the file is read and built, or errors logged on the way would be missed.
  ErrorCapture capture;
  Json document;
  std::string error;
  if (!Assets::ReadJson(relativePath, document, &error)) {
    report_.problems.push_back(relativePath + ": " + error);
    return;
  }
  SceneBuilder builder(relativePath);
  std::vector<std::unique_ptr<Node>> roots;
  if (scene)
    builder.BuildScene(document, roots);
  else
    roots.push_back(builder.BuildPrefab(document));
  // Other errors logged on the way usually say why (a PNG that does not decode):
  // they go under the builder's first message, or are problems of their own
  // when the builder saw none (a component refusing a value).
  const std::vector<std::string>& built = builder.errors();
  std::vector<std::string> logged;
  // Lines equal to a builder message are dropped, so a message that was also logged is not
  // reported twice.
  for (const std::string& line : capture.Take())
    if (std::find(built.begin(), built.end(), line) == built.end()) logged.push_back(line);
  if (built.empty()) {
    for (const std::string& line : logged) report_.problems.push_back(relativePath + ": " + line);
  } else {
    report_.problems.insert(report_.problems.end(), built.begin(), built.end());
    // The index of this file's first message: with 5 earlier problems and 2 new ones, 7 - 2 = 5.
    // The reference is taken after the insert, which may move the strings.
    std::string& first = report_.problems[report_.problems.size() - built.size()];
    for (const std::string& line : logged) first += "\n    logged: " + line;
  }
  for (const auto& root : roots) CheckRequiredPaths(relativePath, *root, scene ? &roots : nullptr);
}

void SceneChecker::CheckRequiredPaths(const std::string& file, const Node& node,
                                      const std::vector<std::unique_ptr<Node>>* sceneRoots) {
  for (const auto& component : node.components()) {
    for (const std::string& path : component->type().requiredPaths()) {
      const bool fromRoots = path.starts_with('/');
      // Without scene roots, as in a prefab file, a path from the root has nothing to be looked up
      // in.
      if (fromRoots && !sceneRoots) continue;
      const Node* found = fromRoots ? FromRoots(*sceneRoots, path.substr(1)) : node.FindOrNull(path);
      if (!found)
        report_.problems.push_back(file + ": node \"" + node.Path() + "\": " + component->typeName() +
                                   " requires the node \"" + path + "\", which is missing");
    }
  }
  for (const auto& child : node.children()) CheckRequiredPaths(file, *child, sceneRoots);
}

}  // namespace wd
