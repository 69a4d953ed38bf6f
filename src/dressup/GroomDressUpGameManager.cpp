/*
 * Draws the groom from his catalogue entry alone: LoadDefaultGroom clears the stored choices, then
 * puts on head, hands and the default outfit. Unlike the bride's start, no stored choice is worn
 * afterwards. ChangeHead and ChangeHands look up the groom and the figure themselves, so they also
 * work as separate operations.
 */
#include "dressup/GroomDressUpGameManager.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"
#include "shell/WeddingResets.h"

namespace wd {

using M = GroomDressUpGameManager;

M::GroomDressUpGameManager()
    : CatalogueWardrobe({"GroomDressUpGameManager", kItemsScroll, "CakeMaker", LeaveRule::kGroomDressUp,
                         &WeddingResets::GroomDressUpHome, "shoutGroom"}) {}

void M::Bind(ClassBinder<M>& b) {
  BindOutfit(b);
  b.Op("LoadDefaultGroom", &M::LoadDefaultGroom).Op("ChangeHead", &M::ChangeHead).Op("ChangeHands", &M::ChangeHands);

  // What the scene must hold, for --check-scenes.
  b.Requires("/Canvas/" + std::string(kItemsScroll) + "/#0");
}

void M::LoadDefaultGroom() {
  // The same seven keys the home button forgets: every visit starts afresh.
  WeddingResets::GroomDressUpHome();
  if (!catalogue().ChosenGroom())
    Log::Error("GroomDressUpGameManager: the catalogue has no groom at position " +
               std::to_string(catalogue().selectedGroomIndex) + "; the figure keeps the scene's head and hands");
  ChangeHead();
  ChangeHands();
  // Ties and bow ties are one row, so this loop runs six times and the row settles which of the
  // two goes on.
  for (int category = 0; category < static_cast<int>(table().rows().size()); ++category) WearDefault(category, false);
}

void M::ChangeHead() {
  const Groom* groom = catalogue().ChosenGroom();
  if (GroomFigure* shown = figure(); shown && groom) shown->ShowHead(*groom);
}

void M::ChangeHands() {
  const Groom* groom = catalogue().ChosenGroom();
  if (GroomFigure* shown = figure(); shown && groom) shown->ShowHands(*groom);
}

}  // namespace wd
