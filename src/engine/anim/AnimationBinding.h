#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/BoundCall.h"
#include "platform/core/Object.h"

namespace wd {

class Node;

// The nodes and calls that one animator's clips act on, found below the animator's
// node when a state first plays, and the values those nodes had before the
// animator first touched them (the base of relative tracks). A track whose node
// is missing, or lacks the Graphic or Image its property needs, and an event call
// that does not resolve, are each logged once and then skipped.
class AnimationBinding {
 public:
  // Resolves the event calls of `state` on its first play; `where` names the
  // animator and state in messages.
  void Prepare(int state, const AnimationClip& clip, Node& root, const std::string& where);
  // Writes the clip's values at `time` to the nodes.
  void Apply(int state, const AnimationClip& clip, float time, Node& root);
  // Calls event `index` of a prepared state; an event that did not resolve does nothing.
  void Fire(int state, int index) const;
  // Forgets every resolved node, call and remembered base value (a new controller).
  void Clear();

  // Why `track` cannot play below `root`, or "" when it can.
  static std::string TrackProblem(const AnimationClip::Track& track, Node& root);

 private:
  struct TrackTarget {
    Ref<Node> node;
    bool reported = false;
  };
  struct StateBinding {
    bool prepared = false;
    std::string where;
    std::vector<TrackTarget> tracks;
    std::vector<BoundCall> events;  // op null: did not resolve
  };
  struct BaseValue {
    ObjectId node;
    AnimatedProperty property;
    AnimationClip::Value value;
  };

  Node* Target(const AnimationClip::Track& track, TrackTarget& target, Node& root, const std::string& where);
  const AnimationClip::Value& Base(Node& node, AnimatedProperty property);

  std::vector<StateBinding> states_;
  std::vector<BaseValue> bases_;
};

}  // namespace wd
