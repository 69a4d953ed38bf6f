/*
 * Gathers the active contact areas of the world, tests them pair by pair and compares the result
 * with the pairs of the previous step. A pair that is gone gets an exit, a new one an enter and a
 * lasting one a stay, with the exits sent first. touching_ carries the pairs from one Step to the
 * next, so after Reset the contacts still present are entered anew.
 */
#include "engine/physics/ContactSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "platform/core/Node.h"

namespace wd {
namespace {

void Collect(Node& node, std::vector<ContactArea2D*>& out) {
  // An inactive node hides its whole subtree, so contacts of areas below it end at the next step.
  if (!node.activeSelf()) return;
  for (const auto& c : node.components())
    if (auto* area = dynamic_cast<ContactArea2D*>(c.get()); area && area->enabled()) out.push_back(area);
  for (const auto& child : node.children()) Collect(*child, out);
}

bool HasSimulatedBody(const ContactArea2D& area) { return area.physicsBody && area.simulated; }

}  // namespace

void ContactSystem::Send(const Pair& pair, void (Component::*hook)(ContactArea2D&)) {
  // Each side hears of the other; either may be destroyed by a callback on the way.
  for (int side = 0; side < 2; ++side) {
    ContactArea2D* self = side == 0 ? pair.a.get() : pair.b.get();
    ContactArea2D* other = side == 0 ? pair.b.get() : pair.a.get();
    // A destroyed area ends the report for both sides, so the survivor gets no exit for it.
    if (!self || !other) return;
    // Callbacks may add or remove components, so the list is copied as handles first. Receiver and
    // other area are then looked up again before each call, because an earlier callback may have
    // destroyed them.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : self->node().components()) receivers.emplace_back(c.get());
    for (const Ref<Component>& receiver : receivers) {
      Component* c = receiver.get();
      ContactArea2D* otherNow = side == 0 ? pair.b.get() : pair.a.get();
      if (c && otherNow && c->isActiveAndEnabled()) (c->*hook)(*otherNow);
    }
  }
}

void ContactSystem::Step(World& world) {
  // Raw pointers are enough here, as they are last used before the first callback runs.
  std::vector<ContactArea2D*> areas;
  for (const auto& root : world.roots()) Collect(*root, areas);

  std::vector<Pair> now;
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      ContactArea2D* a = areas[i];
      ContactArea2D* b = areas[j];
      if (&a->node() == &b->node()) continue;
      // One simulated body is enough for a contact; two areas without one are never reported.
      if (!HasSimulatedBody(*a) && !HasSimulatedBody(*b)) continue;
      if (a->Overlaps(*b)) now.push_back({a, b, a->id(), b->id()});
    }

  // Compares ids in both orders, since a pair can come out swapped when the tree order changes.
  auto samePair = [](const Pair& x, const Pair& y) {
    return (x.ida == y.ida && x.idb == y.idb) || (x.ida == y.idb && x.idb == y.ida);
  };
  // The loops below walk local lists, so a callback may call Reset() without disturbing them.
  const std::vector<Pair> before = std::move(touching_);
  touching_ = now;

  for (const Pair& old : before) {
    const bool still = std::any_of(now.begin(), now.end(), [&](const Pair& p) { return samePair(p, old); });
    if (!still) Send(old, &Component::OnContactExit);
  }
  for (const Pair& pair : now) {
    const bool was = std::any_of(before.begin(), before.end(), [&](const Pair& p) { return samePair(p, pair); });
    Send(pair, was ? &Component::OnContactStay : &Component::OnContactEnter);
  }
}

}  // namespace wd
