#pragma once
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace wd {

class Node;

// Validates the scene data of an asset folder (`weddingday --check-scenes`).
// Every assets/scenes/*.json and assets/prefabs/*.json is built as the game
// builds it, and each problem is reported: unknown component types and fields,
// values of the wrong kind, node paths and bound calls that do not resolve (or
// take another argument), missing assets, and any other error logged while
// building. Then each component's required paths (TypeInfo::requiredPaths) must
// name a node: relative to the component's node, or from the scene roots when
// they start with "/" (those are checked where a prefab is placed in a scene, not
// in the prefab file itself). Every assets/animations/*.json controller must read.
// Component types must be registered beforehand. Building logs its errors as
// usual; a caller that prints the report may turn the log's echo off first.
class SceneChecker {
 public:
  struct Report {
    int files = 0;
    // Each starts with the file; further lines (indented) give what was logged.
    std::vector<std::string> problems;
  };

  // Sets the asset folder as the asset root and checks every file.
  static Report Check(const std::string& assetDir);
  // Checks one scene or prefab file of the current asset folder, as Check() does.
  static Report CheckOne(const std::string& relativePath, bool scene);
  // Prints each problem and a summary; 0 when there are none, 1 otherwise.
  static int Run(const std::string& assetDir, std::ostream& out);

 private:
  explicit SceneChecker(Report& report) : report_(report) {}
  void CheckController(const std::string& relativePath);
  void CheckFile(const std::string& relativePath, bool scene);
  void CheckRequiredPaths(const std::string& file, const Node& node,
                          const std::vector<std::unique_ptr<Node>>* sceneRoots);

  Report& report_;
};

}  // namespace wd
