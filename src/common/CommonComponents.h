#pragma once

namespace wd {

// Registers the component types of src/common (the wardrobe base that the dress-up
// and cake controllers derive from, the figures); before the folders above it.
void RegisterCommonComponents();

}  // namespace wd
