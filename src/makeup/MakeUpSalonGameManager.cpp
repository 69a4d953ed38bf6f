#include "makeup/MakeUpSalonGameManager.h"

#include <utility>

#include "common/BrideFigure.h"
#include "platform/core/AppStatic.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/paint/PaintSurface.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Image.h"
#include "platform/render/RawImage.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"
#include "makeup/MakeUpSave.h"
#include "shell/GameBackKey.h"
#include "shell/LeaveRule.h"
#include "shell/SceneTransition.h"
#include "shell/WeddingResets.h"

namespace wd {

TexturePtr MakeUpSalonGameManager::eyebrowsToDraw;
TexturePtr MakeUpSalonGameManager::lipsticToDraw;
TexturePtr MakeUpSalonGameManager::eyeShadowToDraw;

namespace {

constexpr std::string_view kOpenState = "MakeUpItemPropertiesOpen";
constexpr std::string_view kIdleState = "MakeUpItemPropertiesIdle";
constexpr std::string_view kShowForAMomentState = "MakeUpItemPropertiesShowForAMoment";

Color Opaque(Color c) {
  c.a = 1;
  return c;
}

}  // namespace

void MakeUpSalonGameManager::Bind(ClassBinder<MakeUpSalonGameManager>& b) {
  using M = MakeUpSalonGameManager;
  b.Field("data", &M::data).Field("itemPropertyPrefab", &M::itemPropertyPrefab);
  b.Field("blushGO", &M::blushGO).Field("blushGlossGO", &M::blushGlossGO);
  b.Field("eyeLashAndLinerGOLeft", &M::eyeLashAndLinerGOLeft).Field("eyeLashAndLinerGORight", &M::eyeLashAndLinerGORight);
  b.Field("eyeShadowGOLeft", &M::eyeShadowGOLeft).Field("eyeShadowGORight", &M::eyeShadowGORight);
  b.Field("lipstickGO", &M::lipstickGO).Field("lipStickGlossGO", &M::lipStickGlossGO);
  b.Field("eyeBrowLeftGO", &M::eyeBrowLeftGO).Field("eyeBrowRightGO", &M::eyeBrowRightGO);
  b.Field("propertySelected", &M::propertySelected).Field("itemPropertiesScroll", &M::itemPropertiesScroll);

  b.Op("OpenEyeColorCategory", &M::OpenEyeColorCategory);
  b.Op("OpenEyebrowType1Category", &M::OpenEyebrowType1Category).Op("OpenEyebrowType2Category", &M::OpenEyebrowType2Category);
  b.Op("OpenEyebrowType3Category", &M::OpenEyebrowType3Category).Op("OpenEyebrowType4Category", &M::OpenEyebrowType4Category);
  b.Op("OpenEyeShadowsCategory", &M::OpenEyeShadowsCategory).Op("OpenLipstickCategory", &M::OpenLipstickCategory);
  b.Op("OpenMakeUpPropertiesScroll", &M::OpenMakeUpPropertiesScroll);
  b.Op("CloseMakeUpPropertiesScroll", &M::CloseMakeUpPropertiesScroll);
  b.Op("ClearItemPropertiesScroll", &M::ClearItemPropertiesScroll);
  b.Op("SetActiveBlushMeshCollider", &M::SetActiveBlushMeshCollider);
  b.Op("SetActiveBlushSparklesMeshCollider", &M::SetActiveBlushSparklesMeshCollider);
  b.Op("SetActiveEyeBrowLeftMeshCollider", &M::SetActiveEyeBrowLeftMeshCollider);
  b.Op("SetActiveEyeBrowRightMeshCollider", &M::SetActiveEyeBrowRightMeshCollider);
  b.Op("SetActiveEyeLinerLeftMeshCollider", &M::SetActiveEyeLinerLeftMeshCollider);
  b.Op("SetActiveEyeLinerRightMeshCollider", &M::SetActiveEyeLinerRightMeshCollider);
  b.Op("SetActiveEyeLashLeftMeshCollider", &M::SetActiveEyeLashLeftMeshCollider);
  b.Op("SetActiveEyeLashRightMeshCollider", &M::SetActiveEyeLashRightMeshCollider);
  b.Op("SetActiveLipstickMeshCollider", &M::SetActiveLipstickMeshCollider);
  b.Op("SetActiveLiptickGlossMeshCollider", &M::SetActiveLiptickGlossMeshCollider);
  b.Op("DisableAllPaintSurfaceColliders", &M::DisableAllPaintSurfaceColliders);
  b.Op("SetLipstickTextureForDraw", &M::SetLipstickTextureForDraw);
  b.Op("SetEyebrowTextureForDraw", &M::SetEyebrowTextureForDraw);
  b.Op("SetEyeShadowTextureForDraw", &M::SetEyeShadowTextureForDraw);
  b.Op("ChangeEyeColor", &M::ChangeEyeColor);
  b.Op("LoadNextLevel", &M::LoadNextLevel).Op("ReturnToMap", &M::ReturnToMap).Op("ReturnToHome", &M::ReturnToHome);

  const std::string canvas = "/Canvas/";
  b.Requires(canvas + std::string(kFigure)).Requires(canvas + std::string(kPropertiesScroll) + "/Viewport/Content");
  b.Requires("/Canvas/Transition");
}

// Every run of the app starts these statics afresh.
static const AppStatic::OnEveryRun kResetStatics(&MakeUpSalonGameManager::ResetStatics);

void MakeUpSalonGameManager::ResetStatics() {
  Instance.Reset();
  eyebrowsToDraw = nullptr;
  lipsticToDraw = nullptr;
  eyeShadowToDraw = nullptr;
}

// --- start-up ---

void MakeUpSalonGameManager::Awake() { Instance.Claim(*this); }

// The scene goes (a load, or the app quitting): a save still running finishes first.
void MakeUpSalonGameManager::OnDestroy() {
  MakeUpSave::Join();
  Instance.Release(*this);
}

void MakeUpSalonGameManager::Start() {
  canvas_ = Scene::Root("Canvas");
  figure_ = BrideFigure::InScene(kFigure);
  if (data) working_ = std::make_shared<MakeUpSalonData>(*data);
  else Log::Error("MakeUpSalonGameManager: no catalogue set on \"" + node().Path() + "\"; the lists stay empty");
  working_->LoadDataFromPrefs();
  data = working_;
  if (!working_->ChosenGirl())
    Log::Error("MakeUpSalonGameManager: the catalogue has no girl at position " +
               std::to_string(working_->selectedGirlIndex) + "; the face keeps the scene's pictures");
  StartSequence(InitializePaintSurfaces());
  LoadGirl();
  LoadGirlMakeUp();
}

void MakeUpSalonGameManager::Update() {
  if (GameBackKey::LeavePressed()) ReturnToMap();
}

Node* MakeUpSalonGameManager::Surface(SurfaceId id) const {
  auto child = [](const Ref<Node>& holder, std::string_view name) {
    return holder ? holder->FindOrNull(name) : nullptr;
  };
  switch (id) {
    case kBlush: return blushGO.get();
    case kBlushSparkles: return blushGlossGO.get();
    case kEyeLinerLeft: return child(eyeLashAndLinerGOLeft, "Eyeliner");
    case kEyeLashLeft: return child(eyeLashAndLinerGOLeft, "EyeLash");
    case kEyeLinerRight: return child(eyeLashAndLinerGORight, "Eyeliner");
    case kEyeLashRight: return child(eyeLashAndLinerGORight, "EyeLash");
    case kEyeShadowLeft: return eyeShadowGOLeft.get();
    case kEyeShadowRight: return eyeShadowGORight.get();
    case kLipstick: return lipstickGO.get();
    case kLipGloss: return lipStickGlossGO.get();
    case kEyeBrowLeft: return eyeBrowLeftGO.get();
    case kEyeBrowRight: return eyeBrowRightGO.get();
    case kSurfaceCount: break;
  }
  return nullptr;
}

RawImage* MakeUpSalonGameManager::SurfaceImage(SurfaceId id) const {
  Node* surface = Surface(id);
  return surface ? surface->GetComponent<RawImage>() : nullptr;
}

Sequence MakeUpSalonGameManager::InitializePaintSurfaces() {
  if (const MakeUpGirl* girl = working_->ChosenGirl()) ShowGirlPicturesOnSurfaces(*girl);
  // By the end of the frame the saved make-up has replaced these pictures where there is some.
  co_await EndOfFrame();
  HandSurfacesTheirPictures();
  DisableAllPaintSurfaceColliders();
}

void MakeUpSalonGameManager::ShowGirlPicturesOnSurfaces(const MakeUpGirl& girl) {
  const std::pair<SurfaceId, TexturePtr> pictures[] = {
      {kLipstick, girl.mouth},       {kEyeBrowLeft, girl.eyebrow}, {kEyeBrowRight, girl.eyebrow},
      {kEyeLashLeft, girl.eyeLash}, {kEyeLashRight, girl.eyeLash}};
  for (const auto& [id, picture] : pictures)
    if (RawImage* raw = SurfaceImage(id)) raw->SetTexture(picture);
}

void MakeUpSalonGameManager::HandSurfacesTheirPictures() {
  for (int id = 0; id < kSurfaceCount; ++id) {
    Node* surface = Surface(static_cast<SurfaceId>(id));
    PaintSurface* paint = surface ? surface->GetComponent<PaintSurface>() : nullptr;
    const RawImage* raw = surface ? surface->GetComponent<RawImage>() : nullptr;
    if (paint && raw) paint->SetTexture(raw->texture);
    else Log::Error("MakeUpSalonGameManager: painting surface " + std::to_string(id) + " is missing or incomplete");
  }
}

Node* MakeUpSalonGameManager::UnderLegs(std::string_view path) const {
  Node* legs = Scene::FindAnywhere("Legs");
  return legs ? legs->Find(path) : nullptr;
}

void MakeUpSalonGameManager::LoadGirl() {
  const MakeUpGirl* girl = working_->ChosenGirl();
  if (!girl) return;
  const std::pair<std::string_view, SpritePtr> sprites[] = {{"Body/Body1", girl->torso},
                                                              {"Body/Neck/Neck1", girl->neck},
                                                              {"Body/Neck/Head", girl->face},
                                                              {"Body/Neck/Head/Nose", girl->nose}};
  for (const auto& [path, sprite] : sprites)
    if (Node* node = UnderLegs(path))
      if (Image* image = node->GetComponent<Image>()) image->SetSprite(sprite);
  for (std::string_view path : {"Body/Neck/Head/EyeBrowLeft", "Body/Neck/Head/EyeBrowRight"})
    if (Node* node = UnderLegs(path))
      if (RawImage* raw = node->GetComponent<RawImage>()) raw->SetTexture(girl->eyebrow);
  if (figure_) figure_->SetEyeBalls(girl->eye);
}

void MakeUpSalonGameManager::LoadGirlMakeUp() {
  if (figure_) figure_->ShowSavedMakeUp();
}

// --- property row ---

void MakeUpSalonGameManager::ClearItemPropertiesScroll() {
  if (Node* content = itemPropertiesScroll.get())
    for (int i = content->childCount() - 1; i >= 0; --i) content->child(i)->Destroy();
}

template <class Entry, class Dress, class Click>
void MakeUpSalonGameManager::FillPropertyRow(const std::vector<Entry>& entries, Dress dress, Click click) {
  ClearItemPropertiesScroll();
  Node* content = itemPropertiesScroll.get();
  if (!content || !itemPropertyPrefab) {
    Log::Error("MakeUpSalonGameManager: the property row or its button template is not set");
    return;
  }
  for (const Entry& entry : entries) {
    Node* copy = Node::Instantiate(*itemPropertyPrefab->root(), content);
    Node* face = copy->child(0);
    Image* image = face ? face->GetComponent<Image>() : nullptr;
    Button* button = face ? face->GetComponent<Button>() : nullptr;
    if (!image || !button) {
      Log::Error("MakeUpSalonGameManager: the property button's child 0 needs an Image and a Button");
      continue;
    }
    dress(*image, entry);
    const Ref<MakeUpSalonGameManager> self = this;
    button->onClick.AddListener([self, entry, click] {
      if (MakeUpSalonGameManager* manager = self.get()) click(*manager, entry);
    });
  }
  Node* scroll = content->parent() ? content->parent()->parent() : nullptr;
  if (Animator* animator = scroll ? scroll->GetComponent<Animator>() : nullptr) animator->Play(std::string(kOpenState));
  content->SetAnchoredPosition({0, 0});
}

void MakeUpSalonGameManager::OpenEyeColorCategory() {
  FillPropertyRow(
      working_->eyes, [](Image& image, const SpritePtr& eye) { image.SetSprite(eye); },
      [](MakeUpSalonGameManager& m, const SpritePtr& eye) { m.ChangeEyeColor(eye); });
}

void MakeUpSalonGameManager::OpenEyebrowCategory(int type) {
  FillPropertyRow(
      *working_->EyebrowStyle(type), [](Image& image, const Eyebrow& brow) { image.SetColor(Opaque(brow.color)); },
      [](MakeUpSalonGameManager& m, const Eyebrow& brow) {
        eyebrowsToDraw = brow.texture;
        m.propertySelected = true;
      });
}
void MakeUpSalonGameManager::OpenEyebrowType1Category() { OpenEyebrowCategory(1); }
void MakeUpSalonGameManager::OpenEyebrowType2Category() { OpenEyebrowCategory(2); }
void MakeUpSalonGameManager::OpenEyebrowType3Category() { OpenEyebrowCategory(3); }
void MakeUpSalonGameManager::OpenEyebrowType4Category() { OpenEyebrowCategory(4); }

void MakeUpSalonGameManager::OpenEyeShadowsCategory() {
  FillPropertyRow(
      working_->eyeShadowColors, [](Image& image, const Color& c) { image.SetColor(Opaque(c)); },
      [](MakeUpSalonGameManager& m, const Color& c) {
        m.SetEyeShadowTextureForDraw(m.catalogue().eyeShadowTexture);
        m.SetEyeShadowTextureColor(c);
        m.propertySelected = true;
      });
}

void MakeUpSalonGameManager::OpenLipstickCategory() {
  FillPropertyRow(
      working_->lips, [](Image& image, const Lips& lips) { image.SetSprite(lips.colorSprite); },
      [](MakeUpSalonGameManager& m, const Lips& lips) {
        lipsticToDraw = lips.texture;
        m.propertySelected = true;
      });
}

Animator* MakeUpSalonGameManager::PropertiesScrollAnimator() const {
  Node* scroll = canvas_ ? canvas_->Find(kPropertiesScroll) : nullptr;
  return scroll ? scroll->GetComponent<Animator>() : nullptr;
}

void MakeUpSalonGameManager::OpenMakeUpPropertiesScroll() {
  Animator* animator = PropertiesScrollAnimator();
  if (!animator) return;
  animator->Play(std::string(kIdleState));
  if (!propertySelected) {
    animator->Play(std::string(kShowForAMomentState));
    return;
  }
  animator->Play(std::string(kIdleState));
  propertySelected = false;
}

void MakeUpSalonGameManager::CloseMakeUpPropertiesScroll() {
  if (Animator* animator = PropertiesScrollAnimator()) animator->Play(std::string(kIdleState));
}

// --- colliders ---

void MakeUpSalonGameManager::SetCollider(SurfaceId id, bool state) {
  Node* surface = Surface(id);
  if (MeshCollider* collider = surface ? surface->GetComponent<MeshCollider>() : nullptr) collider->SetEnabled(state);
}

void MakeUpSalonGameManager::SetActiveBlushMeshCollider(bool state) { SetCollider(kBlush, state); }
void MakeUpSalonGameManager::SetActiveBlushSparklesMeshCollider(bool state) { SetCollider(kBlushSparkles, state); }
void MakeUpSalonGameManager::SetActiveEyeBrowLeftMeshCollider(bool state) { SetCollider(kEyeBrowLeft, state); }
void MakeUpSalonGameManager::SetActiveEyeBrowRightMeshCollider(bool state) { SetCollider(kEyeBrowRight, state); }
void MakeUpSalonGameManager::SetActiveEyeLinerLeftMeshCollider(bool state) { SetCollider(kEyeLinerLeft, state); }
void MakeUpSalonGameManager::SetActiveEyeLinerRightMeshCollider(bool state) { SetCollider(kEyeLinerRight, state); }
void MakeUpSalonGameManager::SetActiveEyeLashLeftMeshCollider(bool state) { SetCollider(kEyeLashLeft, state); }
void MakeUpSalonGameManager::SetActiveEyeLashRightMeshCollider(bool state) { SetCollider(kEyeLashRight, state); }
void MakeUpSalonGameManager::SetActiveLipstickMeshCollider(bool state) { SetCollider(kLipstick, state); }
void MakeUpSalonGameManager::SetActiveLiptickGlossMeshCollider(bool state) { SetCollider(kLipGloss, state); }

void MakeUpSalonGameManager::DisableAllPaintSurfaceColliders() {
  SetActiveBlushMeshCollider(false);
  SetActiveBlushSparklesMeshCollider(false);
  SetActiveEyeBrowLeftMeshCollider(false);
  SetActiveEyeBrowRightMeshCollider(false);
  SetActiveEyeLashLeftMeshCollider(false);
  SetActiveEyeLashRightMeshCollider(false);
  SetActiveEyeLinerLeftMeshCollider(false);
  SetActiveEyeLinerRightMeshCollider(false);
  SetActiveLipstickMeshCollider(false);
  SetActiveLiptickGlossMeshCollider(false);
}

// --- choices ---

void MakeUpSalonGameManager::SetLipstickTextureForDraw(TexturePtr tex) { lipsticToDraw = std::move(tex); }
void MakeUpSalonGameManager::SetEyebrowTextureForDraw(TexturePtr tex) { eyebrowsToDraw = std::move(tex); }
void MakeUpSalonGameManager::SetEyeShadowTextureForDraw(TexturePtr tex) { eyeShadowToDraw = std::move(tex); }

void MakeUpSalonGameManager::SetEyeShadowTextureColor(Color c) {
  if (!eyeShadowToDraw) {
    Log::Error("MakeUpSalonGameManager: no eye-shadow pattern to tint");
    return;
  }
  const auto channel = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255 + 0.5f); };
  const Rgba8 tint{channel(c.r), channel(c.g), channel(c.b), 255};
  std::vector<Rgba8> pixels(eyeShadowToDraw->pixels().begin(), eyeShadowToDraw->pixels().end());
  for (Rgba8& pixel : pixels) {
    const std::uint8_t alpha = channel(pixel.a / 255.0f * Clamp01(c.a));
    pixel = {tint.r, tint.g, tint.b, alpha};
  }
  auto tinted = std::make_shared<Texture>(eyeShadowToDraw->width(), eyeShadowToDraw->height(), std::move(pixels));
  tinted->SetName("EyeShadowTinted");
  eyeShadowToDraw = std::move(tinted);
}

void MakeUpSalonGameManager::ChangeEyeColor(SpritePtr s) {
  if (figure_) figure_->SetEyeBalls(s);
}

// --- saving and leaving ---

void MakeUpSalonGameManager::SaveMakeUpTextures() {
  if (figure_) MakeUpSave::Start(*figure_);
}

void MakeUpSalonGameManager::DeleteMakeUpTextures() { WeddingResets::MakeUpSalonHome(); }

void MakeUpSalonGameManager::Leave(std::string sceneName) {
  leaving_ = true;
  StartSequence(SceneTransition::Leave(std::move(sceneName), LeaveRule::kMakeUpSalon));
}

// A second tap while the transition plays would save and leave again; one leave is enough.
void MakeUpSalonGameManager::LoadNextLevel() {
  if (leaving_) return;
  SaveMakeUpTextures();
  Leave(std::string(kNextScene));
}

void MakeUpSalonGameManager::ReturnToMap() {
  if (leaving_) return;
  SaveMakeUpTextures();
  Leave("MapScene");
}

void MakeUpSalonGameManager::ReturnToHome() {
  if (leaving_) return;
  DeleteMakeUpTextures();
  Leave("HomeScene");
}

}  // namespace wd
