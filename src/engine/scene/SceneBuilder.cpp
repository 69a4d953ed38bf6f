/*
 * Turns JSON scene, prefab and data documents into nodes and component values in two passes.
 * BuildNode makes the tree from the top down and merges included prefabs as JSON before their
 * nodes are built. References to nodes and bound calls are only queued on the way, since their
 * targets may not exist yet; ResolveAll runs the queue when the tree is complete. currentNode_,
 * currentInstance_ and currentField_ follow the work, so that errors can name their place and
 * queued references remember where they were written. Bad input is recorded as an error while
 * building goes on.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/scene/CallParser.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/scene/BoundCall.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/assets/Assets.h"
#include "platform/core/Node.h"
#include "platform/scene/JsonLimits.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

// Prefabs included inside prefabs, a chain at most this long.
constexpr std::size_t kMaxPrefabDepth = 16;
// Node levels below a root, and nodes per file, far above any scene of the
// game; they stop a hostile or broken file before it exhausts memory or stack.
constexpr int kMaxTreeDepth = 100;
// Counted over the whole build by nodeCount_, so nodes that come from included prefabs use up the
// same allowance.
constexpr std::size_t kMaxNodes = 50'000;
// Marks a node object whose prefab is expanded already; holds the prefab's path.
constexpr const char* kInstanceMark = "__instance";

// Components are written with a capital letter; a registered type whose name is
// lower case (the game has one: "back") is a component too.
bool IsComponentKey(const std::string& key) {
  // The cast matters: isupper is undefined for negative values, which a non-ASCII first byte can
  // be where char is signed.
  return !key.empty() && (std::isupper(static_cast<unsigned char>(key[0])) || ComponentRegistry::Find(key));
}

struct AnchorPreset {
  const char* name;
  Vec2 min, max;
};
// Fractions of the parent's area, with y = 0 at the bottom and 1 at the top. Where min and max
// differ on an axis, the node stretches along it.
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

// Gives "a -> b -> a" for the chain a, b and the last path a.
std::string Chain(const std::vector<std::string>& chain, const std::string& last) {
  std::string text;
  for (const std::string& path : chain) text += path + " -> ";
  return text + last;
}

// Merges component fields `over` into `base` field by field; a field written with a
// trailing "+" ("onClick+") appends its list to the prefab's list of that field.
void MergeFields(Json& base, const Json& over) {
  for (auto f = over.begin(); f != over.end(); ++f) {
    const std::string& field = f.key();
    // A field named just "+" is not an append, as nothing would be left of its name.
    const bool append = field.size() > 1 && field.back() == '+';
    // The lookup creates a null entry when the prefab lacks the field, and the null branch below
    // fills it. So appending [x] gives [a, x] over an existing [a], and [x] over nothing.
    Json& target = base[append ? field.substr(0, field.size() - 1) : field];
    if (append && target.is_array() && f->is_array()) {
      for (const Json& item : *f) target.push_back(item);
    } else if (append && target.is_null()) {
      target = f.value();
    } else if (append) {
      base[field] = f.value();  // not a list to append to: reported as an unknown field
    } else {
      target = f.value();
    }
  }
}

// Merges `over` into `base`: component field objects merge key by key, children
// are appended, every other key is replaced.
void MergeNode(Json& base, const Json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    const std::string& key = it.key();
    // These two steer the expansion and are not node content, so a merge cannot change which
    // prefab a node came from.
    if (key == "prefab" || key == "set") continue;
    if (key == "children" && base.contains("children") && base["children"].is_array() && it->is_array()) {
      for (const Json& child : *it) base["children"].push_back(child);
    } else if (IsComponentKey(key) && base.contains(key) && base[key].is_object() && it->is_object()) {
      // Only the fields named are touched: {"a": 1, "b": 2} overridden by {"b": 3} becomes {"a":
      // 1, "b": 3}.
      MergeFields(base[key], *it);
    } else {
      base[key] = *it;
    }
  }
}

}  // namespace

// One reference or call put off until ResolveAll; the closure carries all it needs to find its
// target and report on it.
struct SceneBuilder::Pending {
  std::function<void()> run;
};

SceneBuilder::SceneBuilder(std::string file) : file_(std::move(file)) {}
SceneBuilder::~SceneBuilder() = default;

// Gives the file, then the node's path and the field when they are set, as in: menu.json: node
// "Root/Play", size.
std::string SceneBuilder::Where() const {
  std::string where = file_;
  if (currentNode_) where += ": node \"" + currentNode_->Path() + "\"";
  if (!currentField_.empty()) where += ", " + currentField_;
  return where;
}

void SceneBuilder::Error(const std::string& message) {
  errors_.push_back(Where() + ": " + message);
  // While a data asset is read, errors are collected but not logged here.
  if (!data_) Log::Error(errors_.back());
}

// False means only that the document has the wrong shape. Faults inside single nodes still give
// true, so errors_ has to be looked at as well.
bool SceneBuilder::BuildScene(const Json& document, std::vector<std::unique_ptr<Node>>& roots) {
  if (!document.is_object() || !document.contains("nodes") || !document["nodes"].is_array()) {
    Error("a scene file is an object with a \"nodes\" list");
    return false;
  }
  // Paths from the scene root are looked up through this pointer, so it must stay set until
  // ResolveAll has run. It is cleared afterwards because the list belongs to the caller.
  sceneRoots_ = &roots;
  for (const Json& node : document["nodes"]) {
    roots.push_back(std::make_unique<Node>());
    BuildNode(node, *roots.back(), nullptr, 0);
  }
  ResolveAll();
  sceneRoots_ = nullptr;
  return true;
}

// Returns a node in every case, an unbuilt one when the document is no object; only errors_ tells
// the difference.
std::unique_ptr<Node> SceneBuilder::BuildPrefab(const Json& document) {
  auto node = std::make_unique<Node>();
  if (!document.is_object()) {
    Error("a prefab file is one node object");
    return node;
  }
  // A prefab file may itself be a variant of another prefab.
  prefabChain_.push_back(file_);
  // The file itself is on the chain during the expansion, so a prefab that leads back to it is
  // caught. It is taken off again because BuildNode pushes it anew from the mark.
  Json root = document.contains("prefab") ? ExpandPrefab(document) : document;
  prefabChain_.pop_back();
  // Makes the root an instance in BuildNode, so plain paths in the prefab start from it. For a
  // variant this replaces the mark of the prefab it is based on.
  root[kInstanceMark] = file_;
  BuildNode(root, *node, nullptr, 0);
  ResolveAll();
  return node;
}

void SceneBuilder::BuildData(const Json& document, const std::function<void(const Json&, FieldReader&)>& read) {
  // Tells ResolveNode and ResolveCall to refuse, as there is no tree to look in. It stays set
  // after the call.
  data_ = true;
  read(document, *this);
  ResolveAll();
}

// Reads each file once per builder and remembers failures too, but reports a failed one at every
// include. ExpandPrefab keeps the returned pointer while it recurses and adds files, so
// prefabFiles_ must be a container whose entries stay in place as it grows.
const Json* SceneBuilder::PrefabDocument(const std::string& path) {
  auto it = prefabFiles_.find(path);
  if (it == prefabFiles_.end()) {
    PrefabFile file;
    file.read = Assets::ReadJson(path, file.document, &file.error);
    if (file.read && !file.document.is_object()) {
      file.read = false;
      file.error = "a prefab file is one node object";
    }
    it = prefabFiles_.emplace(path, std::move(file)).first;
  }
  if (it->second.read) return &it->second.document;
  Error("cannot include prefab \"" + path + "\": " + it->second.error);
  return nullptr;
}

Json SceneBuilder::ExpandPrefab(const Json& include) {
  // Stays empty when the prefab cannot be used. The including node's own keys are merged all the
  // same, so that node is still built, without the prefab's content.
  Json expanded = Json::object();
  const Json& pathValue = include["prefab"];
  const std::string path = pathValue.is_string() ? pathValue.get<std::string>() : "";
  if (path.empty()) {
    Error("\"prefab\" is the path of a prefab file");
  } else if (std::find(prefabChain_.begin(), prefabChain_.end(), path) != prefabChain_.end()) {
    Error("prefab \"" + path + "\" includes itself: " + Chain(prefabChain_, path));
  } else if (prefabChain_.size() >= kMaxPrefabDepth) {
    Error("prefabs nest deeper than " + std::to_string(kMaxPrefabDepth) + ": " + Chain(prefabChain_, path));
  } else if (const Json* document = PrefabDocument(path)) {
    prefabChain_.push_back(path);
    // A variant is expanded from the innermost prefab outwards, so each outer file overrides the
    // one it is based on.
    expanded = document->contains("prefab") ? ExpandPrefab(*document) : *document;
    // Runs while the path is still on the chain, since it may expand further prefabs that must be
    // checked against it. It also precedes the merge below, so "set" finds the prefab's own nodes
    // and not children the including node adds.
    ApplySets(path, include, expanded);
    prefabChain_.pop_back();
  }
  MergeNode(expanded, include);
  // Replaces the mark of an inner prefab: if B is a variant of A, including B gives one instance,
  // marked B.
  expanded[kInstanceMark] = path;
  return expanded;
}

// "set": {"Child/Grandchild": {...}} merges into nodes of the expanded prefab,
// found by name; prefabs on the way are expanded so that their nodes can be found.
void SceneBuilder::ApplySets(const std::string& path, const Json& include, Json& expanded) {
  if (!include.contains("set")) return;
  const Json& sets = include["set"];
  if (!sets.is_object()) {
    Error("\"set\" is an object of node paths");
    return;
  }
  for (auto it = sets.begin(); it != sets.end(); ++it) {
    // The search starts at the prefab's root and goes down one level per segment; "Panel/Title"
    // looks for Panel among the root's children, then for Title among Panel's.
    Json* target = &expanded;
    std::stringstream segments(it.key());
    std::string segment;
    while (target && std::getline(segments, segment, '/')) {
      Json* next = nullptr;
      // This lookup adds a null "children" to a node that has none. It is erased below, because
      // BuildChildren would report it as not being a list.
      Json& children = (*target)["children"];
      if (children.is_array()) {
        for (Json& child : children) {
          if (!child.is_object()) continue;  // reported when the node is built
          // The name may come from inside the included prefab, so each include on this level is
          // expanded before names are compared. The result replaces the include in place, and its
          // mark keeps BuildNode from expanding it a second time.
          if (child.contains("prefab") && !child.contains(kInstanceMark)) child = ExpandPrefab(child);
          const auto name = child.find("name");
          // The loop goes on after a match, so among children of the same name the last one is
          // taken.
          if (name != child.end() && name->is_string() && name->get<std::string>() == segment) next = &child;
        }
      }
      if (children.is_null()) target->erase("children");
      // Null when no child has the name, which ends the walk and leads to the error below.
      target = next;
    }
    if (!target) Error("prefab \"" + path + "\" has no node \"" + it.key() + "\" to set");
    else if (!it.value().is_object()) Error("\"set\" of \"" + it.key() + "\" is an object of node keys");
    else MergeNode(*target, it.value());
  }
}

// Fills a node that its caller has already attached. A source that is no object leaves the node in
// the tree as it was created.
void SceneBuilder::BuildNode(const Json& source, Node& node, Node* instanceRoot, int depth) {
  ++nodeCount_;
  if (!source.is_object()) {
    Error("a node is an object");
    return;
  }
  // Kept on the stack, because building the children moves both fields on; they are put back at
  // the end for the caller.
  Node* const savedNode = currentNode_;
  Node* const savedInstance = currentInstance_;
  currentNode_ = &node;
  // Only an included prefab is copied (to merge its overrides); everything
  // else is read where it lies.
  Json expanded;
  const Json* json = &source;
  if (source.contains("prefab") && !source.contains(kInstanceMark)) {
    expanded = ExpandPrefab(source);
    json = &expanded;
  }
  // Named before anything else is applied, so that errors from the layout and the components show
  // the node's own name.
  ApplyName(*json, node);
  const auto mark = json->find(kInstanceMark);
  const bool isInstance = mark != json->end();
  // A marked node is the root of its own instance; any other node belongs to the instance it was
  // reached through, or to none when that is null.
  Node* const instance = isInstance ? &node : instanceRoot;
  currentInstance_ = instance;
  // Links an instance to the one around it, which is what the path "^" looks up. The value is null
  // for a prefab placed directly in a scene.
  if (isInstance) includers_[&node] = instanceRoot;
  // Includes among the children are expanded only when those children are built. The prefab must
  // be on the chain until then, or one that contains itself as a child would not be recognised.
  if (isInstance) prefabChain_.push_back(mark->is_string() ? mark->get<std::string>() : std::string());
  ApplyLayout(*json, node);
  for (auto it = json->begin(); it != json->end(); ++it)
    if (IsComponentKey(it.key())) ApplyComponent(it.key(), it.value(), node);
  if (json->contains("children")) BuildChildren((*json)["children"], node, instance, depth);
  if (isInstance) prefabChain_.pop_back();
  currentNode_ = savedNode;
  currentInstance_ = savedInstance;
}

// A node without a usable name is called "Node". Only a name of the wrong type is an error; a
// missing one is not.
void SceneBuilder::ApplyName(const Json& json, Node& node) {
  const auto name = json.find("name");
  if (name == json.end()) {
    node.SetName("Node");
  } else if (name->is_string()) {
    node.SetName(name->get<std::string>());
  } else {
    node.SetName("Node");
    currentField_ = "name";
    Error("a node's \"name\" is a string, not " + JsonLimits::Excerpt(*name));
    currentField_.clear();
  }
}

void SceneBuilder::BuildChildren(const Json& children, Node& node, Node* instance, int depth) {
  if (!children.is_array()) {
    Error("\"children\" is a list");
    return;
  }
  // Comes before the depth test, so an empty list on the deepest level is no error.
  if (children.empty()) return;
  // Roots have depth 0, so nodes at depth 100 are still built but cannot have children.
  if (depth >= kMaxTreeDepth) {
    Error("nodes nest deeper than " + std::to_string(kMaxTreeDepth) + " levels; the deeper ones are left out");
    return;
  }
  for (const Json& child : children) {
    if (nodeCount_ >= kMaxNodes) {
      if (!nodeCapReported_) Error("more than " + std::to_string(kMaxNodes) + " nodes; the rest are left out");
      // The lists further up run into the same limit as the recursion unwinds; the flag keeps the
      // report to one.
      nodeCapReported_ = true;
      return;
    }
    // Attached first, so that messages name the node by its full path.
    Node* built = node.AddChild(std::make_unique<Node>());
    BuildNode(child, *built, instance, depth + 1);
    currentNode_ = &node;
    currentInstance_ = instance;
  }
}

// Keys that are absent leave the transform at its defaults. Since keys are handled in the order
// the JSON object yields them, anything that depends on two keys waits until after the loop.
void SceneBuilder::ApplyLayout(const Json& json, Node& node) {
  RectTransform& rt = node.rect();
  bool sizeGiven = false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    // Set for each key, so that an error raised inside a reader names the key at fault.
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
        // Two numbers mean a point, so both anchors are equal and the node does not stretch.
        rt.anchorMax = rt.anchorMin;
      } else if (v.is_array() && v.size() == 4) {
        float values[4];
        // Goes through a plain array because the four values are spread over two vectors, min
        // first.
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
      // One number scales x and y alike and leaves z at 1: 2 gives {2, 2, 1}.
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
    // Decided per axis: "stretch-top" runs from x = 0 to 1, so its width delta becomes 0, while
    // its y anchors are equal and the default height stays. It has to wait for the end of the
    // loop, when both the anchor and any size are known.
    if (rt.anchorMin.x != rt.anchorMax.x) rt.sizeDelta.x = 0;
    if (rt.anchorMin.y != rt.anchorMax.y) rt.sizeDelta.y = 0;
  }
  currentField_.clear();
}

void SceneBuilder::ApplyComponent(const std::string& typeName, const Json& fields, Node& node) {
  currentField_ = typeName;
  const TypeInfo* type = ComponentRegistry::Find(typeName);
  // A type without a create function is registered but abstract, and is refused like an unknown
  // one.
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
  // The node takes ownership on the next line; this pointer is what the rest of the method works
  // through.
  Component* raw = component.get();
  node.AddComponent(std::move(component));  // off-world: no Awake yet
  // Field readers get an untyped pointer, and the type itself converts the component to the one
  // they expect.
  void* self = type->self(*raw);
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    currentField_ = typeName + "." + it.key();
    // Handled apart from the type's own fields, as every component has it.
    if (it.key() == "enabled") {
      bool enabled = true;
      FieldTraits<bool>::Read(it.value(), enabled, *this);
      raw->SetEnabled(enabled);
      continue;
    }
    const FieldInfo* field = type->FindField(it.key());
    if (!field) {
      Error("unknown field (fields of " + typeName + ": enabled" + (type->fields().empty() ? "" : ", ") +
            type->FieldNames() + ")");
      // Only this field is skipped; the component stays and its other fields are still read.
      continue;
    }
    field->read(self, it.value(), *this);
  }
  currentField_.clear();
}

// "." or nothing is the declaring node and "./X" lies below it; "~" is the instance root and "^"
// the instance that includes it. "/A/B" starts at the scene roots. Any other path starts at the
// instance root, or at the scene roots for a node outside every prefab.
Node* SceneBuilder::ResolvePath(const std::string& path, Node* declaring, Node* instanceRoot) {
  if (path.empty() || path == ".") return declaring;
  if (path.rfind("./", 0) == 0) return declaring ? declaring->FindOrNull(path.substr(2)) : nullptr;
  if (path == "~") return instanceRoot;
  if (path == "^") return Includer(instanceRoot);
  if (path.front() == '/' || !instanceRoot) {
    const std::string absolute = path.front() == '/' ? path.substr(1) : path;
    if (!sceneRoots_) return nullptr;
    // "/Menu/Play" splits into the root name "Menu" and the rest "Play". If a root of that name
    // lacks the rest, the search goes on to further roots of the same name.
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

Node* SceneBuilder::Includer(const Node* instanceRoot) const {
  const auto it = includers_.find(instanceRoot);
  // Null both for an instance that no other prefab includes and for a null instance root.
  return it == includers_.end() ? nullptr : it->second;
}

// A prefab read on its own (for copying at run time) has no scene to resolve
// "/Scene/Paths" against; they resolve when the prefab is placed in a scene file.
bool SceneBuilder::IsScenePathInPrefabAsset(const std::string& path) const {
  return !sceneRoots_ && !path.empty() && path.front() == '/';
}

void SceneBuilder::ResolveNode(const std::string& path, std::function<void(Node*)> assign) {
  if (data_) {
    Error("a data asset refers to no nodes (\"" + path + "\")");
    // Every way through calls assign, with null when nothing is found, so the target does not keep
    // an older value.
    return assign(nullptr);
  }
  // Copied now, because these fields will describe some other node by the time the queue runs.
  Node* declaring = currentNode_;
  Node* instance = currentInstance_;
  const std::string where = currentField_;
  pending_.push_back({[this, path, assign = std::move(assign), declaring, instance, where] {
    currentNode_ = declaring;
    currentField_ = where;
    // Null without an error: without scene roots such a path cannot be judged.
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
  // Stored at once, so the call keeps its text even when it is not resolved below.
  call.text = text;
  // The call is captured by reference, so it must stay at the same address until ResolveAll. A
  // list that holds it must not be resized in between.
  pending_.push_back({[this, text, &call, declaring, instance, where] {
    currentNode_ = declaring;
    currentField_ = where;
    // A call's text begins with its node path, so the test for a leading slash works on the whole
    // text.
    if (IsScenePathInPrefabAsset(text)) return;
    ResolveCallNow(text, call, declaring, instance);
  }});
}

void SceneBuilder::ResolveCallNow(const std::string& text, BoundCall& call, Node* declaring, Node* instance) {
  std::string error;
  // Lets the parser look up paths by this builder's rules; the captured references are needed only
  // while Parse runs.
  const CallParser::PathResolver resolve = [&](const std::string& path) {
    return ResolvePath(path, declaring, instance);
  };
  if (!CallParser::Parse(text, resolve, call, &error)) Error(error);
}

void SceneBuilder::ResolveAll() {
  // Resolving may queue nothing new, but iterate by index to be safe.
  for (std::size_t i = 0; i < pending_.size(); ++i) pending_[i].run();
  // Cleared only after the queue has run, since "^" paths need includers_. Both hold raw node
  // pointers, which must not outlast the build.
  pending_.clear();
  includers_.clear();
  currentNode_ = nullptr;
  currentField_.clear();
}

// Like the loaders below, reports a missing asset at the current node and field and returns null,
// so building goes on without it.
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
