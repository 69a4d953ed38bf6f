#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Affine2D.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"

namespace wd {

class Component;

// A named node of the scene tree with a rectangle transform and components.
// Nodes own their children and components. Destroy() detaches a node at once
// (handles to it and to everything below turn null) and frees it at the end of the
// frame, so a component may destroy its own node, or siblings, inside a callback.
class Node final : public Object {
 public:
  explicit Node(std::string name = "Node");
  Node(const Node&) = delete;
  ~Node() override;

  // Creates a node under `parent` (or as a scene root when parent is null).
  static Node* Create(std::string name, Node* parent);
  // Copies `original` and its subtree (components included) under `parent`, keeping
  // the copy's local layout. References inside the copy that pointed into the
  // original subtree point into the copy. Code-added event listeners are not copied.
  static Node* Instantiate(const Node& original, Node* parent);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Slash path from the scene root, for messages.
  std::string Path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Node* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Child by position; a negative index counts from the end (-1 the last). Null when out of range.
  Node* child(int index) const;
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  bool IsDescendantOf(const Node* ancestor) const;
  // Moves the node under `parent` (null: a scene root); keepWorld keeps its world
  // position, rotation and scale, otherwise its local layout is kept.
  void SetParent(Node* parent, bool keepWorld = true);

  // Slash path below this node ("AnimationHolder/Body/TextHeader"), inactive nodes
  // included; a segment "#N" selects child N (negative from the end). Find logs
  // 'Node not found: "path" (relative to "X")' when there is none; FindOrNull is silent.
  Node* Find(std::string_view path) const;
  Node* FindOrNull(std::string_view path) const;

  // Layout.
  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }
  Vec2 anchoredPosition() const { return rect_.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { rect_.anchoredPosition = position; }
  Vec2 sizeDelta() const { return rect_.sizeDelta; }
  void SetSizeDelta(Vec2 size) { rect_.sizeDelta = size; }
  Vec3 localScale() const { return rect_.localScale; }
  void SetLocalScale(Vec3 scale) { rect_.localScale = scale; }
  // Position of the pivot in the parent's space (z is kept but not drawn).
  Vec3 localPosition() const;
  void SetLocalPosition(Vec3 position);
  // World (canvas) position of the pivot, and world rotation in degrees.
  Vec3 position() const;
  void SetPosition(Vec3 position);
  float rotation() const;
  void SetRotation(float degrees);
  // Actual size of the node's rectangle, and the rectangle in its own space.
  Vec2 size() const;
  Rect localRect() const;
  Affine2D worldMatrix() const;
  bool ContainsWorldPoint(Vec2 point) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // By registered type name (a derived type matches its base's name).
  Component* GetComponent(std::string_view typeName) const;
  Component* AddComponent(std::string_view typeName);
  // Ownership transfers, for code that builds trees (loaders, copies).
  Component* AddComponent(std::unique_ptr<Component> component);
  Node* AddChild(std::unique_ptr<Node> child, int index = -1);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  void Destroy();
  // Keeps this node (made a scene root) alive when another scene loads.
  void MarkPersistent();
  bool persistent() const;
  // True when the node belongs to the running world (not a prefab template or detached).
  bool inWorld() const;

 private:
  friend class World;
  friend class Component;
  friend class SceneBuilder;
  Component* Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> DetachFromParent();
  void AdoptChild(std::unique_ptr<Node> child, int index = -1);
  Affine2D ParentMatrix() const;
  Vec2 ParentSize() const;
  Vec2 ParentMin() const;
  void InvalidateTree();

  std::string name_;
  bool activeSelf_ = true;
  bool persistent_ = false;
  bool worldRoot_ = false;  // a root owned by the world
  Node* parent_ = nullptr;
  RectTransform rect_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_)
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy()) return found;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  for (const auto& child : children_) {
    auto below = child->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), below.begin(), below.end());
  }
  return found;
}

}  // namespace wd
