/*
 * Turns animator controller JSON into a shared read-only object. Load finds the file and caches
 * the outcome; Parse then reads parameters, states, the default state and transitions, in that
 * order. Transitions and conditions refer to states and parameters by their index in states_ and
 * parameters_, so both lists must be complete before anything names an entry. Failures travel back
 * as text through the error pointer, with callers adding where they happened. The scene field
 * reader at the end reports them, and defers ProblemsOn until the node tree exists.
 */
#include "platform/anim/AnimatorController.h"

#include <filesystem>
#include <map>

#include "engine/anim/AnimationBinding.h"
#include "engine/anim/AnimationJson.h"
#include "platform/assets/Assets.h"
#include "platform/scene/BoundCall.h"
#include "platform/core/Node.h"
#include "platform/scene/JsonLimits.h"

namespace wd {
namespace {

using Test = AnimatorController::Condition::Test;

// Operators for conditions on an int parameter, such as {">=": 3}. TriggerSet is absent because it
// has no operator: ReadCondition picks it from the parameter's kind.
constexpr std::pair<const char*, Test> kIntTests[] = {
    {"==", Test::Equal}, {"!=", Test::NotEqual}, {">", Test::Greater},
    {"<", Test::Less},   {">=", Test::AtLeast},  {"<=", Test::AtMost},
};

// Joins the names for error messages: "idle" and "run" give "idle, run", and an empty list gives
// "none" so that the message still reads well.
template <class List>
std::string Names(const List& list) {
  std::string names;
  for (const auto& item : list) names += (names.empty() ? "" : ", ") + item.name;
  return names.empty() ? "none" : names;
}

// Returns the position of the first match, or -1, which callers detect by testing for a negative
// index.
template <class List>
int IndexOf(const List& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name == name) return static_cast<int>(i);
  return -1;
}

// One remembered outcome of Load: a controller, or null with the message to repeat on later
// requests.
struct Loaded {
  AnimatorControllerPtr controller;
  std::string error;
};

}  // namespace

// Bools, triggers and ints are all compared as ints: a condition of true on a bool is Equal to 1,
// and a trigger counts as set at any non-zero value. The current value stands on the left, so
// {">": 2} holds for 3 but not for 2.
bool AnimatorController::Condition::Holds(int v) const {
  switch (test) {
    case Test::Equal:
      return v == value;
    case Test::NotEqual:
      return v != value;
    case Test::Greater:
      return v > value;
    case Test::Less:
      return v < value;
    case Test::AtLeast:
      return v >= value;
    case Test::AtMost:
      return v <= value;
    case Test::TriggerSet:
      return v != 0;
  }
  return false;
}

// Fills a fresh object that is handed out only when complete; on failure it is dropped and null is
// returned. The error pointer must not be null, because failing branches write through it.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const Json& document, std::string name,
                                                                    std::string* error) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name_ = std::move(name);
  if (!CheckAnimationKeys(document, {"parameters", "default", "states", "transitions"}, error)) return nullptr;
  if (document.contains("parameters") && !controller->ReadParameters(document["parameters"], error)) return nullptr;
  // A missing "states" becomes a JSON null, which ReadStates refuses with the same message as a
  // wrong type or an empty object.
  if (!controller->ReadStates(document.value("states", Json()), error)) return nullptr;
  if (document.contains("default")) {
    const Json& def = document["default"];
    // A value that is not a string gets the same -1 as an unknown name, so one check below reports
    // both.
    controller->defaultState_ = def.is_string() ? controller->FindState(def.get<std::string>()) : -1;
    if (controller->defaultState_ < 0) {
      *error = "\"default\" is " + JsonLimits::Excerpt(def) + ", not a state (states: " + controller->StateNames() + ")";
      return nullptr;
    }
  }
  const Json transitions = document.value("transitions", Json::array());
  if (!transitions.is_array()) {
    *error = "\"transitions\" must be a list";
    return nullptr;
  }
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    // The index in the message counts from 0, and ReadTransition must have set the error before it
    // is prefixed here.
    if (!controller->ReadTransition(transitions[i], error)) {
      *error = "transition " + std::to_string(i) + ": " + *error;
      return nullptr;
    }
  }
  return controller;
}

