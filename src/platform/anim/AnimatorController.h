#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/FieldTraits.h"
#include "platform/scene/Json.h"

namespace wd {

class Node;

// A reusable state machine for animators, read from assets/animations/<Name>.json
// (format: docs/animations.md): parameters (bool, int, trigger), states each with
// a clip, the default state, and transitions between states. Read-only once
// parsed; many animators share one.
class AnimatorController {
 public:
  static constexpr int kAnyState = -1;

  struct Parameter {
    enum class Kind { Bool, Int, Trigger };
    std::string name;
    Kind kind = Kind::Bool;
    int initial = 0;  // bools and triggers: 0 or 1
  };
  struct State {
    std::string name;
    AnimationClip clip;
  };
  struct Condition {
    enum class Test { Equal, NotEqual, Greater, Less, AtLeast, AtMost, TriggerSet };
    int parameter = 0;
    Test test = Test::Equal;
    int value = 0;
    bool Holds(int parameterValue) const;
  };
  struct Transition {
    int from = kAnyState;
    int to = 0;
    std::vector<Condition> conditions;  // all must hold
    bool atEnd = false;                 // also waits until the source clip has played once
  };

  // Parses a controller document; null, with the reason in *error, when malformed.
  static std::shared_ptr<const AnimatorController> Parse(const Json& document, std::string name, std::string* error);
  // Reads "animations/PopUp.json" from the asset folder once; later calls (for the
  // same asset folder) share the result, and a failure is remembered with its reason.
  static std::shared_ptr<const AnimatorController> Load(const std::string& path, std::string* error);

  const std::string& name() const { return name_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  int defaultState() const { return defaultState_; }
  // Index, or -1 when there is none of that name.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  std::string StateNames() const;
  std::string ParameterNames() const;

  // What would go wrong when an animator on `node` plays this controller: track
  // paths with no node (or no Graphic / Image for colour, alpha and fill) and event
  // calls that do not resolve. One message per problem.
  std::vector<std::string> ProblemsOn(Node& node) const;

 private:
  bool ReadParameters(const Json& json, std::string* error);
  bool ReadStates(const Json& json, std::string* error);
  bool ReadTransition(const Json& json, std::string* error);
  bool ReadCondition(const std::string& parameter, const Json& json, Condition& out, std::string* error) const;

  std::string name_;
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  int defaultState_ = 0;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Written as the controller's asset path ("animations/PopUp.json"). A missing or
// malformed controller is an error, and so is any problem ProblemsOn reports for
// the node that declares the field (checked once the tree is built).
template <>
struct FieldTraits<AnimatorControllerPtr> {
  static constexpr const char* kKind = "animator controller";
  static void Read(const Json& j, AnimatorControllerPtr& out, FieldReader& r);
  static void Remap(AnimatorControllerPtr&, const RefRemap&) {}
};

}  // namespace wd
