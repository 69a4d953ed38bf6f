#pragma once

namespace wd {
// Registers the component types of the spa folder.
void RegisterSpaComponents();
}  // namespace wd
