#pragma once
#include <functional>
#include <string>
#include <vector>

namespace wd {

// Children's stores require that a child cannot leave the app alone: before a link
// is opened, the gate (the persistent overlay "ParentalGate") asks for three random
// digits spelled out in words, to be tapped in order on its number pad. A correct
// answer opens the link; a wrong one or Cancel closes the gate and the link stays
// closed. One gate at a time: a link asked for while one is open is dropped. While
// the gate is open it has the keys: the back key cancels it, and the scene behind
// it sees no key.
// On unless the setting "parentalGate" is false. Main thread only.
class ParentalGate {
 public:
  static bool Enabled();
  // Shows the gate; `open` runs after a correct answer.
  static void Ask(std::string link, std::function<void()> open);
  static bool IsOpen();
  // Once a frame: the back key cancels the open gate.
  static void TakeBackKey();
  // Tests: answers the open gate correctly or wrongly. False when no gate is open.
  static bool Answer(bool correct);
  // The digits asked for by the open gate.
  static const std::vector<int>& Question();
};

}  // namespace wd
