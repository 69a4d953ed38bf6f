#pragma once

namespace wd {
// Registers the component types of the dress-up folder, and hands the choice keys
// of the bride's and the groom's outfit tables to the resets (WeddingResets).
void RegisterDressUpComponents();
}  // namespace wd
