/*
 * Queues raw pointer events and plays them in order on Dispatch(). Press() looks up the handlers
 * for the whole gesture, Move() turns the press into a drag once it goes far enough, and Release()
 * ends it with an up and either a drag end or a click. The handlers are kept as references and
 * checked again before each call, since one handler may disable another.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/render/TreeRenderer.h"
#include "engine/core/World.h"
#include "platform/core/Node.h"

namespace wd {
namespace {

// Skips disabled components, so the event goes on to an enabled handler further up. A null node
// gives null.
template <class Handler>
Component* FindHandler(Node* node) {
  for (Node* n = node; n; n = n->parent())
    for (const auto& c : n->components())
      if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return c.get();
  return nullptr;
}

template <class Handler>
Handler* As(const Ref<Component>& ref) {
  Component* c = ref.get();
  return c && c->isActiveAndEnabled() ? dynamic_cast<Handler*>(c) : nullptr;
}

}  // namespace

void PointerRouter::QueueDown(Vec2 position) { queue_.push_back({Kind::Down, position}); }
void PointerRouter::QueueMove(Vec2 position) { queue_.push_back({Kind::Move, position}); }
void PointerRouter::QueueUp(Vec2 position) { queue_.push_back({Kind::Up, position}); }

// Drops the gesture silently: no up or drag end is sent to the handlers.
void PointerRouter::Reset() {
  queue_.clear();
  down_ = dragging_ = false;
  downHandler_ = clickHandler_ = dragHandler_ = nullptr;
}

// The delta counts from lastPosition_, so Move() updates that only after its handlers have run.
PointerEvent PointerRouter::MakeEvent(Vec2 position) const {
  return {position, pressPosition_, position - lastPosition_};
}

void PointerRouter::Dispatch(World& world) {
  std::vector<Raw> events;
  // Events queued by a handler land in the emptied queue_ and wait for the next Dispatch(), which
  // leaves this loop's list untouched.
  events.swap(queue_);
  for (const Raw& e : events) {
    switch (e.kind) {
      case Kind::Down: Press(world, e.position); break;
      case Kind::Move: Move(e.position); break;
      case Kind::Up: Release(world, e.position); break;
    }
  }
}

void PointerRouter::Press(World& world, Vec2 position) {
  // A second down without an up first ends the old press at the last known position.
  if (down_) Release(world, position_);
  down_ = true;
  dragging_ = false;
  position_ = lastPosition_ = pressPosition_ = position;
  Node* hit = TreeRenderer::HitNode(world.roots(), position);
  downHandler_ = FindHandler<PointerDownHandler>(hit);
  clickHandler_ = FindHandler<PointerClickHandler>(hit);
  dragHandler_ = FindHandler<DragHandler>(hit);
  if (auto* h = As<PointerDownHandler>(downHandler_)) h->OnPointerDown(MakeEvent(position));
}

void PointerRouter::Move(Vec2 position) {
  position_ = position;
  if (!down_) {
    lastPosition_ = position;
    return;
  }
  // Exactly 10 units is still a click. Without a drag handler the press stays a click however far
  // it moves.
  if (!dragging_ && (position - pressPosition_).Length() > kDragThreshold && dragHandler_) {
    dragging_ = true;
    clickHandler_ = nullptr;
    if (auto* h = As<DragHandler>(dragHandler_)) h->OnBeginDrag(MakeEvent(position));
  }
  if (dragging_)
    if (auto* h = As<DragHandler>(dragHandler_)) h->OnDrag(MakeEvent(position));
  lastPosition_ = position;
}

void PointerRouter::Release(World& world, Vec2 position) {
  if (!down_) return;
  // An up at a new place counts as a move first, so a quick swipe with no move events still drags.
  if (position_ != position) Move(position);
  down_ = false;
  const PointerEvent event = MakeEvent(position);
  if (auto* h = As<PointerDownHandler>(downHandler_)) h->OnPointerUp(event);
  if (dragging_) {
    if (auto* h = As<DragHandler>(dragHandler_)) h->OnEndDrag(event);
  } else if (clickHandler_) {
    // A click needs the release over the same handler that took the press.
    Node* hit = TreeRenderer::HitNode(world.roots(), position);
    if (FindHandler<PointerClickHandler>(hit) == clickHandler_.get())
      if (auto* h = As<PointerClickHandler>(clickHandler_)) h->OnPointerClick(event);
  }
  dragging_ = false;
  downHandler_ = clickHandler_ = dragHandler_ = nullptr;
}

}  // namespace wd
