/*
 * Draws the bride in layers: make-up and skin first, then the default outfit category by category,
 * then the choices kept in the store. LoadDefaultGirl runs the whole sequence, and its steps are
 * also bound as operations of their own, so the make-up steps look up the figure afresh and do
 * nothing when it is missing.
 */
#include "dressup/BrideDressUpGameManager.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"
#include "platform/storage/Prefs.h"
#include "shell/WeddingResets.h"

namespace wd {

using M = BrideDressUpGameManager;

M::BrideDressUpGameManager()
    : CatalogueWardrobe({"BrideDressUpGameManager", kItemsScroll, "GroomChoose", LeaveRule::kBrideDressUp,
                         &WeddingResets::BrideDressUpHome, "shout"}) {}

void M::Bind(ClassBinder<M>& b) {
  BindOutfit(b);
  b.Op("LoadDefaultGirl", &M::LoadDefaultGirl).Op("LoadClothesFromPrefs", &M::LoadClothesFromPrefs);
  b.Op("DefaultLipstick", &M::DefaultLipstick).Op("DefaultEyeBrows", &M::DefaultEyeBrows);
  b.Op("DefaultSkin", &M::DefaultSkin).Op("DefaultEye", &M::DefaultEye).Op("DefaultBlush", &M::DefaultBlush);

  // What the scene must hold, for --check-scenes.
  b.Requires("/Canvas/" + std::string(kItemsScroll) + "/#0");
}

void M::LoadDefaultGirl() {
  Prefs::Save();
  // A missing girl does not stop the start: ShowOnFigure then skips the girl's own pictures, while
  // the saved eyes and blush need no girl and still go on.
  if (!catalogue().ChosenGirl())
    Log::Error("BrideDressUpGameManager: the catalogue has no girl at position " +
               std::to_string(catalogue().selectedGirlIndex) + "; the figure keeps the scene's pictures");
  DefaultLipstick();
  DefaultEyeBrows();
  DefaultSkin();
  DefaultEye();
  DefaultBlush();
  // Defaults go on before the stored choices; in the opposite order they would cover what the
  // player picked on an earlier visit.
  for (int category = 0; category < static_cast<int>(table().rows().size()); ++category) WearDefault(category, false);
  LoadClothesFromPrefs();
}

void M::ShowOnFigure(void (BrideFigure::*show)(const BrideGirl&)) {
  const BrideGirl* girl = catalogue().ChosenGirl();
  if (BrideFigure* shown = figure(); shown && girl) (shown->*show)(*girl);
}

void M::DefaultLipstick() { ShowOnFigure(&BrideFigure::ShowLipstick); }
void M::DefaultEyeBrows() { ShowOnFigure(&BrideFigure::ShowEyeBrows); }
void M::DefaultSkin() { ShowOnFigure(&BrideFigure::ShowSkin); }

void M::DefaultEye() {
  ShowOnFigure(&BrideFigure::ShowEyeOutlines);
  if (BrideFigure* shown = figure()) shown->ShowSavedEyes();
}

void M::DefaultBlush() {
  if (BrideFigure* shown = figure()) shown->ShowSavedBlush();
}

void M::LoadClothesFromPrefs() {
  for (int category = 0; category < static_cast<int>(table().rows().size()); ++category) WearStoredChoice(category);
}

}  // namespace wd
