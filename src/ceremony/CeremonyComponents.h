#pragma once

namespace wd {
// Registers the component types of the ceremony folder.
void RegisterCeremonyComponents();
}  // namespace wd
