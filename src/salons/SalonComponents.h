#pragma once

namespace wd {
// Registers the component types of the salons folder.
void RegisterSalonComponents();
}  // namespace wd
