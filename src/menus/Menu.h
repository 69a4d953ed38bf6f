#pragma once
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// On every menu and pop-up node: opens and closes it through the bool parameter
// "IsOpen" of the node's Animator, whose states animate the opening and closing.
// While closed or closing, the node's own Graphic (a pop-up's backdrop) takes no taps.
//
//   Awake   fetches the Animator and stretches the node's rectangle over its parent.
class Menu : public Component {
 public:
  static constexpr const char* kIsOpen = "IsOpen";

  static void Bind(ClassBinder<Menu>& b);

  bool IsOpen() const;
  void SetIsOpen(bool open);

  // For the pop-ups' animation events; no code calls them.
  void ResetObject();                          // makes its own node inactive
  void DisableObject(const std::string& name);  // the active node of that name, made inactive

  void Awake() override;

 private:
  Animator* animator() const;

  mutable Ref<Animator> animator_;
  bool backdropTakesTaps_ = true;
};

}  // namespace wd
