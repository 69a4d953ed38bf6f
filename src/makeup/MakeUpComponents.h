#pragma once

namespace wd {
// Registers the component types of the make-up folder.
void RegisterMakeUpComponents();
}  // namespace wd
