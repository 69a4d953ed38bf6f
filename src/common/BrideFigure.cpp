#include "common/BrideFigure.h"

#include <string>

#include "common/BrideGirl.h"
#include "platform/render/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/RawImage.h"
#include "platform/core/Scene.h"
#include "shell/MakeUpFiles.h"

namespace wd {

const std::array<BrideFigure::SavedPicture, 6> BrideFigure::kSavedEyes = {{
    {"AnimationHolder/Legs/Body/Neck/Head/EyesHolder/EyeHolderLeft/EyeShadow", MakeUpFiles::kEyeShadowLeft},
    {"AnimationHolder/Legs/Body/Neck/Head/EyesHolder/EyeHolderRight/EyeShadow", MakeUpFiles::kEyeShadowRight},
    {"AnimationHolder/Legs/Body/Neck/Head/EyesHolder/EyeHolderRight/EyeLashesAndLiner/EyeLash",
     MakeUpFiles::kEyeLashRight},
    {"AnimationHolder/Legs/Body/Neck/Head/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeLashesAndLiner/EyeLash",
     MakeUpFiles::kEyeLashLeft},
    {"AnimationHolder/Legs/Body/Neck/Head/EyesHolder/EyeHolderLeft/EyeOpenLeft/EyeLashesAndLiner/Eyeliner",
     MakeUpFiles::kEyeLinerLeft},
    {"AnimationHolder/Legs/Body/Neck/Head/EyesHolder/EyeHolderRight/EyeLashesAndLiner/Eyeliner",
     MakeUpFiles::kEyeLinerRight},
}};

const std::array<BrideFigure::SavedPicture, 2> BrideFigure::kSavedBlush = {{
    {"AnimationHolder/Legs/Body/Neck/Head/BlushHolder/Blush", MakeUpFiles::kBlush},
    {"AnimationHolder/Legs/Body/Neck/Head/BlushHolder/BlushSparkles", MakeUpFiles::kBlushSparkles},
}};

Node* BrideFigure::InScene() {
  Node* canvas = Scene::Root("Canvas");
  if (!canvas) {
    Log::Error("BrideFigure: no \"Canvas\" in \"" + Scene::name() + "\"");
    return nullptr;
  }
  return canvas->Find(kPath);
}

Image* BrideFigure::ImageAt(std::string_view path) const {
  Node* node = figure_.Find(path);
  Image* image = node ? node->GetComponent<Image>() : nullptr;
  if (node && !image) Log::Error("BrideFigure: \"" + node->Path() + "\" has no Image");
  return image;
}

RawImage* BrideFigure::RawImageAt(std::string_view path) const {
  Node* node = figure_.Find(path);
  RawImage* raw = node ? node->GetComponent<RawImage>() : nullptr;
  if (node && !raw) Log::Error("BrideFigure: \"" + node->Path() + "\" has no RawImage");
  return raw;
}

void BrideFigure::ShowSkin(const BrideGirl& girl) {
  if (Image* legs = ImageAt(kLegs)) legs->SetSprite(girl.legs);
  if (Image* body = ImageAt(kBody)) body->SetSprite(girl.torso);
  if (Image* neck = ImageAt(kNeck)) neck->SetSprite(girl.neck);
  if (Image* head = ImageAt(kHead)) head->SetSprite(girl.face);
}

void BrideFigure::ShowLipstick(const BrideGirl& girl) {
  if (RawImage* lips = RawImageAt(kLipStick); lips && !MakeUpFiles::ReadInto(*lips, MakeUpFiles::kLipStick))
    lips->SetTexture(girl.mouth);
}

void BrideFigure::ShowEyeBrows(const BrideGirl& girl) {
  if (RawImage* left = RawImageAt(kEyeBrowLeft); left && !MakeUpFiles::ReadInto(*left, MakeUpFiles::kEyeBrowLeft))
    left->SetTexture(girl.eyebrow);
  if (RawImage* right = RawImageAt(kEyeBrowRight); right && !MakeUpFiles::ReadInto(*right, MakeUpFiles::kEyeBrowRight))
    right->SetTexture(girl.eyebrow);
}

void BrideFigure::ShowEyeOutlines(const BrideGirl& girl) {
  if (Image* left = ImageAt(kEyeOutlineLeft)) left->SetSprite(girl.eye);
  if (Image* right = ImageAt(kEyeOutlineRight)) right->SetSprite(girl.eye);
}

void BrideFigure::ShowSavedEyes() {
  for (const SavedPicture& picture : kSavedEyes) ShowSaved(picture);
  ShowSavedEyeBall();
}

void BrideFigure::ShowSavedBlush() {
  for (const SavedPicture& picture : kSavedBlush) ShowSaved(picture);
}

void BrideFigure::ShowSaved(const SavedPicture& picture) {
  if (RawImage* raw = RawImageAt(picture.node)) MakeUpFiles::ReadInto(*raw, picture.file);
}

void BrideFigure::ShowSavedEyeBall() {
  const SpritePtr eyeBall = MakeUpFiles::ReadEyeBall();
  if (!eyeBall) return;
  for (std::string_view path : {kEyeBallLeft, kEyeBallRight}) {
    if (Image* image = ImageAt(path)) {
      image->SetSprite(eyeBall);
      image->SetColor(Color::White());
    }
  }
}

}  // namespace wd
