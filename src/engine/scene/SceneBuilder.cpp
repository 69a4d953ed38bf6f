#include "engine/scene/SceneBuilder.h"

#include "engine/scene/CallParser.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/scene/BoundCall.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

constexpr int kMaxPrefabDepth = 16;
constexpr const char* kInstanceMark = "__instance";

// Components are written with a capital letter; a registered type whose name is
// lower case (the game has one: "back") is a component too.
bool IsComponentKey(const std::string& key) {
  return !key.empty() && (std::isupper(static_cast<unsigned char>(key[0])) || ComponentRegistry::Find(key));
}

struct AnchorPreset {
  const char* name;
  Vec2 min, max;
};
constexpr AnchorPreset kAnchors[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},     {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},           {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},            {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},              {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},           {"stretch", {0, 0}, {1, 1}},
    {"stretch-top", {0, 1}, {1, 1}},            {"stretch-bottom", {0, 0}, {1, 0}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}},   {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},          {"stretch-center", {0.5f, 0}, {0.5f, 1}},
};

// Merges `over` into `base`: component field objects merge key by key, children
// are appended, every other key is replaced.
void MergeNode(Json& base, const Json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    const std::string& key = it.key();
    if (key == "prefab" || key == "set") continue;
    if (key == "children" && base.contains("children") && it->is_array()) {
      for (const Json& child : *it) base["children"].push_back(child);
    } else if (IsComponentKey(key) && base.contains(key) && base[key].is_object() && it->is_object()) {
      for (auto f = it->begin(); f != it->end(); ++f) base[key][f.key()] = f.value();
    } else {
      base[key] = *it;
    }
  }
}

}  // namespace

struct SceneBuilder::Pending {
  std::function<void()> run;
};

SceneBuilder::SceneBuilder(std::string file) : file_(std::move(file)) {}
SceneBuilder::~SceneBuilder() = default;

bool SceneBuilder::ReadJsonFile(const std::string& fullPath, Json& out, std::string* error) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + fullPath;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    out = Json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
  } catch (const std::exception& e) {
    if (error) *error = fullPath + " is not valid JSON: " + e.what();
    return false;
  }
  return true;
}

std::string SceneBuilder::Where() const {
  std::string where = file_;
  if (currentNode_) where += ": node \"" + currentNode_->Path() + "\"";
  if (!currentField_.empty()) where += ", " + currentField_;
  return where;
}

void SceneBuilder::Error(const std::string& message) {
  errors_.push_back(Where() + ": " + message);
  if (!data_) Log::Error(errors_.back());
}

bool SceneBuilder::BuildScene(const Json& document, std::vector<std::unique_ptr<Node>>& roots) {
  if (!document.is_object() || !document.contains("nodes") || !document["nodes"].is_array()) {
    Error("a scene file is an object with a \"nodes\" list");
    return false;
  }
  sceneRoots_ = &roots;
  for (const Json& node : document["nodes"]) {
    roots.push_back(std::make_unique<Node>());
    BuildNode(node, *roots.back(), nullptr, 0);
  }
  ResolveAll();
  sceneRoots_ = nullptr;
  return true;
}

std::unique_ptr<Node> SceneBuilder::BuildPrefab(const Json& document) {
  Json root = document;
  root[kInstanceMark] = true;
  auto node = std::make_unique<Node>();
  BuildNode(root, *node, nullptr, 0);
  ResolveAll();
  return node;
}

void SceneBuilder::BuildData(const Json& document, const std::function<void(const Json&, FieldReader&)>& read) {
  data_ = true;
  read(document, *this);
  ResolveAll();
}

Json SceneBuilder::ExpandPrefab(const Json& include, int depth) {
  Json expanded = Json::object();
  if (depth > kMaxPrefabDepth) {
    Error("prefabs nest too deep (a prefab including itself?)");
    return expanded;
  }
  const std::string path = include["prefab"].is_string() ? include["prefab"].get<std::string>() : "";
  std::string error;
  if (path.empty() || !ReadJsonFile(Assets::FullPath(path), expanded, &error)) {
    Error("cannot include prefab \"" + path + "\"" + (error.empty() ? "" : ": " + error));
    expanded = Json::object();
  }
  if (expanded.contains("prefab")) expanded = ExpandPrefab(expanded, depth + 1);
  if (include.contains("set") && include["set"].is_object()) {
    for (auto it = include["set"].begin(); it != include["set"].end(); ++it) {
      Json* target = &expanded;
      std::stringstream segments(it.key());
      std::string segment;
      while (target && std::getline(segments, segment, '/')) {
        Json* next = nullptr;
        if (target->contains("children"))
          for (Json& child : (*target)["children"]) {
            if (child.contains("prefab") && !child.contains(kInstanceMark)) child = ExpandPrefab(child, depth + 1);
            if (child.value("name", "") == segment) next = &child;
          }
        target = next;
      }
      if (target) MergeNode(*target, it.value());
      else Error("prefab \"" + path + "\" has no node \"" + it.key() + "\" to set");
    }
  }
  MergeNode(expanded, include);
  expanded[kInstanceMark] = true;
  return expanded;
}

