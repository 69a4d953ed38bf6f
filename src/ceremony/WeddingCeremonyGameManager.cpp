/*
 * Dresses the ceremony's bride, groom and cake once, when the scene starts, and then answers the
 * scene's buttons and the back key. Start prepares the catalogues and hands each to its own Show
 * method, which finds the figure or the cake root and passes it to the helpers above. Most parts
 * end in ShowChoice, which turns a stored position into a picture or takes the default. A missing
 * catalogue, figure or node costs just its own part, and the rest is still drawn. The ways out of
 * the scene all run through Leave.
 */
#include "ceremony/WeddingCeremonyGameManager.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "common/BrideFigure.h"
#include "common/GroomFigure.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/render/Image.h"
#include "platform/scene/TypeInfo.h"
#include "shell/GameBackKey.h"
#include "shell/PrefKeys.h"
#include "shell/SceneTransition.h"
#include "shell/SoundManager.h"
#include "shell/StoredChoice.h"
#include "shell/WeddingResets.h"

namespace wd {
namespace {

using M = WeddingCeremonyGameManager;
using K = PrefKeys;
constexpr std::string_view kName = "WeddingCeremonyGameManager";

// The item whose position `key` stores; null when the key is absent or holds no
// position of `list` (logged: the part then shows as if nothing were chosen).
template <class Item>
const Item* StoredItem(std::string_view key, const std::vector<Item>& list) {
  const StoredChoice::Report report{kName, "its", "items", "shown as no choice"};
  std::optional<int> position = StoredChoice::Position(key, static_cast<int>(list.size()), report);
  // The pointer goes into `list` itself, so it holds only while that vector lives unchanged. Start
  // keeps its catalogue copies until the figures are drawn.
  return position ? &list[*position] : nullptr;
}

// Gives null both for a missing node and for a node without an Image, but logs just the second.
// Show skips a null image, so callers pass the result on unchecked.
Image* ImageAt(Node& root, std::string_view path) {
  Node* node = root.Find(path);
  Image* image = node ? node->GetComponent<Image>() : nullptr;
  if (node && !image) Log::Error(std::string(kName) + ": \"" + node->Path() + "\" has no Image");
  return image;
}

// Whether showing a picture makes its node active (the cake's layers keep their state).
enum class Activate { kYes, kKeepState };

// `picture` on the node, or the node made inactive when there is none.
void Show(Image* image, const SpritePtr& picture, Activate activate = Activate::kYes) {
  if (!image) return;
  if (!picture) {
    image->node().SetActive(false);
    return;
  }
  // With kKeepState a node that is inactive gets its new picture but stays inactive. A missing
  // picture hides the node in either mode.
  if (activate == Activate::kYes) image->node().SetActive(true);
  image->SetSprite(picture);
}

// One part worn by the key, default or inactive rule: the picture `field` of the
// stored item, else `fallback`, else the nodes go.
template <class Item>
void ShowChoice(std::string_view key, const std::vector<Item>& list, SpritePtr Item::*field, const SpritePtr& fallback,
                std::initializer_list<Image*> nodes, Activate activate = Activate::kYes) {
  const Item* item = StoredItem(key, list);
  // The fallback depends on the item, not on its picture: a stored item whose picture is empty
  // hides the nodes instead of bringing the default back.
  const SpritePtr& picture = item ? item->*field : fallback;
  for (Image* node : nodes) Show(node, picture, activate);
}

// Returns null after logging, so the caller can skip that one part and carry on with the others.
template <class Data>
const Data* Catalogue(const CataloguePtr<Data>& data, std::string_view field) {
  if (!data) Log::Error(std::string(kName) + ": no catalogue in \"" + std::string(field) + "\"; that part keeps the scene's pictures");
  return data.get();
}

// --- the bride ---

// The stored or default hairstyle: each layer it has goes to its node, a layer it
// lacks leaves its node as the scene has it; with no hairstyle at all both go.
void ShowHair(BrideFigure& figure, const BrideDressUpData& data, const BrideGirl& girl) {
  const Hair* hair = StoredItem(K::kBrideHair, data.hairs);
  // The stored hairstyle goes first; the girl's own is taken just when there is no stored one. The
  // pointer leads into the girl's data, so nothing is copied.
  if (!hair && girl.defaultHair) hair = &*girl.defaultHair;
  if (!hair) {
    Show(figure.frontHair.get(), nullptr);
    Show(figure.backHair.get(), nullptr);
    return;
  }
  if (hair->frontHair) Show(figure.frontHair.get(), hair->frontHair);
  if (hair->backHair) Show(figure.backHair.get(), hair->backHair);
}

// Both shoes of the pair; without a stored or default pair the shoes' holder goes.
void ShowShoes(BrideFigure& figure, const BrideDressUpData& data, const BrideGirl& girl) {
  const Shoes* stored = StoredItem(K::kBrideShoes, data.shoes);
  // A stored pair replaces the default as a whole: a shoe it lacks is not filled in from the
  // girl's default pair.
  const Shoes& pair = stored ? *stored : girl.defaultShoes;
  Node* holder = figure.shoeLeft ? figure.shoeLeft->node().parent() : nullptr;
  // The left shoe's picture decides for the pair. Without it the holder goes inactive and a right
  // picture is not used; with it the holder is made active, and a missing right picture hides just
  // the right shoe.
  if (holder) holder->SetActive(static_cast<bool>(pair.leftShoe));
  if (!pair.leftShoe) return;
  Show(figure.shoeLeft.get(), pair.leftShoe);
  Show(figure.shoeRight.get(), pair.rightShoe);
}

// Parts with one picture per item go through ShowChoice; hair and shoes have two pictures each and
// follow their own rules. The defaults belong to the chosen girl, so two girls can look different
// with the same stored choices.
void ShowBrideClothes(BrideFigure& f, const BrideDressUpData& data, const BrideGirl& girl) {
  const auto sprite = &DressUpItem::sprite;
  ShowChoice(K::kBrideDress, data.dresses, sprite, girl.defaultDress, {f.dress.get()});
  ShowHair(f, data, girl);
  ShowChoice(K::kBrideVeil, data.veils, sprite, girl.defaultVeil, {f.veil.get()});
  ShowChoice(K::kBrideBouquet, data.bouquets, sprite, girl.defaultBouquet, {f.bouquet.get()});
  ShowChoice(K::kBrideBracelet, data.bracelets, sprite, girl.defaultBracelet, {f.bracelet.get()});
  // One picture serves both ears.
  ShowChoice(K::kBrideEarrings, data.earrings, sprite, girl.defaultEarrings, {f.earringLeft.get(), f.earringRight.get()});
  ShowChoice(K::kBrideTiara, data.tiaras, sprite, girl.defaultTiara, {f.tiara.get()});
  ShowShoes(f, data, girl);
  ShowChoice(K::kBrideNecklace, data.necklaces, sprite, girl.defaultNecklace, {f.necklace.get()});
}

// --- the groom ---

// A stored bow tie wins over a stored tie, a stored tie over a default bow tie, a
// default bow tie over a default tie.
void ShowNeckwear(GroomFigure& f, const GroomDressUpData& data, const Groom& groom) {
  const GroomDressUpItem* storedTie = StoredItem(K::kGroomTie, data.ties);
  const GroomDressUpItem* storedBowTie = StoredItem(K::kGroomBowTie, data.bowties);
  // Draws the tie first as if there were no bow tie; the bow tie step below may take it off again.
  // With a stored tie and a stored bow tie, the tie is shown here, then hidden, and the bow tie
  // stays.
  if (const SpritePtr& picture = storedTie ? storedTie->sprite : groom.defaultTie) {
    Show(f.tie.get(), picture);
    Show(f.bowTie.get(), nullptr);
  } else {
    Show(f.tie.get(), nullptr);
  }
  // A stored tie blocks the default bow tie, which would otherwise hide the player's choice. With
  // nothing stored and both defaults present, the default bow tie is picked and the default tie
  // goes. The nullptr branch makes the result a temporary, which the const reference keeps alive
  // until the function ends.
  const SpritePtr& bowPicture = storedBowTie ? storedBowTie->sprite : storedTie ? nullptr : groom.defaultBowTie;
  if (bowPicture) Show(f.tie.get(), nullptr);
  Show(f.bowTie.get(), bowPicture);
}

void ShowGroomClothes(GroomFigure& f, const GroomDressUpData& data, const Groom& groom) {
  const auto sprite = &GroomDressUpItem::sprite;
  ShowChoice(K::kGroomPants, data.pants, sprite, groom.defaultPants, {f.pants.get()});
  ShowChoice(K::kGroomShirt, data.shirts, sprite, groom.defaultShirt, {f.shirt.get()});
  ShowChoice(K::kGroomJacket, data.jackets, sprite, groom.defaultJacket, {f.jacket.get()});
  ShowChoice(K::kGroomFlower, data.flowers, sprite, groom.defaultFlower, {f.flower.get()});
  ShowNeckwear(f, data, groom);
  // Shoes have an item type of their own with the picture in `Shoes`, hence the different member
  // pointer; one node shows the pair.
  ShowChoice(K::kGroomShoes, data.shoes, &GroomShoes::Shoes, groom.defaultShoes.Shoes, {f.shoes.get()});
}

// --- the cake, below its root ---

void ShowCakeParts(Node& cake, const CakeMakerData& data) {
  const auto sprite = &CakeItem::sprite;
  // Paths are relative to the cake's root. A path that is not found gives null, and that node
  // alone is skipped.
  auto at = [&cake](std::string_view path) { return ImageAt(cake, path); };
  ShowChoice(K::kCakeBase, data.cakeBases, sprite, data.defaultCakeBaseSprite, {at("CakeBase")});
  // One picture covers all three tiers. Their nodes are also the parents of the toppings, rings
  // and other parts set below.
  ShowChoice(K::kCakeLayer, data.cakeLayers, sprite, data.defaultCakeLayerSprite,
             {at("FirstCakeLayer"), at("SecondCakeLayer"), at("ThirdCakeLayer")}, Activate::kKeepState);
  ShowChoice(K::kCakeToppings, data.cakeToppings, sprite, data.defaultCakeToppingSprite,
             {at("FirstCakeLayer/FirstCakeLayerTopping"), at("SecondCakeLayer/SecondCakeLayerTopping"),
              at("ThirdCakeLayer/ThirdCakeLayerTopping")});
  // The stored decoration belongs to the third tier, and so does its default. The decorations of
  // the first two tiers are not touched here and stay as the scene has them.
  ShowChoice(K::kCakeDecoration, data.cakeDecorations, sprite, data.defaultCake3rdLayerDecorationSprite,
             {at("ThirdCakeLayer/Decoration")});
  ShowChoice(K::kCakeRings, data.cakeRings, sprite, data.defaultCakeRingSprite,
             {at("FirstCakeLayer/Ring"), at("SecondCakeLayer/Ring"), at("ThirdCakeLayer/Ring")});
  ShowChoice(K::kCakeRibbon, data.cakeRibbons, sprite, data.defaultCakeRibbonSprite, {at("SecondCakeLayer/Ribbon")});
  ShowChoice(K::kCakeFlowers, data.cakeFlowers, sprite, data.defaultCakeFlowersSprite, {at("ThirdCakeLayer/Flowers")});
  ShowChoice(K::kCakeFigures, data.cakeFigures, sprite, data.defaultFiguresSprite, {at("ThirdCakeLayer/FiguresOnTop")});
}

}  // namespace

// The bound names are plain strings, so renaming a member does not rename its field or operation.
// Keep the spelling, "PlayStopConffetti" included, in step with whatever refers to it.
void M::Bind(ClassBinder<M>& b) {
  b.Field("brideData", &M::brideData).Field("groomData", &M::groomData).Field("cakeData", &M::cakeData);
  b.Field("backgrounds", &M::backgrounds).Field("BgIndex", &M::BgIndex);
  b.Op("ChangeBG", &M::ChangeBG).Op("PlayStopConffetti", &M::PlayStopConffetti);
  b.Op("BackToHome", &M::BackToHome).Op("BackToMap", &M::BackToMap).Op("GroomChoose", &M::GroomChoose);

  // What the scene must hold, for --check-scenes.
  const std::string canvas = "/Canvas/";
  for (std::string_view path : {BrideFigure::kPath, GroomFigure::kPath, kCake, kBG, kConfettiButton})
    b.Requires(canvas + std::string(path));
  const std::string cake = canvas + std::string(kCake) + "/";
  // Keep this list in step with the paths in ShowCakeParts. The tiers have no entries of their
  // own, because paths such as "FirstCakeLayer/Ring" already lead through them.
  for (std::string_view part : {"CakeBase", "FirstCakeLayer/FirstCakeLayerTopping", "FirstCakeLayer/Ring",
                                "SecondCakeLayer/SecondCakeLayerTopping", "SecondCakeLayer/Ring",
                                "SecondCakeLayer/Ribbon", "ThirdCakeLayer/ThirdCakeLayerTopping",
                                "ThirdCakeLayer/Ring", "ThirdCakeLayer/Decoration", "ThirdCakeLayer/Flowers",
                                "ThirdCakeLayer/FiguresOnTop"})
    b.Requires(cake + std::string(part));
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
    groom = std::make_unique<GroomDressUpData>(*configured);
    // Must come before ShowGroom, which asks this copy for its chosen groom; the bride's copy
    // below follows the same order.
    groom->LoadDataFromPrefs();
  }
  std::unique_ptr<BrideDressUpData> bride;
  if (const BrideDressUpData* configured = Catalogue(brideData, "brideData")) {
    bride = std::make_unique<BrideDressUpData>(*configured);
    bride->LoadDataFromPrefs();
  }
  if (bride) ShowBride(*bride);
  if (groom) ShowGroom(*groom);
  // The cake catalogue is used directly, without a copy, because nothing is loaded into it:
  // ShowCakeParts reads the stored positions itself.
  if (const CakeMakerData* cake = Catalogue(cakeData, "cakeData")) ShowCake(*cake, *canvas);
  HideConfettiWhileSoundIsOff(*canvas);
}

