/*
 * Draws the finished wedding once when the scene starts, then serves the buttons and the back key.
 * Start restores the chosen girl and groom into private copies of their catalogues and hands each
 * catalogue to a method that finds the figure and dresses it through its outfit table. A missing
 * catalogue, person or figure ends only that part, and the others are still drawn. The ways out go
 * through Leave, which runs the shared scene transition under the ceremony's rule.
 */
#include "ceremony/WeddingCeremonyGameManager.h"

#include <memory>
#include <string>

#include "cake/CakeOutfit.h"
#include "dressup/BrideOutfit.h"
#include "dressup/GroomOutfit.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Image.h"
#include "platform/scene/TypeInfo.h"
#include "shell/GameBackKey.h"
#include "shell/SceneTransition.h"
#include "shell/SoundManager.h"
#include "shell/StoredChoice.h"
#include "shell/WeddingResets.h"

namespace wd {
namespace {

using M = WeddingCeremonyGameManager;
constexpr std::string_view kName = "WeddingCeremonyGameManager";

// How a stored position outside its list is reported.
const StoredChoice::Report kReport{kName, "its", "items", "shown as no choice"};

// Passes the configured catalogue on, or logs its field name and returns null. The callers skip
// that part on null, so a missing cake catalogue still leaves the bride and groom dressed.
template <class Data>
const Data* Catalogue(const CataloguePtr<Data>& data, std::string_view field) {
  if (!data) Log::Error(std::string(kName) + ": no catalogue in \"" + std::string(field) + "\"; that part keeps the scene's pictures");
  return data.get();
}

}  // namespace

// The strings are the names by which scene data and buttons reach these members, so renaming one
// means changing the scene too.
void M::Bind(ClassBinder<M>& b) {
  b.Field("brideData", &M::brideData).Field("groomData", &M::groomData).Field("cakeData", &M::cakeData);
  b.Field("backgrounds", &M::backgrounds).Field("BgIndex", &M::BgIndex);
  b.Op("ChangeBG", &M::ChangeBG).Op("PlayStopConffetti", &M::PlayStopConffetti);
  b.Op("BackToHome", &M::BackToHome).Op("BackToMap", &M::BackToMap).Op("GroomChoose", &M::GroomChoose);

  // What the scene must hold, for --check-scenes.
  const std::string canvas = "/Canvas/";
  // The paths are kept relative to the canvas, so the prefix is added here: kBG becomes
  // "/Canvas/MainMenu/AnimationHolder/BG".
  for (std::string_view path : {BrideFigure::kPath, GroomFigure::kPath, CakeFigure::kPath, kBG, kConfettiButton})
    b.Requires(canvas + std::string(path));
}

void M::Start() {
  Node* canvas = Scene::Root("Canvas");
  if (!canvas) {
    Log::Error(std::string(kName) + ": no \"Canvas\" in \"" + Scene::name() + "\"");
    return;
  }
  // The chosen groom and girl come from the store. The configured catalogues are
  // shared read-only assets, so they are restored into this scene's own copies,
  // whose lists are only read.
  std::unique_ptr<GroomDressUpData> groom;
  if (const GroomDressUpData* configured = Catalogue(groomData, "groomData")) {
    // LoadDataFromPrefs changes the object it is called on, so it must run on the copy and never
    // on the configured asset. The copy lives until Start returns, which covers ShowGroom.
    groom = std::make_unique<GroomDressUpData>(*configured);
    groom->LoadDataFromPrefs();
  }
  std::unique_ptr<BrideDressUpData> bride;
  if (const BrideDressUpData* configured = Catalogue(brideData, "brideData")) {
    bride = std::make_unique<BrideDressUpData>(*configured);
    bride->LoadDataFromPrefs();
  }
  if (bride) ShowBride(*bride);
  if (groom) ShowGroom(*groom);
  // The cake has no chosen person to restore, so its configured catalogue is used without a copy.
  if (const CakeMakerData* cake = Catalogue(cakeData, "cakeData")) ShowCake(*cake);
  HideConfettiWhileSoundIsOff(*canvas);
}

// Without a girl at the stored position the figure is not even looked up, so the one log line
// above is the only report. The face is done first from the girl's pictures and the make-up files,
// then the outfit table puts on the clothes.
void M::ShowBride(const BrideDressUpData& data) {
  const BrideGirl* girl = data.ChosenGirl();
  if (!girl) Log::Error(std::string(kName) + ": the bride catalogue has no girl at position " +
                        std::to_string(data.selectedGirlIndex) + "; the bride keeps the scene's pictures");
  BrideFigure* figure = girl ? BrideFigure::InScene() : nullptr;
  if (!figure) return;
  figure->ShowSkin(*girl);
  figure->ShowLipstick(*girl);
  figure->ShowEyeBrows(*girl);
  figure->ShowSavedEyes();
  figure->ShowSavedBlush();
  BrideOutfit::Rows().ShowChosen(*figure, data, kReport);
}

// Works like ShowBride, with head and hands as the only parts taken from the groom himself.
void M::ShowGroom(const GroomDressUpData& data) {
  const Groom* groom = data.ChosenGroom();
  if (!groom) Log::Error(std::string(kName) + ": the groom catalogue has no groom at position " +
                         std::to_string(data.selectedGroomIndex) + "; the groom keeps the scene's pictures");
  GroomFigure* figure = groom ? GroomFigure::InScene() : nullptr;
  if (!figure) return;
  figure->ShowHead(*groom);
  figure->ShowHands(*groom);
  GroomOutfit::Rows().ShowChosen(*figure, data, kReport);
}

void M::ShowCake(const CakeMakerData& data) {
  if (CakeFigure* cake = CakeFigure::InScene()) CakeOutfit::Rows().ShowChosen(*cake, data, kReport);
}

// The button goes only when a sound manager exists and its sound is off; without a manager it
// stays.
void M::HideConfettiWhileSoundIsOff(Node& canvas) {
  if (!SoundManager::Instance() || SoundManager::soundOn != 0) return;
  if (Node* button = canvas.Find(kConfettiButton)) button->SetActive(false);
}

void M::ChangeBG() {
  if (backgrounds.empty()) return;
  // The index moves before it is used, so from 0 the first press shows entry 1. With three
  // backgrounds, 2 becomes 3 and wraps to 0; with a single one, entry 0 is shown each time. The
  // test for a negative value covers an index set that way in the scene.
  BgIndex += 1;
  if (BgIndex >= static_cast<int>(backgrounds.size()) || BgIndex < 0) BgIndex = 0;
  const BgAndSound& shown = backgrounds[BgIndex];
  Node* bg = Scene::FindPath("Canvas/" + std::string(kBG));
  if (Image* image = bg ? bg->GetComponent<Image>() : nullptr) image->SetSprite(shown.BG);
  else Log::Error(std::string(kName) + ": no background Image at \"Canvas/" + std::string(kBG) + "\"");
  // The sound does not depend on the picture: it plays even when the background image was not
  // found and logged.
  SoundManager* sound = SoundManager::Instance();
  if (AudioSource* voice = sound ? sound->shoutVoice.get() : nullptr) {
    voice->SetClip(shown.sound);
    voice->Play();
  }
}

void M::PlayStopConffetti() {
  SoundManager* sound = SoundManager::Instance();
  if (AudioSource* applause = sound ? sound->applause.get() : nullptr) applause->Play();
}

void M::Update() {
  // The back key leads to the map, which unlike the way home clears none of the wedding's choices.
  if (GameBackKey::LeavePressed()) BackToMap();
}

void M::Leave(std::string sceneName) {
  StartSequence(SceneTransition::Leave(std::move(sceneName), LeaveRule::kWeddingCeremony));
}

void M::BackToHome() {
  // The choices are reset before the transition starts, so the home scene already finds them
  // cleared.
  WeddingResets::CeremonyHome();
  Leave("HomeScene");
}

void M::BackToMap() { Leave("MapScene"); }

void M::GroomChoose() { Leave("GroomChoose"); }

}  // namespace wd
