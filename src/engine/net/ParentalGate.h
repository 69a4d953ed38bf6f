#pragma once
#include <functional>
#include <string>
#include <vector>

namespace wd {

// Children's stores require that a child cannot leave the app alone: before a link
// is opened or a picture shared, the gate (the persistent overlay "ParentalGate")
// asks for three random digits spelled out in words, to be tapped in order on its
// number pad. A correct answer lets the link or picture go; a wrong one or Cancel
// closes the gate and nothing leaves. One gate at a time: what is asked for while
// one is open is refused. While
// the gate is open it has the keys: the back key cancels it, and the scene behind
// it sees no key.
// On unless the setting "parentalGate" is false. Main thread only.
class ParentalGate {
 public:
  static bool Enabled();
  // Shows the gate before `what` ("opening https://...", "sharing a picture");
  // `answer` runs exactly once: true after a correct answer, false after a wrong
  // one, Cancel, or at once when a gate is already open or cannot be shown.
  static void Ask(std::string what, std::function<void(bool granted)> answer);
  static bool IsOpen();
  // Once a frame: the back key cancels the open gate.
  static void TakeBackKey();
  // Tests: answers the open gate correctly or wrongly. False when no gate is open.
  static bool Answer(bool correct);
  // The digits asked for by the open gate.
  static const std::vector<int>& Question();
};

}  // namespace wd
