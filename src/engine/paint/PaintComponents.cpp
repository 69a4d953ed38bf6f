/*
 * Ties the PaintSurface class to the type name it is registered under.
 */
#include "engine/paint/PaintComponents.h"

#include "platform/paint/PaintSurface.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterPaintComponents() { ComponentRegistry::Register<PaintSurface>("PaintSurface"); }

}  // namespace wd
