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

namespace wd {

template <class C>
class ClassBinder;
class Node;

// The scene controller of "SpaSalon": the chosen girl's face close-up, treated with
// the salon tools (Tool). It puts the girl's pictures on the face, makes her blink,
// closes her eyes while a tool works near them, hands the four painting surfaces
// (soap, tanning, the two eye circles) their pictures one frame after the start and
// switches which of them the painting ray can hit. Nothing of the treatment is saved.
//
//   Start   multi-touch off, the chosen girl from the store, "EyesHolder" found, the
//           tanning surface hidden until its hand-over, the two sequences started,
//           then LoadGirl.
//   Update  the back key: closes the cross-promotion panel, else BackToMap.
//
// Blinking: open OpenEyesBlinkDelay s, closed ClosedEyesBlinkDelay s, over and over;
// OpenEyes does nothing while canBlink is off, so a tool that turns blinking off
// keeps the eyes closed until its drag ends.
class SpaSalonGameManager : public Component {
 public:
  static constexpr std::string_view kLegs = "Legs";  // found by name anywhere in the scene
  static constexpr std::string_view kTorso = "Body/Body1";
  static constexpr std::string_view kNeck = "Body/Neck/Neck1";
  static constexpr std::string_view kFace = "Body/Neck/Head";
  static constexpr std::string_view kNose = "Body/Neck/Head/Nose";
  static constexpr std::string_view kEyeBrowLeft = "Body/Neck/Head/EyeBrowLeft";
  static constexpr std::string_view kEyeBrowRight = "Body/Neck/Head/EyeBrowRight";
  static constexpr std::string_view kEyeOutlineLeft =
      "Body/Neck/Head/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeOutlineLeft";
  static constexpr std::string_view kEyeOutlineRight =
      "Body/Neck/Head/EyesHolder/EyeHolderRight/EyeOpenRight/EyeOutlineRight";
  static constexpr std::string_view kEyesHolder = "EyesHolder";
  static constexpr std::string_view kEyeOpenLeft = "EyeHolderLeft/EyeOpenLeft";
  static constexpr std::string_view kEyeOpenRight = "EyeHolderRight/EyeOpenRight";
  static constexpr std::string_view kEyeClosedLeft = "EyeHolderLeft/EyeClosedLeft";
  static constexpr std::string_view kEyeClosedRight = "EyeHolderRight/EyeClosedRight";
  // The face below "Canvas", for the scene check.
  static constexpr std::string_view kFigureLegs = "GirlHolder/PrincessFinal/AnimationHolder/Legs";
  static constexpr std::string_view kNextScene = "MakeUpSalon";

  static inline SceneSingleton<SpaSalonGameManager> Instance;

  CataloguePtr<SpaSalonData> Data;  // the configured catalogue; the working copy from Start on
  Ref<Node> soapTarget;
  Ref<Node> tanningTarget;
  Ref<Node> circleLeft;
  Ref<Node> circleRight;
  bool canBlink = true;
  float OpenEyesBlinkDelay = 2.5f;
  float ClosedEyesBlinkDelay = 0.5f;
  Ref<Node> eyesHolder;
  bool paintSurfacesInitialized = false;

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
  void MakeWorkingCopy();
  void ShowEyes(bool open);
  void Leave(std::string sceneName);

  std::shared_ptr<SpaSalonData> working_ = std::make_shared<SpaSalonData>();
};

}  // namespace wd
