/*
 * Makes the ceremony's components known by name and tells the scene loader which catalogue
 * pictures "WeddingDay" needs for the bride, the groom and the cake.
 */
#include "ceremony/CeremonyComponents.h"

#include "ceremony/DragCouple.h"
#include "ceremony/WeddingCeremonyGameManager.h"
#include "ceremony/WeddingPhoto.h"
#include "cake/CakeOutfit.h"
#include "dressup/BrideOutfit.h"
#include "dressup/GroomOutfit.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterCeremonyComponents() {
  ComponentRegistry::Register<WeddingCeremonyGameManager>("WeddingCeremonyGameManager");
  ComponentRegistry::Register<DragCouple>("DragCouple");
  ComponentRegistry::Register<WeddingPhoto>("WeddingPhoto");
  // Functions are passed here, not results, so the pictures follow the choices as they stand when
  // the function is called.
  Scene::AddPictures("WeddingDay", "bride", [] { return BrideCataloguePictures().Chosen(); });
  Scene::AddPictures("WeddingDay", "groom", [] { return GroomCataloguePictures().Chosen(); });
  Scene::AddPictures("WeddingDay", "cake", [] { return CakeCataloguePictures().Chosen(); });
}

}  // namespace wd
