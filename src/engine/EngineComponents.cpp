/*
 * Fills the component registry through one call: five types are registered directly, then the
 * widget, paint and animation functions add theirs. Graphic itself comes first, ahead of the types
 * that those functions register with Graphic as second type argument.
 */
#include "engine/AnimationComponents.h"
#include "engine/Engine.h"
#include "engine/PaintComponents.h"
#include "engine/WidgetComponents.h"
#include "platform/ContactArea2D.h"
#include "platform/Graphic.h"
#include "platform/MeshCollider.h"
#include "platform/RectMask.h"
#include "platform/SortingOverride.h"
#include "platform/TypeInfo.h"

namespace wd {

void RegisterEngineComponents() {
  ComponentRegistry::Register<Graphic>("Graphic");
  ComponentRegistry::Register<SortingOverride>("SortingOverride");
  ComponentRegistry::Register<RectMask>("RectMask");
  ComponentRegistry::Register<MeshCollider>("MeshCollider");
  ComponentRegistry::Register<ContactArea2D>("ContactArea2D");
  RegisterWidgetComponents();
  RegisterPaintComponents();
  RegisterAnimationComponents();
}

}  // namespace wd
