#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

namespace wd {

class Node;
template <class C>
class ClassBinder;

// On the pop-up holder "PopUps" of every scene with a menu controller: watches the
// internet connection and shows the no-internet pop-up, with a retry button, when
// it is lost. The pop-ups open and close through the scene's menu controller.
//
//   Start   hides the no-internet pop-up and listens to its retry button.
//   Update  losing the connection shows the pop-up (logging "Showiing Menu"),
//           once until a retry finds the connection back.
//
// A retry waits 2 s with `loadingObj` showing; with the connection back it closes
// the pop-up and fetches the ad settings again, otherwise the pop-up stays and the
// retry button can be tapped again.
class InternetWatch : public Component {
 public:
  static constexpr double kRetrySeconds = 2;

  Ref<Node> PopUpNoInternet;
  Ref<Button> internetRetryBtn;
  Ref<Node> loadingObj;  // shown while a retry tests the connection

  static void Bind(ClassBinder<InternetWatch>& b);

  // The retry button's listener (added by Start, not bound in scene data).
  void InternetRetryBtnClicked();

  void Start() override;
  void Update() override;

 private:
  Sequence CheckInternet();
  static bool Online();

  bool canShowInternetPanel = true;
};

}  // namespace wd
