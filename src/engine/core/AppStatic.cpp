#include "platform/core/AppStatic.h"

#include <vector>

#include "engine/core/AppStaticRuns.h"

namespace wd {
namespace {
std::vector<AppStatic::Reset>& Resets() {
  static std::vector<AppStatic::Reset> resets;
  return resets;
}
}  // namespace

void AppStatic::OnNewRun(Reset reset) {
  if (reset) Resets().push_back(std::move(reset));
}

void AppStaticRuns::StartNewRun() {
  // By index: a reset may register another one.
  for (std::size_t i = 0; i < Resets().size(); ++i) {
    const AppStatic::Reset reset = Resets()[i];
    reset();
  }
}

}  // namespace wd
