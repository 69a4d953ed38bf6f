#pragma once

namespace wd {
// Registers the component types of the dress-up folder.
void RegisterDressUpComponents();
}  // namespace wd
