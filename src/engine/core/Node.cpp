/*
 * Implements the scene tree: each node owns its children and components, and a root is owned by
 * the world. Nodes move by passing that ownership along, out through DetachFromParent and in
 * through AdoptChild or the world's AddRoot, and the world is told when something enters it or
 * changes its active state. Positions, sizes and matrices are not stored but worked out from the
 * rects up the parent chain on each call. Instantiate copies a whole subtree first and only then
 * redirects the references inside it.
 */
#include "platform/core/Node.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "engine/core/World.h"
#include "platform/core/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {


// The whole rest of the segment must be a number: "#12" gives 12 and "#-1" gives -1, but "#" and
// "#2x" fail and are then looked up as plain names.
bool ParseChildIndex(std::string_view segment, int& index) {
  if (segment.size() < 2 || segment[0] != '#') return false;
  const char* begin = segment.data() + 1;
  const char* end = segment.data() + segment.size();
  auto [ptr, ec] = std::from_chars(begin, end, index);
  return ec == std::errc() && ptr == end;
}

// An index takes precedence, so a child actually named "#3" cannot be reached by its name. Among
// children of the same name the first in order wins.
Node* ChildBySegment(const Node& node, std::string_view segment) {
  int index = 0;
  if (ParseChildIndex(segment, index)) return node.child(index);
  for (const auto& c : node.children())
    if (c->name() == segment) return c.get();
  return nullptr;
}

// Maps the ids of an original subtree's objects to their copies.
class CopyMap : public RefRemap {
 public:
  void Add(const Object& original, Object& copy) { map_[Key(original.id())] = &copy; }
  Object* Map(ObjectId id) const override {
    auto it = map_.find(Key(id));
    return it == map_.end() ? nullptr : it->second;
  }

 private:
  // Index and generation together make the key, with the index in the upper 32 bits, so two ids
  // that differ only in generation stay distinct.
  static std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.index) << 32) | id.generation; }
  std::unordered_map<std::uint64_t, Object*> map_;
};

std::unique_ptr<Node> CopyTree(const Node& original, CopyMap& map, std::vector<Component*>& copies);

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) { rect_.sizeDelta = {100, 100}; }

Node::~Node() {
  // Children first, then components, so that no component outlives its node.
  children_.clear();
  components_.clear();
}

// The returned pointer does not own the node; the parent or the world does. With neither, the new
// node is freed again and the result is null.
Node* Node::Create(std::string name, Node* parent) {
  auto node = std::make_unique<Node>(std::move(name));
  Node* raw = node.get();
  if (parent) {
    parent->AdoptChild(std::move(node));
  } else if (World* world = World::Current()) {
    world->AddRoot(std::move(node));
  } else {
    Log::Error("Node::Create without a parent needs a running world");
    return nullptr;
  }
  return raw;
}

std::string Node::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->activeSelf_) return false;
  return true;
}

void Node::SetActive(bool active) {
  if (active == activeSelf_) return;
  // The effective state is compared before and after, because switching a node under an inactive
  // ancestor changes nothing visible and must not be reported to the world.
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  const bool nowActive = activeInHierarchy();
  if (wasActive != nowActive && inWorld())
    if (World* world = World::Current()) world->ActivationChanged(*this, nowActive);
}

Node* Node::child(int index) const {
  const int count = childCount();
  // Negative indices count from the end: with three children, -1 becomes 2, while -4 becomes -1
  // and gives null.
  if (index < 0) index += count;
  if (index < 0 || index >= count) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

int Node::siblingIndex() const {
  if (!parent_) {
    if (World* world = World::Current()) {
      const auto& roots = world->roots();
      for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == this) return static_cast<int>(i);
    }
    // A parentless node that the world does not list, such as a detached one, also reports 0.
    return 0;
  }
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

// Reorders only nodes with a parent; for a root it does nothing. The index is the final position
// after the move: in A, B, C, D, moving A to 2 leaves B, C, D and then inserts, giving B, C, A, D.
// Values out of range are clamped to the first or last place.
void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = siblingIndex();
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from < 0 || from == index) return;
  auto moving = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(moving));
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(parent_->childCount() - 1);
}

bool Node::IsDescendantOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

