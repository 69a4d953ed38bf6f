#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "common/CatalogueAsset.h"
#include "platform/assets/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/core/SceneSingleton.h"
#include "makeup/MakeUpSalonData.h"

namespace wd {

template <class C>
class ClassBinder;
class Animator;
class BrideFigure;
class Image;
class RawImage;

// The scene controller of "MakeUpSalon": the chosen girl's face with twelve
// painting surfaces that the make-up items paint on (through PaintEffects), a
// property row of colours and styles, and the painted make-up saved as the
// thirteen make-up files when the player leaves for the bride or the map.
//
//   Start   the catalogue's chosen girl from the store, then InitializePaintSurfaces
//           (its first part at once), LoadGirl, LoadGirlMakeUp; at the end of the
//           first frame every surface takes the picture it then shows as the one
//           to paint on, and all colliders go off until an item switches its own on.
//   Update  the back key: closes the cross-promotion panel, else ReturnToMap.
//
// The last lipstick, eye-shadow and eyebrow choices are static: they outlive the
// scene (an eyebrow choice is used by one drawing only).
class MakeUpSalonGameManager : public Component {
 public:
  // The bride's figure, below "Canvas"; its eyeballs and painted parts are the ones
  // the salon shows, reads and saves.
  static constexpr std::string_view kFigure = "GirlHolder/PrincessFinal";
  static constexpr std::string_view kPropertiesScroll = "InterfaceHolder/ItemPropertiesScroll";
  static constexpr std::string_view kNextScene = "BrideDressUp";

  static inline SceneSingleton<MakeUpSalonGameManager> Instance;
  static TexturePtr eyebrowsToDraw;
  static TexturePtr lipsticToDraw;
  static TexturePtr eyeShadowToDraw;

  CataloguePtr<MakeUpSalonData> data;  // the configured catalogue; the scene's copy from Start on
  PrefabPtr itemPropertyPrefab;        // one property button; its child 0 has the image and button
  Ref<Node> blushGO;
  Ref<Node> blushGlossGO;
  Ref<Node> eyeLashAndLinerGOLeft;  // holds the surfaces "Eyeliner" and "EyeLash"
  Ref<Node> eyeLashAndLinerGORight;
  Ref<Node> eyeShadowGOLeft;
  Ref<Node> eyeShadowGORight;
  Ref<Node> lipstickGO;
  Ref<Node> lipStickGlossGO;
  Ref<Node> eyeBrowLeftGO;
  Ref<Node> eyeBrowRightGO;
  bool propertySelected = false;
  Ref<Node> itemPropertiesScroll;  // the row's content node

  static void Bind(ClassBinder<MakeUpSalonGameManager>& b);
  static void ResetStatics();

  const MakeUpSalonData& catalogue() const { return *working_; }

  // Property row.
  void OpenEyeColorCategory();
  void OpenEyebrowType1Category();
  void OpenEyebrowType2Category();
  void OpenEyebrowType3Category();
  void OpenEyebrowType4Category();
  void OpenEyeShadowsCategory();
  void OpenLipstickCategory();
  void OpenMakeUpPropertiesScroll();
  void CloseMakeUpPropertiesScroll();
  void ClearItemPropertiesScroll();

  // Mesh colliders of single surfaces, for the items' events.
  void SetActiveBlushMeshCollider(bool state);
  void SetActiveBlushSparklesMeshCollider(bool state);
  void SetActiveEyeBrowLeftMeshCollider(bool state);
  void SetActiveEyeBrowRightMeshCollider(bool state);
  void SetActiveEyeLinerLeftMeshCollider(bool state);
  void SetActiveEyeLinerRightMeshCollider(bool state);
  void SetActiveEyeLashLeftMeshCollider(bool state);
  void SetActiveEyeLashRightMeshCollider(bool state);
  void SetActiveLipstickMeshCollider(bool state);
  void SetActiveLiptickGlossMeshCollider(bool state);
  void DisableAllPaintSurfaceColliders();

  // The player's choices, for the paint effects and the property buttons.
  void SetLipstickTextureForDraw(TexturePtr tex);
  void SetEyebrowTextureForDraw(TexturePtr tex);
  void SetEyeShadowTextureForDraw(TexturePtr tex);
  // Replaces eyeShadowToDraw by a copy in colour `c`: the pattern's alpha (times
  // c's alpha) keeps the shape, the colour is flat.
  void SetEyeShadowTextureColor(Color c);
  void ChangeEyeColor(SpritePtr s);

  void LoadGirl();
  void LoadGirlMakeUp();
  void SaveMakeUpTextures();
  void DeleteMakeUpTextures();

  // Leaving: saving first for the bride and the map; home forgets the make-up.
  void LoadNextLevel();
  void ReturnToMap();
  void ReturnToHome();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The surfaces, in the order they take their pictures.
  enum SurfaceId {
    kBlush, kBlushSparkles, kEyeLinerLeft, kEyeLashLeft, kEyeLinerRight, kEyeLashRight,
    kEyeShadowLeft, kEyeShadowRight, kLipstick, kLipGloss, kEyeBrowLeft, kEyeBrowRight, kSurfaceCount
  };
  Node* Surface(SurfaceId id) const;
  RawImage* SurfaceImage(SurfaceId id) const;
  void SetCollider(SurfaceId id, bool state);
  Sequence InitializePaintSurfaces();
  void ShowGirlPicturesOnSurfaces(const MakeUpGirl& girl);
  void HandSurfacesTheirPictures();
  Node* UnderLegs(std::string_view path) const;

  template <class Entry, class Dress, class Click>
  void FillPropertyRow(const std::vector<Entry>& entries, Dress dress, Click click);
  void OpenEyebrowCategory(int type);
  Animator* PropertiesScrollAnimator() const;
  void Leave(std::string sceneName);

  std::shared_ptr<MakeUpSalonData> working_ = std::make_shared<MakeUpSalonData>();
  Ref<Node> canvas_;
  Ref<BrideFigure> figure_;
  bool leaving_ = false;
};

}  // namespace wd
