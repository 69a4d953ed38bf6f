#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

class World;
class Node;

// Turns raw pointer input (queued by the front end or the script runner) into
// down/up, click and drag calls. A press goes to the topmost hit node; each kind of
// event goes from there up the tree to the first component that handles it. Once
// the pointer moves more than kDragThreshold while pressed, a drag begins on the
// first drag handler up from the pressed node and the press is no longer a click.
class PointerRouter {
 public:
  static constexpr float kDragThreshold = 10.0f;  // canvas units

  void QueueDown(Vec2 position);
  void QueueMove(Vec2 position);
  void QueueUp(Vec2 position);
  void Dispatch(World& world);
  void Reset();

  bool down() const { return down_; }
  Vec2 position() const { return position_; }

 private:
  enum class Kind { Down, Move, Up };
  struct Raw {
    Kind kind;
    Vec2 position;
  };
  void Press(World& world, Vec2 position);
  void Move(Vec2 position);
  void Release(World& world, Vec2 position);
  PointerEvent MakeEvent(Vec2 position) const;

  std::vector<Raw> queue_;
  bool down_ = false;
  bool dragging_ = false;
  Vec2 position_;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
  Ref<Component> downHandler_;
  Ref<Component> clickHandler_;
  Ref<Component> dragHandler_;
};

}  // namespace wd
