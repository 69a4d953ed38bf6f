#pragma once

namespace wd {

// Registers the painting kit: PaintSurface. Needs the widgets (RawImage) and
// MeshCollider registered first.
void RegisterPaintComponents();

}  // namespace wd
