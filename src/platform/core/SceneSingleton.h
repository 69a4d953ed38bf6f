#pragma once
#include "platform/core/Node.h"
#include "platform/core/Object.h"

namespace wd {

// The slot of a scene singleton: the one live component of type T (the sound
// manager, the ad manager, a salon's controller), held as a static member of T
// under the name the game gives it:
//
//   static inline SceneSingleton<AdsManager> instance;
//   void AdsManager::Awake() { if (!instance.Claim(*this)) return; ... }
//   void AdsManager::OnDestroy() { instance.Release(*this); }
//   void AdsManager::ResetStatics() { instance.Reset(); }
//
// The first component to claim the slot keeps it; a later copy destroys its own
// node. The slot reads as a pointer (null when empty) and empties when its holder
// is destroyed or a new run of the app starts.
template <class T>
class SceneSingleton {
 public:
  T* get() const { return held_.get(); }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

  // `self` holds the slot when it is empty or already `self`'s; otherwise `self` is
  // a copy: its node is destroyed and false returned.
  bool Claim(T& self) {
    if (held_ && held_.get() != &self) {
      self.node().Destroy();
      return false;
    }
    held_ = &self;
    return true;
  }
  // `found` holds the slot (a singleton found in the scene before its Awake).
  void Adopt(T& found) { held_ = &found; }
  // `self` is going: the slot empties when it held `self`.
  void Release(const T& self) {
    if (held_.get() == &self) held_ = nullptr;
  }
  void Reset() { held_ = nullptr; }

 private:
  Ref<T> held_;
};

}  // namespace wd
