#pragma once
#include <vector>

#include "platform/physics/ContactArea2D.h"
#include "platform/core/Object.h"

namespace wd {

class World;

// Finds touching contact areas after each fixed step and reports enter, stay and
// exit to the components of both nodes (see ContactArea2D). Pairs are kept by
// handle, so an area destroyed inside a callback simply ends its contacts.
class ContactSystem {
 public:
  void Step(World& world);
  void Reset() { touching_.clear(); }

 private:
  struct Pair {
    Ref<ContactArea2D> a;
    Ref<ContactArea2D> b;
    ObjectId ida, idb;
  };
  static void Send(const Pair& pair, void (Component::*hook)(ContactArea2D&));
  std::vector<Pair> touching_;
};

}  // namespace wd
