/*
 * Registers the spa's components by name and describes where the salon scene's girl pictures come
 * from. DraggedPiece has no entry, being only the base of the cucumber and bandage pieces.
 */
#include "spa/SpaComponents.h"

#include "common/CataloguePictures.h"
#include "platform/core/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "shell/PrefKeys.h"
#include "spa/CucumberController.h"
#include "spa/DragBlocker.h"
#include "spa/NoseBandageController.h"
#include "spa/ReferencesObject.h"
#include "spa/SpaFace.h"
#include "spa/SpaSalonGameManager.h"
#include "spa/Tool.h"
#include "spa/ToolCollider.h"

namespace wd {

void RegisterSpaComponents() {
  ComponentRegistry::Register<SpaSalonGameManager>("SpaSalonGameManager");
  ComponentRegistry::Register<SpaFace>("SpaFace");
  ComponentRegistry::Register<ReferencesObject>("ReferencesObject");
  ComponentRegistry::Register<Tool>("Tool");
  ComponentRegistry::Register<ToolCollider>("ToolCollider");
  ComponentRegistry::Register<CucumberController>("CucumberController");
  ComponentRegistry::Register<NoseBandageController>("NoseBandageController");
  ComponentRegistry::Register<DragBlocker>("DragBlocker");
  // "girls" and "selectedGirlIndex" are the field names that SpaSalonData::Bind uses, and the key
  // is the one LoadDataFromPrefs reads; change them together.
  Scene::AddPictures("SpaSalon", "girl", [] {
    return CataloguePictures{"data/SpaSalonData.json", "girls", "selectedGirlIndex", PrefKeys::kSelectedGirl, {}}.Chosen();
  });
}

}  // namespace wd
