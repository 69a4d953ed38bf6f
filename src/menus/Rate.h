#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wd {

template <class C>
class ClassBinder;

// The home scene's rate pop-up. A tap on star N lights stars 1 to N, opens the
// store's page of this app and closes the pop-up; only the first tap of a visit
// counts. A star or "no thanks" stores "alreadyRated", which ends the prompt for good.
//
//   Start   sets `rateURL`: the store details link (setting "storeDetailsUrl")
//           with the query key "id" set to the app's package identifier.
class Rate : public Component {
 public:
  static constexpr double kCloseDelaySeconds = 0.5;
  static constexpr int kStartsBetweenPrompts = 6;
  static constexpr const char* kPopUpName = "PopUpRate";

  static void Bind(ClassBinder<Rate>& b);
  static void ResetStatics();
  // The home scene's rate check: reads the two keys into the statics; true, with
  // the start count set back to 0 and committed, when the player has neither
  // rated nor declined and this is at least the sixth start since the last prompt.
  static bool DueThisStart();

  void RateClicked(int number);  // star `number` (1 to 5) tapped
  void NoThanks();
  // Closes `menu` through the scene menu controller on "Canvas"; nothing without one.
  void HideRateMenu(Node* menu);
  void ShowRateMenu();

  void Start() override;

 private:
  Sequence ActivateStars(int number);
  static void LightStar(int i);
  static void StoreRated();

  // Copies of the preference keys of the same names, filled by DueThisStart.
  static int appStartedNumber;
  static int alreadyRated;

  std::string rateURL;
  bool rateClicked = false;  // a star was tapped in this visit
};

}  // namespace wd
