/*
 * Plays the clips of a controller's states on the nodes below its own. Each Update brings the
 * parameter values in line with the controller, takes at most one transition, moves the time on,
 * fires the events passed and writes the clip's values to the nodes. The values belong to the
 * controller remembered in parametersOf_, so calls that change a parameter or play a state go
 * through Adopt first. entries_ rises whenever a state is entered or dropped, which tells code
 * that has just run an event call that its state is no longer current.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationBinding.h"
#include "engine/core/World.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

using Condition = AnimatorController::Condition;

const char* KindName(AnimatorController::Parameter::Kind kind) {
  switch (kind) {
    case AnimatorController::Parameter::Kind::Bool:
      return "a bool";
    case AnimatorController::Parameter::Kind::Int:
      return "an int";
    case AnimatorController::Parameter::Kind::Trigger:
      return "a trigger";
  }
  return "?";
}

bool IsTrigger(const Condition& c) { return c.test == Condition::Test::TriggerSet; }

}  // namespace

Animator::Animator() : binding_(std::make_unique<AnimationBinding>()) {}

// Only the settings are copied. The copy resolves its own nodes and calls, since those of `other`
// lie below another node.
Animator::Animator(const Animator& other)
    : Component(other),
      controller(other.controller),
      playOnStart(other.playOnStart),
      binding_(std::make_unique<AnimationBinding>()) {}

Animator::~Animator() = default;

void Animator::Bind(ClassBinder<Animator>& b) {
  b.Field("controller", &Animator::controller).Field("playOnStart", &Animator::playOnStart);
  b.Op("Play", &Animator::Play).Op("SetTrigger", &Animator::SetTrigger).Op("ResetTrigger", &Animator::ResetTrigger);
  b.Op("SetBoolTrue", &Animator::SetBoolTrue).Op("SetBoolFalse", &Animator::SetBoolFalse);
  b.Op<bool>("SetEnabled", &Animator::SetEnabled);
}

// The controller field can be assigned directly, so this compares it with the one the values were
// made for. On a change, parameters go back to their initial values, resolved nodes are forgotten
// and no state plays; the caller decides whether to restart. Returns true only on a change.
bool Animator::Adopt() {
  if (parametersOf_ == controller) return false;
  parametersOf_ = controller;
  values_.clear();
  if (controller)
    for (const auto& p : controller->parameters()) values_.push_back(p.initial);
  binding_->Clear();
  state_ = -1;
  ++entries_;
  return true;
}

void Animator::Restart() {
  if (controller && playOnStart) {
    Enter(controller->defaultState());
    return;
  }
  state_ = -1;
  ++entries_;
}

// While inactive only the values are replaced; OnEnable starts the default state later.
void Animator::SetController(AnimatorControllerPtr c) {
  controller = std::move(c);
  if (Adopt() && isActiveAndEnabled()) Restart();
}

void Animator::OnEnable() {
  Adopt();
  // A clip that switches its own node on (an "active" track) must not restart
  // the animator that is playing it.
  if (!sampling_) Restart();
}

void Animator::Update() {
  if (Adopt()) Restart();
  if (!controller) return;
  // Transitions come before the time step, so a state entered here already moves on by this
  // frame's delta.
  TakeTransition();
  Advance(Time::deltaTime());
  // A held last frame stays as it is until a parameter or a call moves the animator on.
  if (state_ >= 0 && !holding_)
    if (World* world = World::Current()) world->wake().RequestNextFrame();
}

std::string Animator::Where() const {
  return "Animator on \"" + node().Path() + "\"" + (controller ? " (controller \"" + controller->name() + "\")" : "");
}

void Animator::Play(const std::string& state) {
  Adopt();
  if (!controller) {
    Log::Error(Where() + ": no controller to play \"" + state + "\"");
    return;
  }
  const int index = controller->FindState(state);
  if (index < 0) {
    Log::Error(Where() + ": no state \"" + state + "\" (states: " + controller->StateNames() + ")");
    return;
  }
  Enter(index);
}

bool Animator::HasState(const std::string& state) const { return controller && controller->FindState(state) >= 0; }

// Empty when no state plays, or when the controller was swapped and not yet adopted: state_ would
// then index the wrong list.
const std::string& Animator::currentState() const {
  static const std::string kNone;
  return controller && state_ >= 0 && parametersOf_ == controller ? controller->states()[state_].name : kNone;
}

// Counts rounds for a looping clip: length 2 at time 5 gives 2.5. A clip without length counts as
// finished (1).
float Animator::normalizedTime() const {
  if (!controller || state_ < 0 || parametersOf_ != controller) return 0;
  const float length = controller->states()[state_].clip.length;
  return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

// Gives the parameter's index, or -1 after logging why. A wrong kind is refused too, so GetInteger
// on a trigger logs an error and returns 0.
int Animator::Parameter(const std::string& name, Kind kind) const {
  if (!controller) {
    Log::Error(Where() + ": no controller for parameter \"" + name + "\"");
    return -1;
  }
  const int index = controller->FindParameter(name);
  if (index < 0) {
    Log::Error(Where() + ": no parameter \"" + name + "\" (parameters: " + controller->ParameterNames() + ")");
    return -1;
  }
  const Kind actual = controller->parameters()[index].kind;
  if (actual != kind) {
    Log::Error(Where() + ": parameter \"" + name + "\" is " + KindName(actual) + ", not " + KindName(kind));
    return -1;
  }
  return index;
}

// Const readers cannot adopt, so until a new controller is adopted they get its initial values;
// values_ may have another size and order.
int Animator::ValueAt(int parameter) const {
  return parametersOf_ == controller ? values_[parameter] : controller->parameters()[parameter].initial;
}

// The trigger stays set across frames until a transition that tests it is taken or ResetTrigger
// clears it.
void Animator::SetTrigger(const std::string& name) {
  Adopt();
  if (const int i = Parameter(name, Kind::Trigger); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  Adopt();
  if (const int i = Parameter(name, Kind::Trigger); i >= 0) values_[i] = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
  Adopt();
  if (const int i = Parameter(name, Kind::Bool); i >= 0) values_[i] = value ? 1 : 0;
}
bool Animator::GetBool(const std::string& name) const {
  const int i = Parameter(name, Kind::Bool);
  return i >= 0 && ValueAt(i) != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
  Adopt();
  if (const int i = Parameter(name, Kind::Int); i >= 0) values_[i] = value;
}
int Animator::GetInteger(const std::string& name) const {
  const int i = Parameter(name, Kind::Int);
  return i >= 0 ? ValueAt(i) : 0;
}

// The first transition in the controller's order that passes wins, and the rest wait for the next
// Update. One without conditions passes at once, or at the clip's end with atEnd. Reads values_ by
// index, so Adopt must have run.
void Animator::TakeTransition() {
  for (const AnimatorController::Transition& t : controller->transitions()) {
    if (t.from != AnimatorController::kAnyState && t.from != state_) continue;
    const bool consumesTrigger = std::any_of(t.conditions.begin(), t.conditions.end(), IsTrigger);
    // An any-state transition into the playing state would restart it every frame while, say, a
    // bool stays true. With a trigger it is allowed, as taking it clears the trigger.
    if (t.from == AnimatorController::kAnyState && t.to == state_ && !consumesTrigger) continue;
    if (t.atEnd && (state_ < 0 || normalizedTime() < 1)) continue;
    const bool hold = std::all_of(t.conditions.begin(), t.conditions.end(),
                                  [this](const Condition& c) { return c.Holds(values_[c.parameter]); });
    if (!hold) continue;
    // Only the triggers of the transition taken are used up; others stay set for later frames.
    for (const Condition& c : t.conditions)
      if (IsTrigger(c)) values_[c.parameter] = 0;
    Enter(t.to);
    return;
  }
}

// Needs a controller and a valid index. Entering the playing state starts it over. The first frame
// is written at once, while events at time 0 wait for the next Advance.
void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  eventsFromStart_ = true;
  holding_ = false;
  ++entries_;
  const AnimatorController::State& s = controller->states()[state];
  binding_->Prepare(state, s.clip, node(), Where() + ", state \"" + s.name + "\"");
  Sample();
}

void Animator::Advance(float deltaSeconds) {
  if (state_ < 0) return;
  const double from = time_;
  time_ += deltaSeconds;
  const unsigned entry = entries_;
  const Ref<Animator> self(this);
  FireEvents(from, time_);
  // An event call may have entered another state, which has sampled itself already; sampling here
  // would write over it. A held clip has its last frame in place.
  if (!self || entries_ != entry || holding_) return;
  Sample();
}

// Fires events in the span after `from` up to and including `to`, so one on a frame boundary fires
// once. The first span after Enter includes its start, or an event at time 0 would be missed.
void Animator::FireEvents(double from, double to) {
  const bool fromStart = std::exchange(eventsFromStart_, false);
  const AnimationClip& clip = controller->states()[state_].clip;
  if (clip.events.empty()) return;
  const auto due = [&](double at) { return (at > from || (fromStart && at >= from)) && at <= to; };
  // A looping clip passes each event once per round.
  const bool loops = clip.loop && clip.length > 0;
  // With length 2, an event at 0.5 and a step from 1.9 to 2.6, rounds 0 and 1 are tried: 0.5 has
  // passed, 2.5 is due. A long frame can cover several rounds.
  const long first = loops ? static_cast<long>(std::floor(from / clip.length)) : 0;
  const long last = loops ? static_cast<long>(std::floor(to / clip.length)) : 0;
  const int state = state_;
  const unsigned entry = entries_;
  const Ref<Animator> self(this);
  for (long round = first; round <= last; ++round) {
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
      if (!due(round * static_cast<double>(clip.length) + clip.events[i].time)) continue;
      binding_->Fire(state, static_cast<int>(i));
      // The call may have played another state, swapped the controller or destroyed us.
      if (!self || entries_ != entry) return;
    }
  }
}

void Animator::Sample() {
  const AnimationClip& clip = controller->states()[state_].clip;
  float t = static_cast<float>(time_);
  // time_ keeps growing over the rounds and is wrapped only here: length 2 at time 5 samples at 1.
  // A looping clip without length takes the other branch and holds.
  if (clip.loop && clip.length > 0) {
    t = static_cast<float>(std::fmod(time_, static_cast<double>(clip.length)));
  } else if (time_ >= clip.length) {
    t = clip.length;
    holding_ = true;
  }
  sampling_ = true;
  binding_->Apply(state_, clip, t, node());
  sampling_ = false;
}

}  // namespace wd
