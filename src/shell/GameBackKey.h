#pragma once
#include <string_view>

namespace wd {

// The back key of the game scenes. A press first closes the cross-promotion panel
// when it is shown (the child "CrossPromotionOfferwall" of an active node
// "CanvasPromotion"); only a press while no panel is shown asks to leave, which the
// game controller does as its map button does.
class GameBackKey {
 public:
  static constexpr std::string_view kPromotion = "CanvasPromotion";
  static constexpr std::string_view kOfferwall = "CrossPromotionOfferwall";

  // Call once a frame: true when the back key went down in this frame and the scene
  // should be left.
  static bool LeavePressed();
};

}  // namespace wd
