#pragma once

namespace wd {
// Registers the component types of every game folder.
void RegisterGameComponents();
}  // namespace wd
