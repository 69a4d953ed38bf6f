#pragma once

namespace wd {

// Registers the interface widgets: RawImage, Image, Text, Button, ScrollView,
// BoxLayout, MeshRenderer and Camera. Needs Graphic registered first.
void RegisterWidgetComponents();

}  // namespace wd
