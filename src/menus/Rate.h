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
  static constexpr const char* kPopUpName = "PopUpRate";

  // Copies of the preference keys of the same names, filled by the home scene's start.
  static int appStartedNumber;
  static int alreadyRated;

  std::string rateURL;
  bool rateClicked = false;

  static void Bind(ClassBinder<Rate>& b);
  static void ResetStatics();

  void RateClicked(int number);  // star `number` (1 to 5) tapped
  void NoThanks();
  // Closes `menu` through the "Canvas" menu controller; nothing without one.
  void HideRateMenu(Node* menu);
  void ShowRateMenu();

  void Start() override;

 private:
  Sequence ActivateStars(int number);
  static void LightStar(int i);
  static void StoreRated();
};

}  // namespace wd
