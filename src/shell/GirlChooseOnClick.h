#pragma once
#include "shell/LockedChooser.h"

namespace wd {

template <class C>
class ClassBinder;

// A girl of "GirlChoose". Picking her stores "SelectedGirl" = `girlIndex`,
// sparkles, clicks and counts an ad occasion; then the video-call girl opens
// "VideoCall" at once and any other girl goes to "MapScene" through the
// transition (pre-wait 0.4 s). A locked girl is unlocked as LockedChooser says.
class GirlChooseOnClick : public LockedChooser {
 public:
  static constexpr int kVideoCallGirl = 5;
  static constexpr double kPreWait = 0.4;

  int girlIndex = 0;  // the girl's position in the girl lists of the catalogues

  static void Bind(ClassBinder<GirlChooseOnClick>& b);

 protected:
  void Choose() override;
};

}  // namespace wd
