#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

// The Play button of "HomeScene": starts a new wedding. On a tap it forgets the
// previous wedding's choices and make-up (WeddingResets::Play; "CakeBase" stays),
// plays the button click, counts an ad occasion and goes to "GirlChoose" through
// the transition without a pre-wait.
class PlayButtonClick : public Component, public PointerClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace wd
