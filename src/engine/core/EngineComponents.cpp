/*
 * Registers the engine's component types under the names that Node::AddComponent looks up. An
 * engine type must be listed here, or in one of the three group functions, before it can be
 * created by name. The Engine constructor calls this before any scene is built.
 */
#include "engine/anim/AnimationComponents.h"
#include "engine/core/Engine.h"
#include "engine/paint/PaintComponents.h"
#include "engine/ui/WidgetComponents.h"
#include "platform/physics/ContactArea2D.h"
#include "platform/render/Graphic.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/RectMask.h"
#include "platform/render/SortingOverride.h"
#include "platform/scene/TypeInfo.h"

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
