#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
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
// Building is linear in the size of the tree: only an included prefab's own
// file is copied, each prefab file is parsed once per builder, a prefab that
// includes itself is refused, and tree depth and node count are capped.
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
  struct Pending;
  struct PrefabFile {
    bool read = false;
    Json document;
    std::string error;
  };
  void BuildNode(const Json& json, Node& node, Node* instanceRoot, int depth);
  void BuildChildren(const Json& children, Node& node, Node* instance, int depth);
  void ApplyName(const Json& json, Node& node);
  Json ExpandPrefab(const Json& include);
  void ApplySets(const std::string& path, const Json& include, Json& expanded);
  // The parsed prefab file, read once per builder; null (with a message) when unusable.
  const Json* PrefabDocument(const std::string& path);
  void ApplyLayout(const Json& json, Node& node);
  void ApplyComponent(const std::string& type, const Json& fields, Node& node);
  Node* ResolvePath(const std::string& path, Node* declaring, Node* instanceRoot);
  Node* Includer(const Node* instanceRoot) const;
  void ResolveAll();
  bool IsScenePathInPrefabAsset(const std::string& path) const;
  void ResolveCallNow(const std::string& text, BoundCall& call, Node* declaring, Node* instanceRoot);
  std::string Where() const;

  std::string file_;
  std::vector<std::unique_ptr<Node>>* sceneRoots_ = nullptr;
  std::vector<std::string> errors_;
  std::vector<Pending> pending_;
  std::map<std::string, PrefabFile, std::less<>> prefabFiles_;
  // The prefabs whose content is being expanded or built, outermost first.
  std::vector<std::string> prefabChain_;
  std::size_t nodeCount_ = 0;
  bool nodeCapReported_ = false;
  // What is being read, for messages and for resolving paths.
  Node* currentNode_ = nullptr;
  Node* currentInstance_ = nullptr;
  // Each prefab instance built so far and the instance whose file includes it (null
  // for an instance written in the scene file), for "^" paths; kept until resolved.
  std::unordered_map<const Node*, Node*> includers_;
  std::string currentField_;
  bool data_ = false;  // reading a data asset
};

}  // namespace wd
