#pragma once
#include <string_view>

namespace wd {

class Node;

// The sparkle on a worn item: the trigger "change" on the node's animator (a little
// bounce) and its child "Particle" activated and its particle effect (with the
// effects below it) stopped, cleared and played again from the start.
class SparkleEffect {
 public:
  static constexpr std::string_view kTrigger = "change";
  static constexpr std::string_view kParticle = "Particle";

  // A node without an animator or "Particle" child gets what it has, with a log line.
  static void Play(Node& node);
};

}  // namespace wd
