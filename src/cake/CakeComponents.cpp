/*
 * Enters the cake's component types, forgettable choice keys and pictures in the shared
 * registries.
 */
#include "cake/CakeComponents.h"

#include "cake/CakeFigure.h"
#include "cake/CakeMakerGameManager.h"
#include "cake/CakeOutfit.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/WeddingResets.h"

namespace wd {

void RegisterCakeComponents() {
  ComponentRegistry::Register<CakeFigure>("CakeFigure");
  ComponentRegistry::Register<CakeMakerGameManager, Wardrobe>("CakeMakerGameManager");
  WeddingResets::Forgets(WeddingResets::Wearer::kCake, CakeOutfit::Rows().ChoiceKeys(true));
  // Passed as a function, so the chosen pictures are worked out when it is called, not at
  // registration.
  Scene::AddPictures("CakeMaker", "cake", [] { return CakeCataloguePictures().Chosen(); });
}

}  // namespace wd
