#include "cake/CakeMakerGameManager.h"

#include <array>
#include <string>

#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"
#include "shell/WeddingResets.h"

namespace wd {

using M = CakeMakerGameManager;

M::CakeMakerGameManager()
    : CatalogueWardrobe({"CakeMakerGameManager", kItemsScroll, "WeddingDay", LeaveRule::kCakeMaker,
                         &WeddingResets::CakeMakerHome, "itemsPickSound"}) {}

void M::Bind(ClassBinder<M>& b) {
  BindOutfit(b);
  b.Requires("/Canvas/" + std::string(kItemsScroll) + "/#0");
}

void M::BuildCake() {
  // The rows without a key (the tiers' own decoration rows) keep what the cake shows.
  for (int category = 0; category < static_cast<int>(table().rows().size()); ++category)
    if (table().rows()[category].lists.front().stored()) WearDefault(category, false);
  RestoreStoredChoices();
}

void M::RestoreStoredChoices() {
  // The tiers take the stored style but stay shown or hidden as the default cake left them.
  CakeFigure* cake = figure();
  const std::array<Image*, 3> tiers = {cake ? cake->cakeLayer1.get() : nullptr, cake ? cake->cakeLayer2.get() : nullptr,
                                       cake ? cake->cakeLayer3.get() : nullptr};
  std::array<bool, 3> shown{};
  for (size_t i = 0; i < tiers.size(); ++i) shown[i] = tiers[i] && tiers[i]->node().activeSelf();
  // The stand ("CakeBase") is left out: it shows its default on every visit.
  for (int category = 0; category < static_cast<int>(table().rows().size()); ++category)
    if (!table().rows()[category].lists.front().outlivesWedding) WearStoredChoice(category);
  for (size_t i = 0; i < tiers.size(); ++i)
    if (tiers[i] && !shown[i]) tiers[i]->node().SetActive(false);
}

}  // namespace wd
