/*
 * Links a component to its node and to the running World. Enabling, sequences and destruction are
 * passed on to the world, while the component keeps its own enabled flag and type. The calls cope
 * with there being no world: a change is then just recorded, or the call does nothing or logs.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "engine/core/World.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {
// Lets type() return a reference even before a type has been assigned.
const TypeInfo& UnregisteredType() {
  static const TypeInfo info = [] {
    TypeInfo unregistered;
    unregistered.name = "(unregistered component)";
    return unregistered;
  }();
  return info;
}
}  // namespace

// A copy starts a new life: its own id, no node yet, not awoken or started.
Component::Component(const Component& other) : Object(other), type_(other.type_), enabled_(other.enabled_) {}

Component::~Component() = default;

const TypeInfo& Component::type() const { return type_ ? *type_ : UnregisteredType(); }
const std::string& Component::typeName() const { return type().name; }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Outside the world just the flag changes, as there is nobody to tell.
  if (node_ && node_->inWorld())
    if (World* world = World::Current()) world->ComponentEnabledChanged(*this);
}

// Says nothing about being in the world, which is why AudioSource::Play checks inWorld() as well.
bool Component::isActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

SequenceHandle Component::StartSequence(Sequence sequence) {
  World* world = World::Current();
  if (!world || destroyed()) {
    Log::Error("StartSequence: " + typeName() + " is not in a running world");
    return {};
  }
  return world->sequences().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
  if (World* world = World::Current()) world->sequences().Stop(handle);
}

void Component::StopAllSequences() {
  // Sequences are found by the component's id, so those of other components on the node keep
  // running.
  if (World* world = World::Current()) world->sequences().StopAllOf(id());
}

void Component::Destroy() {
  if (destroyed() || !node_) return;
  auto& list = node_->components_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
  if (it == list.end()) return;
  // Ownership has to leave the list before the erase, which would otherwise delete this object in
  // the middle of its own method. The world's queue then takes it over; with no world it is freed
  // on return.
  std::unique_ptr<Component> self = std::move(*it);
  list.erase(it);
  Invalidate();
  if (World* world = World::Current()) world->QueueDestroy(std::move(self));
}

}  // namespace wd
