/*
 * Takes a photo of the ceremony and passes it to the album. TakePhoto composes the picture first,
 * and only if that succeeds plays the shutter, starts the flash and hands the texture to
 * AlbumSave. The flashing_ flag is shared with the running flash and turns away taps until it has
 * faded.
 */
#include "ceremony/WeddingPhoto.h"

#include <ctime>

#include "ceremony/AlbumSave.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/ScenePicture.h"
#include "platform/scene/TypeInfo.h"
#include "shell/SoundManager.h"

namespace wd {

void WeddingPhoto::Bind(ClassBinder<WeddingPhoto>& b) {
  b.Field("leaveOut", &WeddingPhoto::leaveOut).Field("ribbon", &WeddingPhoto::ribbon).Field("date", &WeddingPhoto::date);
  b.Field("flash", &WeddingPhoto::flash).Field("shutter", &WeddingPhoto::shutter);
  b.Op("TakePhoto", &WeddingPhoto::TakePhoto);
}

std::string WeddingPhoto::Today() {
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  // The calendar fields are offsets: tm_mon counts from 0 and tm_year from 1900, so day 2, month 0
  // and year 127 give "2 January 2027".
  const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  return std::to_string(local.tm_mday) + " " + kMonths[local.tm_mon] + " " + std::to_string(1900 + local.tm_year);
}

void WeddingPhoto::TakePhoto() {
  if (flashing_) return;
  TexturePtr picture = Compose();
  if (!picture) {
    Log::Error("WeddingPhoto: no picture was taken");
    return;
  }
  if (AudioSource* sound = shutter.get(); sound && SoundManager::soundOn == 1) sound->Play();
  // The flash starts after Compose, otherwise its white picture could end up in the photo.
  StartSequence(Flash());
  AlbumSave::Start(std::move(picture));
}

TexturePtr WeddingPhoto::Compose() {
  std::vector<const Node*> hidden;
  for (const Ref<Node>& node : leaveOut)
    if (const Node* part = node.get()) hidden.push_back(part);
  Node* shownRibbon = ribbon.get();
  // The date is written before the picture is taken, so a photo after midnight carries the new
  // day.
  if (Text* label = date.get()) label->SetText(Today());
  if (shownRibbon) shownRibbon->SetActive(true);
  // Climbs to the topmost node, so the picture covers the whole scene and not just this
  // component's branch.
  Node* root = &node();
  while (root->parent()) root = root->parent();
  TexturePtr picture = ScenePicture::Take(*root, hidden);
  // The ribbon is hidden again before the result is looked at, so a failed picture does not leave
  // it on the screen.
  if (shownRibbon) shownRibbon->SetActive(false);
  return picture;
}

Sequence WeddingPhoto::Flash() {
  Image* white = flash.get();
  if (!white) co_return;
  flashing_ = true;
  white->node().SetActive(true);
  // Alpha follows elapsed time, not frames: 1 at the start, 0.5 after 0.2 of the 0.4 seconds. The
  // loop ends without drawing alpha 0, so the node is switched off below.
  for (double start = Time::time(), t = 0; t < kFlashSeconds; t = Time::time() - start) {
    white->SetAlpha(1.0f - static_cast<float>(t / kFlashSeconds));
    co_await NextFrame();
  }
  white->node().SetActive(false);
  flashing_ = false;
}

}  // namespace wd
