#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"

namespace wd {

template <class C>
class ClassBinder;

// A groom of "GroomChoose" (grooms have no lock). A tap replaces "SelectedGroom"
// with `groomIndex`, even when it held the same index, sparkles, clicks, counts an
// ad occasion and goes to "GroomDressUp" through the transition (pre-wait 0.3 s).
class GroomChooseOnClick : public Component, public PointerClickHandler {
 public:
  static constexpr double kPreWait = 0.3;

  int groomIndex = 0;  // the groom's position in the groom catalogue's lists

  static void Bind(ClassBinder<GroomChooseOnClick>& b);

  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace wd
