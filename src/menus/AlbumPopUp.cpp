#include "menus/AlbumPopUp.h"

#include <memory>
#include <string>

#include "menus/SceneMenuManager.h"
#include "platform/core/BackgroundJob.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/net/PictureShare.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/Button.h"
#include "shell/Album.h"

namespace wd {
namespace {

// Reads and decodes the picture shown large, off the main thread: a whole canvas of
// pixels takes longer than a frame.
BackgroundJob& PictureReading() {
  static BackgroundJob job;
  return job;
}

}  // namespace

void AlbumPopUp::Bind(ClassBinder<AlbumPopUp>& b) {
  b.Field("openButton", &AlbumPopUp::openButton).Field("popUp", &AlbumPopUp::popUp);
  b.Field("content", &AlbumPopUp::content).Field("row", &AlbumPopUp::row).Field("entry", &AlbumPopUp::entry);
  b.Field("view", &AlbumPopUp::view).Field("picture", &AlbumPopUp::picture).Field("columns", &AlbumPopUp::columns);
  b.Op("Open", &AlbumPopUp::Open).Op("CloseView", &AlbumPopUp::CloseView);
  b.Op("DeleteShown", &AlbumPopUp::DeleteShown).Op("ShareShown", &AlbumPopUp::ShareShown);
  b.Requires("/Canvas/" + std::string(PopUpDialog::kDialog));
}

void AlbumPopUp::Start() {
  dialog_.Find();
  if (Node* button = openButton.get()) button->SetActive(Album::HasPictures());
}

void AlbumPopUp::Open() {
  if (!Fill()) {
    Refresh();
    return;
  }
  if (Node* large = view.get()) large->SetActive(false);
  shown_ = 0;
  if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ShowPopUpMenu(popUp.get());
}

bool AlbumPopUp::Fill() {
  FinishReading();
  Node* grid = content.get();
  Node* rowTemplate = row.get();
  Node* entryTemplate = entry.get();
  if (!grid || !rowTemplate || !entryTemplate) {
    Log::Error("AlbumPopUp: the album's grid, row or entry is not set");
    return false;
  }
  while (grid->childCount() > 0) grid->child(0)->Destroy();
  Node* line = nullptr;
  int placed = 0;
  for (int number : Album::Pictures()) {
    TexturePtr thumb = Album::ReadThumb(number);
    if (!thumb) continue;
    if (placed % std::max(columns, 1) == 0) {
      line = Node::Instantiate(*rowTemplate, grid);
      line->SetName("Row" + std::to_string(placed / std::max(columns, 1)));
      line->SetActive(true);
    }
    Node* item = Node::Instantiate(*entryTemplate, line);
    item->SetName(Album::NumberText(number));
    item->SetActive(true);
    if (auto* button = item->GetComponent<Button>())
      button->onClick.AddListener([this, number, thumb] { Show(number, thumb); });
    if (Node* image = item->FindOrNull("Thumb"))
      if (auto* raw = image->GetComponent<RawImage>()) raw->SetTexture(std::move(thumb));
    ++placed;
  }
  return placed > 0;
}

void AlbumPopUp::Show(int number, TexturePtr thumb) {
  shown_ = number;
  if (RawImage* image = picture.get()) image->SetTexture(std::move(thumb));
  if (Node* node = view.get()) node->SetActive(true);
  auto read = std::make_shared<TexturePtr>();
  const Ref<AlbumPopUp> self = this;
  PictureReading().Start([read, number] { *read = Album::ReadPicture(number); },
                         [self, read, number] {
                           if (self) self->ShowRead(number, std::move(*read));
                         });
}

void AlbumPopUp::ShowRead(int number, TexturePtr large) {
  if (shown_ != number) return;  // closed, or another picture opened meanwhile
  if (!large) {
    CloseView();
    Refresh();
    return;
  }
  if (RawImage* image = picture.get()) image->SetTexture(std::move(large));
}

void AlbumPopUp::FinishReading() { PictureReading().Join(); }

void AlbumPopUp::CloseView() {
  if (Node* node = view.get()) node->SetActive(false);
  if (RawImage* image = picture.get()) image->SetTexture(nullptr);
  shown_ = 0;
}

bool AlbumPopUp::TakeBackKey() {
  Node* album = popUp.get();
  if (!album || !album->activeInHierarchy()) return false;
  if (Node* large = view.get(); large && large->activeSelf()) CloseView();
  else if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ClosePopUpMenu(album);
  return true;
}

void AlbumPopUp::DeleteShown() {
  if (!shown_) return;
  dialog_.Ask(kDeleteTitle, kDeleteText, [this, number = shown_] { Delete(number); });
}

void AlbumPopUp::Delete(int number) {
  FinishReading();
  if (Album::Remove(number)) Log::Info("Album: " + Album::PictureName(number) + " deleted");
  CloseView();
  Refresh();
}

void AlbumPopUp::Refresh() {
  if (Fill()) return;
  CloseView();
  if (Node* button = openButton.get()) button->SetActive(false);
  if (Node* album = popUp.get(); album && album->activeSelf())
    if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ClosePopUpMenu(album);
}

void AlbumPopUp::ShareShown() {
  FinishReading();
  if (!shown_) return;
  auto bytes = Album::PictureFile(shown_);
  if (!bytes) {
    Refresh();
    return;
  }
  const std::string fileName = "Wedding Day " + Album::NumberText(shown_) + ".png";
  const Ref<AlbumPopUp> self = this;
  PictureShare::Share(std::move(*bytes), fileName, [self](const PictureShare::Outcome& outcome) {
    SceneMenuManager* menus = self ? SceneMenuManager::OnCanvas() : nullptr;
    if (!menus || outcome.kind == PictureShare::Outcome::Kind::Refused) return;
    const bool shared = outcome.kind == PictureShare::Outcome::Kind::Shared;
    menus->ShowPopUpMessageTitleText(shared ? "Shared!" : "Oops!");
    const std::string text = !shared                ? "The picture could not be shared."
                             : outcome.where.empty() ? "The picture is shared."
                                                     : "The picture is in " + outcome.where;
    menus->ShowPopUpMessageCustomMessageText(text);
  });
}

}  // namespace wd
