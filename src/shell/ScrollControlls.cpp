/*
 * Arrow presses only set flags; Update reads them each frame and moves the scroll view by a step
 * scaled to the frame time.
 */
#include "shell/ScrollControlls.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/ScrollView.h"
#include "platform/core/Time.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void ScrollControlls::Bind(ClassBinder<ScrollControlls>& b) {
  b.Field("buttonNext", &ScrollControlls::buttonNext).Field("buttonPrev", &ScrollControlls::buttonPrev);
  b.Op("Next", &ScrollControlls::Next).Op("Prev", &ScrollControlls::Prev);
  b.Op("NotClicked", &ScrollControlls::NotClicked);
}

void ScrollControlls::Next() {
  buttonNext = true;
  // Clearing the other flag makes the last pressed arrow win.
  buttonPrev = false;
}

void ScrollControlls::Prev() {
  buttonPrev = true;
  buttonNext = false;
}

void ScrollControlls::NotClicked() { buttonNext = buttonPrev = false; }

void ScrollControlls::Awake() {
  if (!GetComponent<ScrollView>()) Log::Error("ScrollControlls: no ScrollView on \"" + node().Path() + "\"");
}

void ScrollControlls::Update() {
  ScrollView* scroll = GetComponent<ScrollView>();
  if (!scroll) return;
  const float position = scroll->horizontalNormalizedPosition();
  const float step = kSpeed * Time::deltaTime();
  // The step itself is not clamped: at 60 frames a second it is 0.005, so from 0.002 the view is
  // asked for -0.003, and the test then ends the movement.
  if (buttonPrev && position > 0) scroll->SetHorizontalNormalizedPosition(position - step);
  if (buttonNext && position < 1) scroll->SetHorizontalNormalizedPosition(position + step);
}

}  // namespace wd