bool AnimatorController::ReadParameters(const Json& json, std::string* error) {
  if (!json.is_object()) {
    *error = "\"parameters\" must be an object of name: false, 0 or \"trigger\"";
    return false;
  }
  // The JSON type decides the kind and the starting value: true gives a Bool at 1, 5 gives an Int
  // at 5, and "trigger" gives an unset Trigger at 0. A number written as 1.0 is not an integer in
  // JSON terms and is refused.
  for (auto it = json.begin(); it != json.end(); ++it) {
    const Json& v = it.value();
    if (v.is_boolean())
      parameters_.push_back({it.key(), Parameter::Kind::Bool, v.get<bool>() ? 1 : 0});
    else if (v.is_number_integer())
      parameters_.push_back({it.key(), Parameter::Kind::Int, v.get<int>()});
    else if (v == "trigger")
      parameters_.push_back({it.key(), Parameter::Kind::Trigger, 0});
    else {
      *error = "parameter \"" + it.key() + "\" is " + JsonLimits::Excerpt(v) + ": write a bool, an int or \"trigger\"";
      return false;
    }
  }
  return true;
}

bool AnimatorController::ReadStates(const Json& json, std::string* error) {
  if (!json.is_object() || json.empty()) {
    *error = "\"states\" must be an object with at least one state";
    return false;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    State state;
    state.name = it.key();
    // The && stops at the first failure, so the error keeps the message of the check that failed.
    // A state without "clip" is parsed as an empty object, leaving AnimationClip to judge it.
    const bool ok = CheckAnimationKeys(it.value(), {"clip"}, error) &&
                    AnimationClip::Parse(it.value().value("clip", Json::object()), state.clip, error);
    if (!ok) {
      *error = "state \"" + it.key() + "\": " + *error;
      return false;
    }
    states_.push_back(std::move(state));
  }
  return true;
}

bool AnimatorController::ReadTransition(const Json& json, std::string* error) {
  if (!CheckAnimationKeys(json, {"from", "to", "when", "atEnd"}, error)) return false;
  Transition t;
  const Json from = json.value("from", Json());
  const Json to = json.value("to", Json());
  // The word "any" is tested before state names, so a state called "any" cannot be singled out as
  // a source.
  const bool fromAny = from == "any";
  t.from = fromAny ? kAnyState : from.is_string() ? FindState(from.get<std::string>()) : -1;
  t.to = to.is_string() ? FindState(to.get<std::string>()) : -1;
  // The source index is checked only for a named state, since kAnyState is a marker and not a
  // position in states_.
  if ((!fromAny && t.from < 0) || t.to < 0) {
    *error = "\"from\" (a state or \"any\") and \"to\" (a state) must name states (states: " + StateNames() + ")";
    return false;
  }
  const Json atEnd = json.value("atEnd", Json(false));
  if (!atEnd.is_boolean()) {
    *error = "\"atEnd\" must be true or false";
    return false;
  }
  t.atEnd = atEnd.get<bool>();
  const Json when = json.value("when", Json::object());
  if (!when.is_object()) {
    *error = "\"when\" must be an object of parameter: value";
    return false;
  }
  // Without "when" the loop does not run and the transition keeps an empty condition list.
  for (auto it = when.begin(); it != when.end(); ++it) {
    Condition c;
    if (!ReadCondition(it.key(), it.value(), c, error)) return false;
    t.conditions.push_back(c);
  }
  // Appended only after the checks have passed, so transitions_ keeps the order of the file.
  transitions_.push_back(std::move(t));
  return true;
}

