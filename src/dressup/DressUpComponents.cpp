/*
 * Wires the dress-up scenes into the program: both controllers are registered by name as kinds of
 * Wardrobe, and both outfit tables pass on their choice keys, not their unlock keys.
 */
#include "dressup/DressUpComponents.h"

#include "dressup/BrideDressUpGameManager.h"
#include "dressup/BrideOutfit.h"
#include "dressup/GroomDressUpGameManager.h"
#include "dressup/GroomOutfit.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/WeddingResets.h"

namespace wd {

void RegisterDressUpComponents() {
  ComponentRegistry::Register<BrideDressUpGameManager, Wardrobe>("BrideDressUpGameManager");
  ComponentRegistry::Register<GroomDressUpGameManager, Wardrobe>("GroomDressUpGameManager");
  WeddingResets::Forgets(WeddingResets::Wearer::kBride, BrideOutfit::Rows().ChoiceKeys());
  WeddingResets::Forgets(WeddingResets::Wearer::kGroom, GroomOutfit::Rows().ChoiceKeys());
  // The lambda puts off reading the chosen girl until the pictures are asked for, since the choice
  // can change after registration.
  Scene::AddPictures("BrideDressUp", "bride", [] { return BrideCataloguePictures().Chosen(); });
  Scene::AddPictures("GroomDressUp", "groom", [] { return GroomCataloguePictures().Chosen(); });
}

}  // namespace wd
