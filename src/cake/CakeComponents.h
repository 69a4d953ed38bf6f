#pragma once

namespace wd {
// Registers the component types of the cake folder.
void RegisterCakeComponents();
}  // namespace wd
