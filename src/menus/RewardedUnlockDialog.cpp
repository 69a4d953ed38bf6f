/*
 * Asks the shared dialog's question about watching a video, and on Yes starts a rewarded request
 * for the asking component.
 */
#include "menus/RewardedUnlockDialog.h"

#include <utility>

#include "ads/RewardedRequest.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"

namespace wd {

void RewardedUnlockDialog::Show(const Component& owner, std::function<void()> onRewarded) {
  if (!dialog() || !yesButton()) {
    Log::Error("RewardedUnlockDialog: the dialog was not found; no rewarded unlock is offered");
    return;
  }
  // Yes may be tapped after the owner is gone, so the callback checks this reference and then
  // starts nothing.
  const Ref<const Component> asker = &owner;
  Ask(kTitle, kText, [asker, onRewarded = std::move(onRewarded)] {
    if (const Component* component = asker.get()) RewardedRequest::Start(*component, onRewarded);
  });
}

}  // namespace wd
