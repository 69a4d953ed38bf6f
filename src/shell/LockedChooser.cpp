#include "shell/LockedChooser.h"

#include "ads/AdsManager.h"
#include "ads/RewardedRequest.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void LockedChooser::Bind(ClassBinder<LockedChooser>& b) {
  b.Field("isUnlocked", &LockedChooser::isUnlocked).Field("lockedImg", &LockedChooser::lockedImg);
}

void LockedChooser::OnPointerClick(const PointerEvent&) {
  if (isUnlocked) Choose();
  else RequestUnlock();
}

void LockedChooser::RequestUnlock() {
  // Unlike the item dialog, a locked chooser says nothing when ads are disabled.
  if (!AdsManager::instance || !AdsManager::instance->_Adsenabled) return;
  RewardedRequest::Start(*this, [this] { Unlock(); });
}

void LockedChooser::Unlock() {
  isUnlocked = true;
  if (Node* lock = lockedImg.get()) lock->SetActive(false);
}

}  // namespace wd