// Checks the value against the parameter's declared kind and writes the matching test into out. On
// failure out may already hold an index, so callers must discard it.
bool AnimatorController::ReadCondition(const std::string& parameter, const Json& json, Condition& out,
                                       std::string* error) const {
  out.parameter = FindParameter(parameter);
  if (out.parameter < 0) {
    *error = "no parameter \"" + parameter + "\" (parameters: " + ParameterNames() + ")";
    return false;
  }
  const Parameter& p = parameters_[out.parameter];
  const std::string what = "condition on \"" + parameter + "\": ";
  switch (p.kind) {
    case Parameter::Kind::Bool:
      // Leaving the switch leads to the shared message at the end; the Int case writes its own
      // because it accepts more forms.
      if (!json.is_boolean()) break;
      out = {out.parameter, Test::Equal, json.get<bool>() ? 1 : 0};
      return true;
    case Parameter::Kind::Trigger:
      // Only true or "trigger" is accepted: false is refused, so a condition cannot ask for a
      // trigger to be unset.
      if (json != true && json != "trigger") break;
      out = {out.parameter, Test::TriggerSet, 1};
      return true;
    case Parameter::Kind::Int:
      if (json.is_number_integer()) {
        out = {out.parameter, Test::Equal, json.get<int>()};
        return true;
      }
      // Exactly one operator is allowed, so {">": 2, "<": 9} is refused. An unknown operator
      // matches nothing in the loop and falls through to the same message.
      if (json.is_object() && json.size() == 1 && json.begin().value().is_number_integer()) {
        for (const auto& [op, test] : kIntTests) {
          if (json.begin().key() != op) continue;
          out = {out.parameter, test, json.begin().value().get<int>()};
          return true;
        }
      }
      *error = what + "write an int, or {\">\": 2} with one of ==, !=, >, <, >=, <=";
      return false;
  }
  *error = what + (p.kind == Parameter::Kind::Bool ? "write true or false" : "write \"trigger\"");
  return false;
}

// Returns the same shared controller for repeated requests. Files that fail to parse are
// remembered too, so a broken file is read once and its message repeated; the entries last as long
// as the process.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path, std::string* error) {
  static std::map<std::string, Loaded> cache;  // by full path: tests switch asset folders
  const std::string full = Assets::FullPath(path);
  auto it = cache.find(full);
  if (it == cache.end()) {
    if (!Assets::Exists(path)) {  // not remembered: the file may yet be written
      *error = "no animator controller file \"" + path + "\" in the asset folder";
      return nullptr;
    }
    Loaded loaded;
    Json document;
    if (Assets::ReadJson(path, document, &loaded.error))
      loaded.controller = Parse(document, std::filesystem::path(path).stem().string(), &loaded.error);
    // The prefix is added before caching, so later requests get the full message without building
    // it again.
    if (!loaded.controller) loaded.error = "animator controller \"" + path + "\": " + loaded.error;
    it = cache.emplace(full, std::move(loaded)).first;
  }
  if (!it->second.controller) *error = it->second.error;
  return it->second.controller;
}

int AnimatorController::FindState(std::string_view name) const { return IndexOf(states_, name); }
int AnimatorController::FindParameter(std::string_view name) const { return IndexOf(parameters_, name); }
std::string AnimatorController::StateNames() const { return Names(states_); }
std::string AnimatorController::ParameterNames() const { return Names(parameters_); }

// Collects the problems of all states instead of stopping at the first, so one check of a scene
// reports them together. An empty result means that the tracks and event calls fit this node.
std::vector<std::string> AnimatorController::ProblemsOn(Node& node) const {
  std::vector<std::string> problems;
  for (const State& state : states_) {
    const std::string where = "animator controller \"" + name_ + "\", state \"" + state.name + "\": ";
    for (const AnimationClip::Track& track : state.clip.tracks)
      if (std::string problem = AnimationBinding::TrackProblem(track, node); !problem.empty())
        problems.push_back(where + problem);
    for (const AnimationClip::Event& event : state.clip.events) {
      // The resolved call is discarded; only whether it resolves matters here.
      BoundCall call;
      std::string error;
      if (!BoundCall::Resolve(event.call, node, call, &error))
        problems.push_back(where + "event " + error);  // the error quotes the call
    }
  }
  return problems;
}

// A JSON null clears the field without an error; anything else must be a path string that loads.
void FieldTraits<AnimatorControllerPtr>::Read(const Json& j, AnimatorControllerPtr& out, FieldReader& r) {
  if (j.is_null()) {
    out = nullptr;
    return;
  }
  if (!j.is_string()) {
    r.Error(detail::KindMismatch(j, "animator controller path"));
    return;
  }
  std::string error;
  out = AnimatorController::Load(j.get<std::string>(), &error);
  if (!out) {
    r.Error(error);
    return;
  }
  // Track paths and event calls are relative to the animator's node: check them
  // once the tree exists, so that the scene checker reports them.
  FieldReader* reader = &r;
  // The callback holds its own reference to the controller, so it stays alive even if the field
  // changes. The reader is held as a plain pointer and must still exist when the callback runs.
  r.ResolveNode(".", [controller = out, reader](Node* node) {
    if (!node) return;
    for (const std::string& problem : controller->ProblemsOn(*node)) reader->Error(problem);
  });
}

}  // namespace wd
