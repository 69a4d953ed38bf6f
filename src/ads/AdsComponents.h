#pragma once

namespace wd {
// Registers the component types of the ads folder and the reset of their statics.
void RegisterAdsComponents();
}  // namespace wd
