#pragma once
#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// The advert button of "VideoCall".
class VideoCallManager : public Component {
 public:
  static void Bind(ClassBinder<VideoCallManager>& b);

  // Counts an ad occasion (the interstitial step).
  void ShowAd();
};

}  // namespace wd
