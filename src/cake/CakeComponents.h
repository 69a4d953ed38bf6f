#pragma once

namespace wd {
// Registers the component types of the cake folder, and hands the choice keys of the
// cake's outfit table that a reset forgets to the resets (WeddingResets).
void RegisterCakeComponents();
}  // namespace wd
