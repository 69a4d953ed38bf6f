#include "menus/CakeMakerMenuManager.h"

#include "platform/scene/TypeInfo.h"

namespace wd {
namespace {

constexpr MenuProfile kProfile{};

}  // namespace

void CakeMakerMenuManager::Bind(ClassBinder<CakeMakerMenuManager>& b) {
  BindInterstitialOps(b);
  RequireProfilePaths(b, kProfile);
}

const MenuProfile& CakeMakerMenuManager::profile() const { return kProfile; }

}  // namespace wd