void SceneBuilder::BuildNode(const Json& source, Node& node, Node* instanceRoot, int depth) {
  if (!source.is_object()) {
    Error("a node is an object");
    return;
  }
  const Json json = source.contains("prefab") && !source.contains(kInstanceMark) ? ExpandPrefab(source, depth)
                                                                                  : source;
  node.SetName(json.value("name", std::string("Node")));
  Node* const savedNode = currentNode_;
  Node* const savedInstance = currentInstance_;
  currentNode_ = &node;
  Node* const instance = json.contains(kInstanceMark) ? &node : instanceRoot;
  currentInstance_ = instance;
  ApplyLayout(json, node);
  for (auto it = json.begin(); it != json.end(); ++it)
    if (IsComponentKey(it.key())) ApplyComponent(it.key(), it.value(), node);
  if (json.contains("children")) {
    if (!json["children"].is_array()) {
      Error("\"children\" is a list");
    } else {
      for (const Json& child : json["children"]) {
        // Attached first, so that messages name the node by its full path.
        Node* built = node.AddChild(std::make_unique<Node>());
        BuildNode(child, *built, instance, depth + 1);
        currentNode_ = &node;
        currentInstance_ = instance;
      }
    }
  }
  currentNode_ = savedNode;
  currentInstance_ = savedInstance;
}

void SceneBuilder::ApplyLayout(const Json& json, Node& node) {
  RectTransform& rt = node.rect();
  bool sizeGiven = false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    currentField_ = key;
    if (IsComponentKey(key) || key == "name" || key == "children" || key == "prefab" || key == "set" ||
        key == kInstanceMark) {
      // handled elsewhere
    } else if (key == "active") {
      bool active = true;
      FieldTraits<bool>::Read(v, active, *this);
      node.SetActive(active);
    } else if (key == "anchor") {
      if (v.is_string()) {
        bool found = false;
        for (const AnchorPreset& p : kAnchors)
          if (v.get<std::string>() == p.name) {
            rt.anchorMin = p.min;
            rt.anchorMax = p.max;
            found = true;
          }
        if (!found) Error("unknown anchor \"" + v.get<std::string>() + "\"");
      } else if (v.is_array() && v.size() == 2) {
        FieldTraits<Vec2>::Read(v, rt.anchorMin, *this);
        rt.anchorMax = rt.anchorMin;
      } else if (v.is_array() && v.size() == 4) {
        float values[4];
        detail::ReadFloats(v, values, 4, "anchor", *this);
        rt.anchorMin = {values[0], values[1]};
        rt.anchorMax = {values[2], values[3]};
      } else {
        Error("an anchor is a preset name, [x, y] or [minX, minY, maxX, maxY]");
      }
    } else if (key == "pivot") {
      FieldTraits<Vec2>::Read(v, rt.pivot, *this);
    } else if (key == "pos") {
      FieldTraits<Vec2>::Read(v, rt.anchoredPosition, *this);
    } else if (key == "z") {
      FieldTraits<float>::Read(v, rt.z, *this);
    } else if (key == "size") {
      FieldTraits<Vec2>::Read(v, rt.sizeDelta, *this);
      sizeGiven = true;
    } else if (key == "scale") {
      if (v.is_number()) rt.localScale = {v.get<float>(), v.get<float>(), 1};
      else FieldTraits<Vec3>::Read(v, rt.localScale, *this);
      if (v.is_array() && v.size() == 2) rt.localScale.z = 1;
    } else if (key == "rot") {
      FieldTraits<float>::Read(v, rt.rotationZ, *this);
    } else {
      Error("unknown node key \"" + key + "\" (node keys: name, active, anchor, pivot, pos, z, size, scale, rot, "
            "children, prefab, set; components start with a capital letter)");
    }
  }
  // Stretched anchors fill their area unless a size (inset) is given.
  if (!sizeGiven) {
    if (rt.anchorMin.x != rt.anchorMax.x) rt.sizeDelta.x = 0;
    if (rt.anchorMin.y != rt.anchorMax.y) rt.sizeDelta.y = 0;
  }
  currentField_.clear();
}