void M::ShowBride(const BrideDressUpData& data) {
  const BrideGirl* girl = data.ChosenGirl();
  if (!girl) Log::Error(std::string(kName) + ": the bride catalogue has no girl at position " +
                        std::to_string(data.selectedGirlIndex) + "; the bride keeps the scene's pictures");
  // The figure is looked up just when there is a girl to show. Without either, the method ends
  // before any picture is changed.
  BrideFigure* figure = girl ? BrideFigure::InScene() : nullptr;
  if (!figure) return;
  figure->ShowSkin(*girl);
  figure->ShowLipstick(*girl);
  figure->ShowEyeBrows(*girl);
  // The eyes and the blush are given nothing from the girl, unlike the three calls before them.
  figure->ShowSavedEyes();
  figure->ShowSavedBlush();
  ShowBrideClothes(*figure, data, *girl);
}

void M::ShowGroom(const GroomDressUpData& data) {
  const Groom* groom = data.ChosenGroom();
  if (!groom) Log::Error(std::string(kName) + ": the groom catalogue has no groom at position " +
                         std::to_string(data.selectedGroomIndex) + "; the groom keeps the scene's pictures");
  // Follows the same pattern as ShowBride: no groom or no figure leaves every picture of the groom
  // as it was.
  GroomFigure* figure = groom ? GroomFigure::InScene() : nullptr;
  if (!figure) return;
  figure->ShowHead(*groom);
  figure->ShowHands(*groom);
  ShowGroomClothes(*figure, data, *groom);
}

