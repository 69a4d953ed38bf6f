#pragma once
#include <functional>
#include <string_view>

#include "menus/PopUpDialog.h"

namespace wd {

class Component;

// The shared dialog asking to watch a video to unlock an item, as the game
// controllers use it for their locked items: Find() when the scene starts, Show()
// for each tap on a locked item.
class RewardedUnlockDialog : public PopUpDialog {
 public:
  static constexpr std::string_view kTitle = "Watch video ad?";
  static constexpr std::string_view kText = "Watch video ad to unlock item?";

  // Yes starts a RewardedRequest for `owner` that runs `onRewarded` when the reward
  // is earned.
  void Show(const Component& owner, std::function<void()> onRewarded);
};

}  // namespace wd
