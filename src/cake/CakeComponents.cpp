#include "cake/CakeComponents.h"

#include "cake/CakeFigure.h"
#include "cake/CakeMakerGameManager.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterCakeComponents() {
  ComponentRegistry::Register<CakeFigure>("CakeFigure");
  ComponentRegistry::Register<CakeMakerGameManager, Wardrobe>("CakeMakerGameManager");
}

}  // namespace wd
