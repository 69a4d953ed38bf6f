#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "common/CatalogueAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/core/SceneSingleton.h"
#include "spa/SpaSalonData.h"
#include "spa/TreatedFace.h"

namespace wd {

template <class C>
class ClassBinder;
class Node;
class SpaFace;

// The scene controller of "SpaSalon": the chosen girl's face close-up (SpaFace),
// treated with the salon tools (Tool), to which it is their TreatedFace. It puts the
// girl's pictures on the face, makes her blink, closes her eyes while a tool works
// near them, hands the four painting surfaces (soap, tanning, the two eye circles)
// their pictures one frame after the start and switches which of them the painting
// ray can hit. Nothing of the treatment is saved.
//
//   Start   multi-touch off, the chosen girl from the store, the face found (its eyes
//           holder, and its surfaces for those the scene does not name here), the
//           tanning surface hidden until its hand-over, the two sequences started,
//           then LoadGirl.
//   Update  the back key: closes the cross-promotion panel, else BackToMap.
//
// Blinking: open OpenEyesBlinkDelay s, closed ClosedEyesBlinkDelay s, over and over;
// OpenEyes does nothing while canBlink is off, so a tool that turns blinking off
// keeps the eyes closed until its drag ends.
class SpaSalonGameManager : public TreatedFace {
 public:
  static constexpr std::string_view kNextScene = "MakeUpSalon";

  static inline SceneSingleton<SpaSalonGameManager> Instance;

  CataloguePtr<SpaSalonData> Data;  // the configured catalogue; the working copy from Start on
  // The four painting surfaces; from Start on, those the scene leaves empty are the face's.
  Ref<Node> soapTarget;
  Ref<Node> tanningTarget;
  Ref<Node> circleLeft;
  Ref<Node> circleRight;
  bool canBlink = true;
  float OpenEyesBlinkDelay = 2.5f;
  float ClosedEyesBlinkDelay = 0.5f;

  static void Bind(ClassBinder<SpaSalonGameManager>& b);
  static void ResetStatics();

  // The working copy of the catalogue (the configured one before Start).
  SpaSalonData& catalogue() { return *working_; }

  void LoadGirl();
  void LoadGirl(int index);

  void SetActiveSoapTargetMeshCollider(bool state);
  void SetActiveTanningTargetMeshCollider(bool state);
  void SetActiveEyeCirclesMeshCollider(bool state);
  void DisableAllPaintSurfaceColliders();

  void CloseEyes();
  void OpenEyes();  // only while canBlink
  void DisableBlinkingAndCloseEyes();
  void EnableBlinkingAndOpenEyes();

  // What the tools ask of the face.
  void OnlyCollider(Surface surface) override;
  void HoldEyesClosed(bool closed) override;
  void HideCucumbers() override;

  // Leaving: on to the make-up salon (two ad occasions), to the map, home.
  void LoadNextLevel();
  void BackToMap();
  void BackToHome();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Sequence InitializePaintSurfaces();
  Sequence Blinking();
  void TakeFaceSurfaces();
  void Leave(std::string sceneName);

  Ref<Node> eyesHolder;
  bool paintSurfacesInitialized = false;  // the surfaces have their textures
  std::shared_ptr<SpaSalonData> working_ = std::make_shared<SpaSalonData>();
  Ref<SpaFace> face_;
};

}  // namespace wd
