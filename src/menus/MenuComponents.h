#pragma once

namespace wd {
// Registers the component types of the menus folder and the reset of their statics.
void RegisterMenuComponents();
}  // namespace wd