// Passes ownership to the caller, who must place the node somewhere or let it be freed. Null means
// no owner was found and nothing was changed.
std::unique_ptr<Node> Node::DetachFromParent() {
  if (!parent_) {
    if (World* world = World::Current()) return world->TakeRoot(this);
    return nullptr;
  }
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (it == siblings.end()) return nullptr;
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

Node* Node::AddChild(std::unique_ptr<Node> child, int index) {
  Node* added = child.get();
  AdoptChild(std::move(child), index);
  return added;
}

Component* Node::AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

void Node::AdoptChild(std::unique_ptr<Node> child, int index) {
  Node* raw = child.get();
  raw->parent_ = this;
  // Only a root's flags count, as inWorld and persistent read them at the top of the tree, so a
  // former root gives them up here and follows its new root.
  raw->worldRoot_ = false;
  raw->persistent_ = false;
  if (index < 0 || index > childCount()) children_.push_back(std::move(child));
  else children_.insert(children_.begin() + index, std::move(child));
  if (inWorld())
    if (World* world = World::Current()) world->OnAttached(*raw);
}

void Node::SetParent(Node* parent, bool keepWorld) {
  // Besides the no-op, this refuses moves that would make the node its own ancestor, which would
  // leave the subtree in an ownership cycle.
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this))) return;
  // All of this has to be read before detaching, since DetachFromParent clears parent_ and the
  // world values depend on it.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Affine2D oldParent = ParentMatrix();
  const bool wasActive = activeInHierarchy();
  const bool wasInWorld = inWorld();
  std::unique_ptr<Node> self = DetachFromParent();
  if (!self) return;
  if (parent) {
    parent->AdoptChild(std::move(self));
  } else if (World* world = World::Current()) {
    world->AddRoot(std::move(self));
  }
  if (keepWorld) {
    // Keep the world scale by the ratio of the parents' scales along each axis.
    const Affine2D newParent = ParentMatrix();
    const float oldSx = Vec2{oldParent.a, oldParent.b}.Length(), oldSy = Vec2{oldParent.c, oldParent.d}.Length();
    const float newSx = Vec2{newParent.a, newParent.b}.Length(), newSy = Vec2{newParent.c, newParent.d}.Length();
    // For example, a local scale of 3 moved from a parent scaled by 2 to one scaled by 4 becomes 3
    // * 2 / 4 = 1.5. If the new parent is scaled to nearly zero, the local scale is left alone to
    // avoid the division.
    if (newSx > 1e-6f && newSy > 1e-6f)
      rect_.localScale = {rect_.localScale.x * oldSx / newSx, rect_.localScale.y * oldSy / newSy, rect_.localScale.z};
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  const bool nowActive = activeInHierarchy();
  // Only a node that was in the world before and after needs this report; one that just entered
  // was announced when it was attached.
  if (wasInWorld && inWorld() && wasActive != nowActive)
    if (World* world = World::Current()) world->ActivationChanged(*this, nowActive);
}

// Walks one segment at a time and stops at the first that matches nothing. Empty segments are
// skipped, so "a//b" equals "a/b", and an empty path returns this node itself.
Node* Node::FindOrNull(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    const std::size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    if (!segment.empty()) current = ChildBySegment(*current, segment);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

Node* Node::Find(std::string_view path) const {
  Node* found = FindOrNull(path);
  if (!found) Log::Error("Node not found: \"" + std::string(path) + "\" (relative to \"" + Path() + "\")");
  return found;
}

Affine2D Node::ParentMatrix() const { return parent_ ? parent_->worldMatrix() : Affine2D{}; }
Vec2 Node::ParentSize() const { return parent_ ? parent_->size() : Canvas::kSize; }
Vec2 Node::ParentMin() const {
  if (!parent_) return {0, 0};
  const Rect r = parent_->localRect();
  return {r.x, r.y};
}

Vec3 Node::localPosition() const {
  const Vec2 p = rect_.LocalPosition(ParentMin(), ParentSize());
  return {p.x, p.y, rect_.z};
}

// The inverse of localPosition: the rect stores an offset from its anchors, so the anchors'
// reference point in the parent is subtracted first.
void Node::SetLocalPosition(Vec3 position) {
  rect_.anchoredPosition = position.xy() - rect_.AnchorReference(ParentMin(), ParentSize());
  rect_.z = position.z;
}

Vec3 Node::position() const {
  const Vec2 p = worldMatrix().Apply({0, 0});
  float z = 0;
  // Depth lies outside the 2D matrix: it is the plain sum of z up the chain, untouched by scale or
  // rotation. SetPosition undoes it the same way, so world z 10 under parents of 2 and 3 is stored
  // as 5.
  for (const Node* n = this; n; n = n->parent_) z += n->rect_.z;
  return {p.x, p.y, z};
}

void Node::SetPosition(Vec3 position) {
  const Vec2 local = ParentMatrix().Inverse().Apply(position.xy());
  float parentZ = 0;
  for (const Node* n = parent_; n; n = n->parent_) parentZ += n->rect_.z;
  SetLocalPosition({local.x, local.y, position.z - parentZ});
}

float Node::rotation() const { return worldMatrix().RotationDegrees(); }

void Node::SetRotation(float degrees) {
  const float parentRotation = parent_ ? parent_->rotation() : 0.0f;
  rect_.rotationZ = degrees - parentRotation;
}

Vec2 Node::size() const { return rect_.Size(ParentSize()); }
Rect Node::localRect() const { return rect_.LocalRect(ParentSize()); }

// Nothing is cached: each call recurses to the root, and the parent's size does so again, so the
// cost grows with depth. In return, a changed rect anywhere above takes effect at once.
Affine2D Node::worldMatrix() const {
  return ParentMatrix() * rect_.LocalMatrix(ParentMin(), ParentSize());
}

bool Node::ContainsWorldPoint(Vec2 point) const {
  // The point is brought into the node's own space, where its rect is upright however the node is
  // turned in the world.
  const Vec2 local = worldMatrix().Inverse().Apply(point);
  return localRect().Contains(local);
}

Component* Node::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->node_ = this;
  // Creation by type name has already set the type; a component built directly in C++ is looked up
  // by its dynamic type. This comes before the world awakes the component, so that its type and
  // node are known by then.
  if (!raw->type_) raw->type_ = ComponentRegistry::FindByType(typeid(*raw));
  components_.push_back(std::move(component));
  if (inWorld())
    if (World* world = World::Current()) world->AwakeComponent(*raw);
  return raw;
}

