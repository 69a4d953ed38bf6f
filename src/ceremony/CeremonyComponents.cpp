#include "ceremony/CeremonyComponents.h"

#include "ceremony/DragCouple.h"
#include "ceremony/WeddingCeremonyGameManager.h"
#include "ceremony/WeddingPhoto.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterCeremonyComponents() {
  ComponentRegistry::Register<WeddingCeremonyGameManager>("WeddingCeremonyGameManager");
  ComponentRegistry::Register<DragCouple>("DragCouple");
  ComponentRegistry::Register<WeddingPhoto>("WeddingPhoto");
}

}  // namespace wd
