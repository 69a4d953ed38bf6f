/*
 * Polls the connection each frame and opens the no-internet pop-up when it is gone. The flag
 * canShowInternetPanel links the two halves: Update clears it on showing the pop-up, and
 * CheckInternet sets it again when a retry succeeds.
 */
#include "menus/InternetWatch.h"

#include "ads/AdsManager.h"
#include "menus/SceneMenuManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/net/Network.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void InternetWatch::Bind(ClassBinder<InternetWatch>& b) {
  b.Field("PopUpNoInternet", &InternetWatch::PopUpNoInternet)
      .Field("internetRetryBtn", &InternetWatch::internetRetryBtn)
      .Field("loadingObj", &InternetWatch::loadingObj);
}

void InternetWatch::Start() {
  if (Node* popUp = PopUpNoInternet.get()) popUp->SetActive(false);
  else Log::Error("InternetWatch: no PopUpNoInternet set on \"" + node().Path() + "\"");
  if (Button* retry = internetRetryBtn.get()) {
    const Ref<InternetWatch> self = this;
    // The listener belongs to the button and may be called after this component is gone, so it
    // tests its reference first.
    retry->onClick.AddListener([self] {
      if (self) self->InternetRetryBtnClicked();
    });
  } else {
    Log::Error("InternetWatch: no internetRetryBtn set on \"" + node().Path() + "\"");
  }
  canShowInternetPanel = true;
}

bool InternetWatch::Online() {
  // The device's reachability, as the ad manager reports it (also without one).
  return AdsManager::instance ? AdsManager::instance->CheckInternetConnection() : Network::Reachable();
}

void InternetWatch::Update() {
  if (Online() || !canShowInternetPanel) return;
  Log::Info("Showiing Menu");
  // Cleared before the controller is looked up, so a missing controller is logged once and not on
  // every frame.
  canShowInternetPanel = false;
  if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ShowPopUpMenu(PopUpNoInternet.get());
  else Log::Error("InternetWatch: no menu controller on \"Canvas\" to show the no-internet pop-up");
}

void InternetWatch::InternetRetryBtnClicked() { StartSequence(CheckInternet()); }

Sequence InternetWatch::CheckInternet() {
  // Disabled during the wait, so that further taps do not start overlapping checks.
  if (Button* retry = internetRetryBtn.get()) retry->SetInteractable(false);
  if (Node* loading = loadingObj.get()) loading->SetActive(true);
  co_await WaitSeconds(kRetrySeconds);
  // The references are read again because the nodes may have gone during the wait.
  if (Node* loading = loadingObj.get()) loading->SetActive(false);
  // Usable again: for another try now, or for the next time the pop-up shows.
  if (Button* retry = internetRetryBtn.get()) retry->SetInteractable(true);
  // Still offline: the flag stays false, so Update does not open the pop-up a second time over
  // itself.
  if (!Online()) co_return;
  canShowInternetPanel = true;
  if (AdsManager::instance) StartSequence(AdsManager::instance->GetTheDataFromAPI());
  if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ClosePopUpMenu(PopUpNoInternet.get());
}

}  // namespace wd
