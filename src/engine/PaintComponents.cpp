/*
 * Registers the paint surface with the component registry under its own name.
 */
#include "engine/PaintComponents.h"

#include "platform/PaintSurface.h"
#include "platform/TypeInfo.h"

namespace wd {

void RegisterPaintComponents() { ComponentRegistry::Register<PaintSurface>("PaintSurface"); }

}  // namespace wd
