#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace wd {

class Node;
class ContactArea2D;
struct TypeInfo;

// Behaviour attached to a node. The engine calls the hooks below; all run on the
// main thread. Order, for the components of a scene being loaded:
//   Awake      created: once, when the node is first active in the hierarchy (for a
//              loaded scene: for every active component of the scene, in tree order,
//              before any Start; for a node activated or instantiated later: during
//              that SetActive/Instantiate call). Fields from scene data are set before.
//   OnEnable   after Awake, and each time the component becomes enabled and active.
//   Start      scene start: once, at the start of the first frame in which the
//              component is enabled and active, before its first Update.
//   FixedUpdate every fixed physics step (0.02 s); several or none per frame, as
//              accumulated frame time requires; contacts are reported after each step.
//   Update     once per frame while enabled and active.
//   OnDisable  when the component stops being enabled and active (and before OnDestroy).
//   OnDestroy  when the node or component is freed at the end of the frame in which it
//              was destroyed, or when its scene unloads. Its sequences have stopped.
//   OnApplicationPause(paused)  when the app goes to the background and back.
// Inactive nodes get no Update, FixedUpdate, contact or pointer calls. Sequences run
// whether or not the node is active, and stop when the component is destroyed.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  ~Component() override;

  Node& node() const { return *node_; }
  const TypeInfo& type() const;
  const std::string& typeName() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its node active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Starts `sequence` at once: it runs until its first wait inside this call.
  SequenceHandle StartSequence(Sequence sequence);
  // Stops a sequence of this component; safe from inside that sequence and for
  // a sequence that has already finished.
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnContactEnter(ContactArea2D& other) {}
  virtual void OnContactStay(ContactArea2D& other) {}
  virtual void OnContactExit(ContactArea2D& other) {}

  // Removes this component from its node (deferred like Node::Destroy).
  void Destroy();

 private:
  friend class Node;
  friend class World;
  Node* node_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
};

}  // namespace wd

#include "platform/core/Node.h"

template <class T>
T* wd::Component::GetComponent() const {
  return node_->GetComponent<T>();
}