void M::ShowCake(const CakeMakerData& data, Node& canvas) {
  if (Node* cake = canvas.Find(kCake)) ShowCakeParts(*cake, data);
}

void M::HideConfettiWhileSoundIsOff(Node& canvas) {
  // Without a SoundManager the button keeps its state. The setting is read once, at the start, and
  // nothing in this class shows the button again.
  if (!SoundManager::Instance() || SoundManager::soundOn != 0) return;
  if (Node* button = canvas.Find(kConfettiButton)) button->SetActive(false);
}

void M::ChangeBG() {
  // With an empty list even the wrapped index 0 would read past the end.
  if (backgrounds.empty()) return;
  BgIndex += 1;
  // With three backgrounds the index goes 0, 1, 2 and then 3, which wraps to 0. The test for
  // negatives catches a bad starting value: -5 becomes -4 and then 0. As the step comes first, a
  // start at 0 shows the second background on the first press.
  if (BgIndex >= static_cast<int>(backgrounds.size()) || BgIndex < 0) BgIndex = 0;
  const BgAndSound& shown = backgrounds[BgIndex];
  Node* bg = Scene::FindPath("Canvas/" + std::string(kBG));
  // A missing background Image is logged but does not end the method, so the sound still changes
  // and the index has still moved on.
  if (Image* image = bg ? bg->GetComponent<Image>() : nullptr) image->SetSprite(shown.BG);
  else Log::Error(std::string(kName) + ": no background Image at \"Canvas/" + std::string(kBG) + "\"");
  SoundManager* sound = SoundManager::Instance();
  if (AudioSource* voice = sound ? sound->shoutVoice.get() : nullptr) {
    // The clip is set before Play so that this background's sound starts, not the one set before.
    // The voice belongs to the SoundManager, so its former clip is replaced.
    voice->SetClip(shown.sound);
    voice->Play();
  }
}

// Each call plays the applause from the SoundManager's source; without a manager or a source it
// does nothing.
void M::PlayStopConffetti() {
  SoundManager* sound = SoundManager::Instance();
  if (AudioSource* applause = sound ? sound->applause.get() : nullptr) applause->Play();
}

void M::Update() {
  // Asked every frame; the back key takes the same way out as the map button.
  if (GameBackKey::LeavePressed()) BackToMap();
}

// The common way out: each exit names its target scene and gets the same leave rule.
void M::Leave(std::string sceneName) {
  StartSequence(SceneTransition::Leave(std::move(sceneName), LeaveRule::kWeddingCeremony));
}

void M::BackToHome() {
  // Runs before the leave is started, and on this exit alone: the ways to the map and to
  // "GroomChoose" go without this reset.
  WeddingResets::CeremonyHome();
  Leave("HomeScene");
}

void M::BackToMap() { Leave("MapScene"); }

void M::GroomChoose() { Leave("GroomChoose"); }

}  // namespace wd
