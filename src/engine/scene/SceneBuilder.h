#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/FieldReader.h"
#include "platform/scene/Json.h"

namespace wd {

class Node;
class Component;

// Builds node trees from scene and prefab files (see docs/scene-format.md).
// Nodes are built off-world; references (node paths, bound calls) are resolved
// once the whole tree exists. Problems are collected as messages naming the file,
// the node and the field, and logged; the tree is still built with defaults, so a
// player never meets a crash, while the scene checker fails on any message.
class SceneBuilder : public FieldReader {
 public:
  explicit SceneBuilder(std::string file);
  ~SceneBuilder() override;

  // A scene file: {"nodes": [...]}. False (with a message) when the file is not a scene.
  bool BuildScene(const Json& document, std::vector<std::unique_ptr<Node>>& roots);
  // A prefab file: one node object. Paths starting with "/" are left unresolved.
  std::unique_ptr<Node> BuildPrefab(const Json& document);
  // A data asset file (DataFile): one record that `read` reads with this builder's
  // field reading. Node paths and calls are problems; problems are collected, not
  // logged: the data asset's owner reports them.
  void BuildData(const Json& document, const std::function<void(const Json&, FieldReader&)>& read);

  const std::vector<std::string>& errors() const { return errors_; }
  // Reads a scene or prefab file from the asset folder (prefab files are cached parsed).
  static bool ReadJsonFile(const std::string& fullPath, Json& out, std::string* error);

  // FieldReader
  void Error(const std::string& message) override;
  void ResolveNode(const std::string& path, std::function<void(Node*)> assign) override;
  void ResolveCall(const std::string& text, BoundCall& call) override;
  SpritePtr Sprite(const std::string& path) override;
  TexturePtr Texture(const std::string& path) override;
  AudioClipPtr AudioClip(const std::string& path) override;
  FontPtr Font(const std::string& path) override;
  PrefabPtr Prefab(const std::string& path) override;

 private:
  struct Context;
  struct Pending;
  void BuildNode(const Json& json, Node& node, Node* instanceRoot, int depth);
  Json ExpandPrefab(const Json& include, int depth);
  void ApplyLayout(const Json& json, Node& node);
  void ApplyComponent(const std::string& type, const Json& fields, Node& node);
  Node* ResolvePath(const std::string& path, Node* declaring, Node* instanceRoot);
  void ResolveAll();
  bool IsScenePathInPrefabAsset(const std::string& path) const;
  void ResolveCallNow(const std::string& text, BoundCall& call, Node* declaring, Node* instanceRoot);
  std::string Where() const;

  std::string file_;
  std::vector<std::unique_ptr<Node>>* sceneRoots_ = nullptr;
  std::vector<std::string> errors_;
  std::vector<Pending> pending_;
  // What is being read, for messages and for resolving paths.
  Node* currentNode_ = nullptr;
  Node* currentInstance_ = nullptr;
  std::string currentField_;
  bool data_ = false;  // reading a data asset
};

}  // namespace wd