void SceneBuilder::ApplyComponent(const std::string& typeName, const Json& fields, Node& node) {
  currentField_ = typeName;
  const TypeInfo* type = ComponentRegistry::Find(typeName);
  if (!type || !type->create) {
    Error(type ? "component type \"" + typeName + "\" is abstract" : "unknown component type \"" + typeName + "\"");
    currentField_.clear();
    return;
  }
  if (!fields.is_object()) {
    Error("component fields are an object ({} for none)");
    currentField_.clear();
    return;
  }
  std::unique_ptr<Component> component = type->create();
  Component* raw = component.get();
  node.AddComponent(std::move(component));  // off-world: no Awake yet
  void* self = type->self(*raw);
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    currentField_ = typeName + "." + it.key();
    if (it.key() == "enabled") {
      bool enabled = true;
      FieldTraits<bool>::Read(it.value(), enabled, *this);
      raw->SetEnabled(enabled);
      continue;
    }
    const FieldInfo* field = type->FindField(it.key());
    if (!field) {
      Error("unknown field (fields of " + typeName + ": enabled" + (type->fields.empty() ? "" : ", ") +
            type->FieldNames() + ")");
      continue;
    }
    field->read(self, it.value(), *this);
  }
  currentField_.clear();
}

Node* SceneBuilder::ResolvePath(const std::string& path, Node* declaring, Node* instanceRoot) {
  if (path.empty() || path == ".") return declaring;
  if (path.rfind("./", 0) == 0) return declaring ? declaring->FindOrNull(path.substr(2)) : nullptr;
  if (path == "~") return instanceRoot;
  if (path.front() == '/' || !instanceRoot) {
    const std::string absolute = path.front() == '/' ? path.substr(1) : path;
    if (!sceneRoots_) return nullptr;
    const std::size_t slash = absolute.find('/');
    const std::string first = absolute.substr(0, slash);
    for (const auto& root : *sceneRoots_) {
      if (root->name() != first) continue;
      if (slash == std::string::npos) return root.get();
      if (Node* found = root->FindOrNull(absolute.substr(slash + 1))) return found;
    }
    return nullptr;
  }
  return instanceRoot->FindOrNull(path);
}

// A prefab read on its own (for copying at run time) has no scene to resolve
// "/Scene/Paths" against; they resolve when the prefab is placed in a scene file.
bool SceneBuilder::IsScenePathInPrefabAsset(const std::string& path) const {
  return !sceneRoots_ && !path.empty() && path.front() == '/';
}

void SceneBuilder::ResolveNode(const std::string& path, std::function<void(Node*)> assign) {
  if (data_) {
    Error("a data asset refers to no nodes (\"" + path + "\")");
    return assign(nullptr);
  }
  Node* declaring = currentNode_;
  Node* instance = currentInstance_;
  const std::string where = currentField_;
  pending_.push_back({[this, path, assign = std::move(assign), declaring, instance, where] {
    currentNode_ = declaring;
    currentField_ = where;
    if (IsScenePathInPrefabAsset(path)) return assign(nullptr);
    Node* found = ResolvePath(path, declaring, instance);
    if (!found) Error("no node at path \"" + path + "\"");
    assign(found);
  }});
}

void SceneBuilder::ResolveCall(const std::string& text, BoundCall& call) {
  if (data_) return Error("a data asset holds no calls (\"" + text + "\")");
  Node* declaring = currentNode_;
  Node* instance = currentInstance_;
  const std::string where = currentField_;
  call.text = text;
  pending_.push_back({[this, text, &call, declaring, instance, where] {
    currentNode_ = declaring;
    currentField_ = where;
    if (IsScenePathInPrefabAsset(text)) return;
    ResolveCallNow(text, call, declaring, instance);
  }});
}

void SceneBuilder::ResolveCallNow(const std::string& text, BoundCall& call, Node* declaring, Node* instance) {
  std::string error;
  const CallParser::PathResolver resolve = [&](const std::string& path) {
    return ResolvePath(path, declaring, instance);
  };
  if (!CallParser::Parse(text, resolve, call, &error)) Error(error);
}

void SceneBuilder::ResolveAll() {
  // Resolving may queue nothing new, but iterate by index to be safe.
  for (std::size_t i = 0; i < pending_.size(); ++i) pending_[i].run();
  pending_.clear();
  currentNode_ = nullptr;
  currentField_.clear();
}

SpritePtr SceneBuilder::Sprite(const std::string& path) {
  SpritePtr sprite = Assets::LoadSprite(path);
  if (!sprite) Error("missing sprite \"" + path + "\"");
  return sprite;
}
TexturePtr SceneBuilder::Texture(const std::string& path) {
  TexturePtr texture = Assets::LoadTexture(path);
  if (!texture) Error("missing texture \"" + path + "\"");
  return texture;
}
AudioClipPtr SceneBuilder::AudioClip(const std::string& path) {
  AudioClipPtr clip = Assets::LoadAudioClip(path);
  if (!clip) Error("missing audio clip \"" + path + "\"");
  return clip;
}
FontPtr SceneBuilder::Font(const std::string& path) {
  FontPtr font = Assets::LoadFont(path);
  if (!font) Error("missing font \"" + path + "\"");
  return font;
}
PrefabPtr SceneBuilder::Prefab(const std::string& path) {
  PrefabPtr prefab = Assets::LoadPrefab(path);
  if (!prefab) Error("missing prefab \"" + path + "\"");
  return prefab;
}

}  // namespace wd
