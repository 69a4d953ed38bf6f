/*
 * Decides when the rate prompt is due and handles the player's answer to it. DueThisStart works on
 * stored preferences and needs no instance, so the home controller can ask before opening the
 * pop-up. A star or a refusal sets the same stored flag, after which DueThisStart answers false.
 */
#include "menus/Rate.h"

#include "menus/Menu.h"
#include "menus/SceneMenuManager.h"
#include "platform/core/AppStatic.h"
#include "platform/anim/Animator.h"
#include "platform/core/App.h"
#include "platform/render/Image.h"
#include "platform/net/LinkOpener.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/scene/TypeInfo.h"
#include "shell/PrefKeys.h"

namespace wd {

int Rate::appStartedNumber = 0;
int Rate::alreadyRated = 0;

void Rate::Bind(ClassBinder<Rate>& b) {
  b.Op("RateClicked", &Rate::RateClicked).Op("NoThanks", &Rate::NoThanks);
  b.Op("HideRateMenu", &Rate::HideRateMenu).Op("ShowRateMenu", &Rate::ShowRateMenu);
  // For i = 3 the required path ends in "StarBG3/Star3"; LightStar builds the same paths, so
  // change both together.
  for (int i = 1; i <= 5; ++i) {
    const std::string star = std::to_string(i);
    b.Requires("AnimationHolder/Body/ContentHolder/StarsHolder/StarBG" + star + "/Star" + star);
  }
}

// Every run of the app starts these statics afresh.
static const AppStatic::OnEveryRun kResetStatics(&Rate::ResetStatics);

void Rate::ResetStatics() {
  appStartedNumber = 0;
  alreadyRated = 0;
}

bool Rate::DueThisStart() {
  alreadyRated = Prefs::GetInt(PrefKeys::kAlreadyRated, 0);
  if (alreadyRated != 0) return false;
  appStartedNumber = Prefs::GetInt(PrefKeys::kAppStartedNumber, 0);
  // A count of 5 answers false; 6 answers true and is stored as 0, so a second call straight
  // afterwards answers false.
  if (appStartedNumber < kStartsBetweenPrompts) return false;
  appStartedNumber = 0;
  Prefs::SetInt(PrefKeys::kAppStartedNumber, 0);
  Prefs::Save();
  return true;
}

void Rate::Start() {
  const std::string store = Settings::GetString("storeDetailsUrl");
  if (store.empty()) Log::Error("Rate: no \"storeDetailsUrl\" in the settings; the stars open nothing");
  else rateURL = store + "?id=" + App::PackageId();
}

void Rate::RateClicked(int number) {
  if (rateClicked) return;
  // Stored before the store page opens, so the answer is kept even if the player does not return
  // to the app.
  StoreRated();
  rateClicked = true;
  StartSequence(ActivateStars(number));
}

// For star 4, stars 1 to 4 light up, the store opens, the pop-up starts closing after 0.5 s, and a
// further 0.5 s and a frame pass before the end. A number outside 1 to 5 lights and opens nothing,
// but still counts as rated.
Sequence Rate::ActivateStars(int number) {
  if (number >= 1 && number <= 5) {
    for (int i = 1; i <= number; ++i) LightStar(i);
    LinkOpener::Open(rateURL);
    co_await WaitSeconds(kCloseDelaySeconds);
    HideRateMenu(Scene::FindActive(kPopUpName));
    if (number >= 4) co_await WaitSeconds(kCloseDelaySeconds);
  }
  co_await NextFrame();
  StoreRated();
}

void Rate::LightStar(int i) {
  const std::string star = std::to_string(i);
  const std::string path =
      std::string(kPopUpName) + "/AnimationHolder/Body/ContentHolder/StarsHolder/StarBG" + star + "/Star" + star;
  // The star's node must already be active to be found; only its Image is switched on.
  Node* node = Scene::FindActive(path);
  Image* image = node ? node->GetComponent<Image>() : nullptr;
  if (image) image->SetEnabled(true);
  else Log::Error("Rate: no active star image \"" + path + "\"");
}

void Rate::StoreRated() {
  alreadyRated = 1;
  Prefs::SetInt(PrefKeys::kAlreadyRated, 1);
  Prefs::Save();
}

void Rate::NoThanks() {
  StoreRated();
  HideRateMenu(Scene::FindActive(kPopUpName));
}

void Rate::HideRateMenu(Node* menu) {
  if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ClosePopUpMenu(menu);
}

void Rate::ShowRateMenu() {
  // Opened through the pop-up's own parameter too, so that the pop-up's animator
  // does not turn the "Open" state straight back into "Close".
  if (Menu* menu = GetComponent<Menu>()) menu->SetIsOpen(true);
  if (Animator* animator = GetComponent<Animator>()) animator->Play("Open");
  else Log::Error("Rate: no Animator on \"" + node().Path() + "\"");
}

}  // namespace wd
