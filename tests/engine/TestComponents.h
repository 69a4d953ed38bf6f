#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "platform/core/Component.h"
#include "platform/physics/ContactArea2D.h"
#include "platform/core/Event.h"
#include "platform/render/Graphic.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerEvent.h"
#include "platform/scene/TypeInfo.h"

namespace wd::test {

// Everything the test components saw, in order ("A.Awake", "B.Start", ...).
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}
// FixedUpdate calls are journalled only when a test asks for them.
inline bool& JournalFixedSteps() {
  static bool on = false;
  return on;
}

// Writes its lifecycle calls to the journal under its node's name, and runs an
// optional hook from Update (tests use it to edit the tree inside a callback).
class Recorder : public Component {
 public:
  int value = 0;
  std::string label;
  Ref<Node> target;
  std::vector<int> numbers;
  Event<> onPoke;
  std::function<void(Recorder&)> onUpdate;

  static void Bind(ClassBinder<Recorder>& b) {
    b.Field("value", &Recorder::value).Field("label", &Recorder::label).Field("target", &Recorder::target);
    b.Field("numbers", &Recorder::numbers).Field("onPoke", &Recorder::onPoke);
    b.Op("Poke", &Recorder::Poke).Op("SetValue", &Recorder::SetValue).Op("SetLabel", &Recorder::SetLabel);
    b.Op("Hide", &Recorder::Hide);
    b.Requires("Needed");
  }
  void Poke() { Note("Poke"); }
  void SetValue(int v) { value = v; }
  void SetLabel(const std::string& text) { label = text; }
  void Hide(Node* n) {
    if (n) n->SetActive(false);
  }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void FixedUpdate() override {
    if (JournalFixedSteps()) Note("FixedUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnContactEnter(ContactArea2D& other) override { Note("Enter:" + other.node().name()); }
  void OnContactStay(ContactArea2D& other) override { Note("Stay:" + other.node().name()); }
  void OnContactExit(ContactArea2D& other) override { Note("Exit:" + other.node().name()); }

  void Note(const std::string& what) { Journal().push_back(node().name() + "." + what); }
};

// A plain hit area that takes pointer hits (a transparent graphic).
class HitArea : public Graphic {
 public:
  void Draw(DrawList&, const Affine2D&, const Rect&) const override {}
};

class ClickCounter : public Component, public PointerClickHandler {
 public:
  int clicks = 0;
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

class DragRecorder : public Component, public DragHandler {
 public:
  std::vector<std::string> calls;
  Vec2 last;
  void OnBeginDrag(const PointerEvent& e) override { calls.push_back("begin"); last = e.position; }
  void OnDrag(const PointerEvent& e) override { calls.push_back("drag"); last = e.position; }
  void OnEndDrag(const PointerEvent& e) override { calls.push_back("end"); last = e.position; }
};

inline void RegisterTestComponents() {
  RegisterEngineComponents();
  ComponentRegistry::Register<Recorder>("Recorder");
  ComponentRegistry::Register<HitArea, Graphic>("HitArea");
  ComponentRegistry::Register<ClickCounter>("ClickCounter");
  ComponentRegistry::Register<DragRecorder>("DragRecorder");
}

inline void Step(World& world, int frames = 1) {
  for (int i = 0; i < frames; ++i) {
    world.Frame(1.0 / 60);
    world.EndFrame();
  }
}

// A root node with a given name added to the current world.
inline Node* AddRoot(World& world, const std::string& name) {
  auto node = std::make_unique<Node>(name);
  Node* raw = node.get();
  world.AddRoot(std::move(node));
  return raw;
}

}  // namespace wd::test
