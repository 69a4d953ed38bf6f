/*
 * Adds the home screen's pop-ups, rate check, banner request and back key to the shared scene menu
 * controller. FindHomePopUps fills the pop-up references that CheckRate and the back key use
 * later, so it has to run before them. Each of these paths returns early outside the home scene,
 * where only the scene voices and the privacy link remain.
 */
#include "menus/BrideDressUpMenuManager.h"

#include <array>

#include "ads/AdsManager.h"
#include "menus/AlbumPopUp.h"
#include "menus/Rate.h"
#include "platform/core/Input.h"
#include "platform/net/LinkOpener.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

// The profile below keeps only a span over this array, so the array needs static storage.
constexpr std::array kVoices = {MenuProfile::Voice{"GirlChoose", "pick", 1.2f},
                                MenuProfile::Voice{"MapScene", "choose", 1.2f},
                                MenuProfile::Voice{"BrideDressUp", "dress", 1.2f}};
constexpr MenuProfile kProfile{.voices = kVoices};

// The more-games list arrives with the cross-promotion code: it is reached by its
// registered type name, so that this controller works with or without it.
constexpr std::string_view kMoreGamesType = "MoreGamesManager";

}  // namespace

void BrideDressUpMenuManager::Bind(ClassBinder<BrideDressUpMenuManager>& b) {
  b.Field("moreGamesPopUp", &BrideDressUpMenuManager::moreGamesPopUp);
  b.Op("OpenPrivacyPolicy", &BrideDressUpMenuManager::OpenPrivacyPolicy);
  // The profile keeps the default message label, so this adds the header text path below the
  // message pop-up as a requirement, and no interstitial operations.
  BindProfile(b, kProfile);
}

const MenuProfile& BrideDressUpMenuManager::profile() const { return kProfile; }

bool BrideDressUpMenuManager::InHomeScene() { return Scene::name() == "HomeScene"; }

void BrideDressUpMenuManager::FindHomePopUps() {
  if (!InHomeScene()) return;
  ratePopUp = Scene::FindActive("PopUps/PopUpRate");
  moreGamesPopUp = Scene::FindActive("PopUps/PopUpMoreGames");
  if (!ratePopUp) Log::Error("BrideDressUpMenuManager: no active \"PopUps/PopUpRate\" in \"HomeScene\"");
  // The look-up sees active nodes only, so the pop-up must start active and is hidden once its
  // reference is kept.
  if (Node* moreGames = moreGamesPopUp.get()) moreGames->SetActive(false);
  else Log::Error("BrideDressUpMenuManager: no active \"PopUps/PopUpMoreGames\" in \"HomeScene\"");
}

void BrideDressUpMenuManager::CheckRate() {
  if (!InHomeScene()) return;
  // DueThisStart sets the stored start count back when it answers true, so call it once per home
  // visit. The banner is requested only when no rating is due.
  if (Rate::DueThisStart()) ShowPopUpMenu(ratePopUp.get());
  else RequestBanner();
}

void BrideDressUpMenuManager::RequestBanner() {
  if (AdsManager::instance) AdsManager::instance->LoadBanner();
  else Log::Error("BrideDressUpMenuManager: no ad manager in this run; no banner is requested");
}

// An open album takes the back key first: it opens the more-games pop-up only on the
// bare home screen.
void BrideDressUpMenuManager::Update() {
  if (!Input::GetKeyDown("escape") || !InHomeScene()) return;
  if (AlbumPopUp* album = GetComponent<AlbumPopUp>(); album && album->TakeBackKey()) return;
  OpenMoreGames();
}

void BrideDressUpMenuManager::OpenMoreGames() {
  Node* moreGames = moreGamesPopUp.get();
  if (!moreGames) {
    Log::Error("BrideDressUpMenuManager: no more-games pop-up to open");
    return;
  }
  // FindHomePopUps left the node inactive, so it is activated before it is opened.
  moreGames->SetActive(true);
  ShowPopUpMenu(moreGames);
  FillMoreGames();
}

void BrideDressUpMenuManager::FillMoreGames() {
  Component* list = node().GetComponent(kMoreGamesType);
  if (!list) return;
  const TypeInfo& type = list->type();
  // The operation is invoked with an empty argument, so one that expects an argument is refused
  // and logged like a missing one.
  if (const OpInfo* setData = type.FindOp("SetData"); setData && setData->arg == ArgKind::None)
    setData->invoke(type.self(*list), BoundArg{});
  else Log::Error("BrideDressUpMenuManager: the " + type.name + " component has no operation SetData()");
}

void BrideDressUpMenuManager::OpenPrivacyPolicy() {
  Log::Info("OpenUrl");
  const std::string url = Settings::GetString("privacyPolicyUrl");
  if (url.empty()) Log::Error("BrideDressUpMenuManager: no \"privacyPolicyUrl\" in the settings");
  else LinkOpener::Open(url);
}

}  // namespace wd
