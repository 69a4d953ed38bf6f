#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/scene/Json.h"

namespace wd {

// What an animation track drives on its node.
enum class AnimatedProperty {
  Position,  // "pos": anchored position [x, y]
  Scale,     // "scale": a number or [x, y]
  Rotation,  // "rot": degrees, counter-clockwise
  Color,     // "color": the node's Graphic colour
  Alpha,     // "alpha": the alpha of the node's Graphic colour
  Active,    // "active": the node's active flag (a step: each key holds until the next)
  Fill,      // "fill": the fill amount of the node's Image
};

// The clip of one animator state (see docs/animations.md for the file format):
// tracks of keyed values on nodes below the animator, and events that call
// bindable operations when the clip time passes them.
class AnimationClip {
 public:
  using Value = std::array<float, 4>;  // x, y for pos and scale; r, g, b, a for colour; else one number
  enum class Ease { Linear, In, Out, InOut };

  struct Key {
    float time = 0;
    Value value{};
  };
  struct Track {
    std::string path;  // below the animator's node; "" is that node itself
    AnimatedProperty property = AnimatedProperty::Position;
    Ease ease = Ease::Linear;
    // Relative tracks combine with the value the node had before the animator first
    // touched it: positions and rotations add, scales, colours, alpha and fill multiply.
    bool relative = false;
    std::vector<Key> keys;  // at least one, in time order

    // The value at `time`: the first key before it, the last after it, linear (or
    // eased) in between; a step for the active flag.
    Value Sample(float time) const;
  };
  struct Event {
    float time = 0;
    std::string call;  // a bound call, paths relative to the animator's node
  };

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Event> events;

  // Reads {"length", "loop", "tracks", "events"}; the length defaults to the last
  // key or event time. False, with the reason in *error, when malformed.
  static bool Parse(const Json& json, AnimationClip& out, std::string* error);

  static const char* PropertyName(AnimatedProperty property);
};

}  // namespace wd
