#pragma once

namespace wd {
// Registers the component types of the shell folder and the reset of their statics.
void RegisterShellComponents();
}  // namespace wd