Component* Node::GetComponent(std::string_view typeName) const {
  for (const auto& c : components_) {
    // Following the base types lets a request for a base find a derived component; the one added
    // first wins.
    for (const TypeInfo* t = c->type_; t; t = t->base)
      if (t->name == typeName) return c.get();
  }
  return nullptr;
}

Component* Node::AddComponent(std::string_view typeName) {
  const TypeInfo* type = ComponentRegistry::Find(typeName);
  if (!type || !type->create) {
    Log::Error("Unknown component type \"" + std::string(typeName) + "\"");
    return nullptr;
  }
  auto component = type->create();
  component->type_ = type;
  return Attach(std::move(component));
}

void Node::InvalidateTree() {
  Invalidate();
  for (auto& c : components_) c->Invalidate();
  for (auto& child : children_) child->InvalidateTree();
}

void Node::Destroy() {
  if (destroyed()) return;
  // The whole subtree is invalidated before it is detached, while the memory itself goes to the
  // world's queue rather than being freed here when a world is running.
  InvalidateTree();
  std::unique_ptr<Node> self = DetachFromParent();
  if (!self) return;  // not owned by a parent or the world: the owner frees it
  if (World* world = World::Current()) world->QueueDestroy(std::move(self));
}

void Node::MarkPersistent() {
  if (World* world = World::Current()) world->MakePersistent(this);
}

bool Node::persistent() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  return root->persistent_;
}

bool Node::inWorld() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  return root->worldRoot_ && !destroyed();
}

namespace {

// Copies depth first into a detached tree, so nothing awakes while it is being built. Every node
// and component is entered in `map`, and each copied component in `copies` for the later pass over
// its references. A component type without a clone function is logged and left out, and the rest
// of the tree is still copied.
std::unique_ptr<Node> CopyTree(const Node& original, CopyMap& map, std::vector<Component*>& copies) {
  auto copy = std::make_unique<Node>(original.name());
  copy->SetActive(original.activeSelf());
  copy->rect() = original.rect();
  map.Add(original, *copy);
  for (const auto& c : original.components()) {
    if (!c->type().clone) {
      Log::Error("Component " + c->typeName() + " on \"" + original.Path() + "\" cannot be copied");
      continue;
    }
    auto clone = c->type().clone(*c);
    map.Add(*c, *clone);
    copies.push_back(clone.get());
    copy->AddComponent(std::move(clone));
  }
  for (const auto& child : original.children()) copy->AddChild(CopyTree(*child, map, copies));
  return copy;
}

}  // namespace

Node* Node::Instantiate(const Node& original, Node* parent) {
  CopyMap map;
  std::vector<Component*> copies;
  std::unique_ptr<Node> copy = CopyTree(original, map, copies);
  // References are redirected only now because a field may point to an object further on in the
  // tree, whose copy did not exist when the field was cloned. It also has to precede the attaching
  // below, where the copy can enter the world. Ids from outside the copied subtree have no entry,
  // so the map answers null for them.
  for (Component* c : copies)
    for (const FieldInfo& field : c->type().fields()) field.remap(c->type().self(*c), map);
  Node* raw = copy.get();
  if (parent) parent->AdoptChild(std::move(copy));
  else if (World* world = World::Current()) world->AddRoot(std::move(copy));
  return raw;
}

}  // namespace wd
