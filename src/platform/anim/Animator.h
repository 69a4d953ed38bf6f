#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;
class AnimationBinding;

// Plays an AnimatorController on its node and the nodes below it.
// - Each time it becomes enabled and active (OnEnable: when its node is first
//   activated, and again on every re-activation or re-enable) it enters the
//   controller's default state from its start, when playOnStart is on; parameter
//   values are kept across re-activation.
// - Update, every frame: first takes at most one transition whose conditions all
//   hold (in the controller's order; a trigger is consumed by the transition that
//   fires; an "any" transition does not re-enter the current state unless it
//   consumes a trigger), then advances the clip by Time::deltaTime(), fires the
//   events it passes (once each, also across a loop wrap) and writes the tracks.
//   A finished clip that does not loop holds its last frame.
// - Transitions are instant. Disabling the component freezes the pose.
// Unknown state or parameter names, and a missing controller, are logged errors.
class Animator : public Component {
 public:
  AnimatorControllerPtr controller;
  bool playOnStart = true;

  Animator();
  Animator(const Animator& other);  // copies the set-up, not the playback
  ~Animator() override;
  static void Bind(ClassBinder<Animator>& b);

  // Replaces the controller: parameters start from its values, and an active
  // animator enters its default state.
  void SetController(AnimatorControllerPtr c);

  // Jumps to the start of `state` (also when it is the current state).
  void Play(const std::string& state);
  bool HasState(const std::string& state) const;
  // The current state's name; "" before any state has played.
  const std::string& currentState() const;
  // Time in the current state divided by its clip length; 1 and more once a clip has
  // played through (a loop counts on: 2.5 is half way through its third round).
  float normalizedTime() const;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  // For buttons and animation events, which pass a single argument.
  void SetBoolTrue(const std::string& name) { SetBool(name, true); }
  void SetBoolFalse(const std::string& name) { SetBool(name, false); }

  void OnEnable() override;
  void Update() override;

 private:
  using Kind = AnimatorController::Parameter::Kind;
  // Takes on `controller` when it is not the one the parameters belong to (the
  // field may have been assigned directly): fresh parameters, no state.
  bool Adopt();
  // The default state from its start when playOnStart is on; otherwise no state.
  void Restart();
  // The index of parameter `name` of kind `kind`, or -1 (logged) when there is none.
  int Parameter(const std::string& name, Kind kind) const;
  int ValueAt(int parameter) const;
  void Enter(int state);
  void TakeTransition();
  void Advance(float deltaSeconds);
  void FireEvents(double from, double to);
  void Sample();
  std::string Where() const;

  std::unique_ptr<AnimationBinding> binding_;
  AnimatorControllerPtr parametersOf_;  // the controller `values_` belong to
  std::vector<int> values_;
  int state_ = -1;
  double time_ = 0;
  bool eventsFromStart_ = false;  // the next advance also fires events at time 0
  bool holding_ = false;          // a finished clip's last frame is written
  bool sampling_ = false;         // inside Sample: writing tracks
  unsigned entries_ = 0;          // counts state changes, so that events notice one
};

}  // namespace wd
