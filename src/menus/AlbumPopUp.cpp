/*
 * Runs the album: file work goes to one background job, and its results come back to the main
 * thread, where the grid, the large view and the button change. numbers_ lists the pictures that
 * can be shown, entries_ pairs them with thumbnails, and shown_ names the one shown large. Start
 * fills the list, Open reads the thumbnails and Show reads one picture. Steps that depend on
 * earlier results call FinishFileWork first. A picture that is deleted or cannot be read leaves
 * through Forget, which rebuilds the grid.
 */
#include "menus/AlbumPopUp.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "menus/SceneMenuManager.h"
#include "platform/core/BackgroundJob.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/net/PictureShare.h"
#include "platform/scene/TypeInfo.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "shell/Album.h"

namespace wd {
namespace {

// The album's file work: listing and checking the files, reading thumbnails and the
// picture shown large, deleting. A whole album of pictures takes longer than a frame.
BackgroundJob& FileWork() {
  // One job for all instances, so the file work of successive albums still goes through the same
  // queue.
  static BackgroundJob job;
  return job;
}

// Runs `work` in the background (after the file work before it) and hands its
// result to `done` on the main thread.
template <class Result>
void InBackground(std::function<Result()> work, std::function<void(Result)> done) {
  // Both closures share this holder: the work fills it and `done` moves the value out. Result
  // therefore needs a default constructor.
  auto result = std::make_shared<Result>();
  FileWork().Start([result, work = std::move(work)] { *result = work(); },
                   [result, done = std::move(done)] { done(std::move(*result)); });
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
  // The list may arrive after this component is gone, so the callback holds a Ref and tests it
  // before use.
  const Ref<AlbumPopUp> self = this;
  InBackground<std::vector<int>>([] { return Album::Pictures(); },
                                 [self](std::vector<int> numbers) {
                                   if (self) self->Listed(std::move(numbers));
                                 });
}

void AlbumPopUp::Listed(std::vector<int> numbers) {
  numbers_ = std::move(numbers);
  if (Node* button = openButton.get()) button->SetActive(!numbers_.empty());
}

void AlbumPopUp::Open() {
  // A listing or deletion still under way lands before numbers_ is tested and copied.
  FinishFileWork();
  if (numbers_.empty()) return;
  // The album opens on the grid even if it was left with a picture shown large.
  if (Node* large = view.get()) large->SetActive(false);
  shown_ = 0;
  if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ShowPopUpMenu(popUp.get());
  const Ref<AlbumPopUp> self = this;
  // The job works on its own copy of numbers_, since the main thread may change the member
  // meanwhile.
  InBackground<std::vector<Entry>>(
      [numbers = numbers_] {
        std::vector<Entry> read;
        for (int number : numbers)
          if (TexturePtr thumb = Album::ReadThumb(number)) read.push_back({number, std::move(thumb)});
        return read;
      },
      [self](std::vector<Entry> entries) {
        if (self) self->ThumbsRead(std::move(entries));
      });
}

void AlbumPopUp::ThumbsRead(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  // Rebuilt from what could be read, so both lists match: 7, 5, 2 with no thumbnail for 5 becomes
  // 7, 2.
  numbers_.clear();
  for (const Entry& entry : entries_) numbers_.push_back(entry.number);
  if (!LayOut()) HideAlbum();
}

// Empties the grid and rebuilds it from entries_. The row and entry templates must sit outside
// `content`, because its children are destroyed before the copies are made.
bool AlbumPopUp::LayOut() {
  Node* grid = content.get();
  Node* rowTemplate = row.get();
  Node* entryTemplate = entry.get();
  if (!grid || !rowTemplate || !entryTemplate) {
    Log::Error("AlbumPopUp: the album's grid, row or entry is not set");
    return false;
  }
  while (grid->childCount() > 0) grid->child(0)->Destroy();
  // A column count of 0 or less becomes 1, which keeps the division and remainder below valid.
  const int perRow = std::max(columns, 1);
  Node* line = nullptr;
  int placed = 0;
  for (const Entry& shownEntry : entries_) {
    const int number = shownEntry.number;
    const TexturePtr& thumb = shownEntry.thumb;
    // A row starts at each multiple of perRow: seven entries in three columns open Row0, Row1 and
    // Row2 at placed 0, 3 and 6, the last holding one picture.
    if (placed % perRow == 0) {
      line = Node::Instantiate(*rowTemplate, grid);
      line->SetName("Row" + std::to_string(placed / perRow));
      line->SetActive(true);
    }
    Node* item = Node::Instantiate(*entryTemplate, line);
    item->SetName(Album::NumberText(number));
    item->SetActive(true);
    // The listener keeps its own number and thumbnail, so a tap does not depend on entries_, which
    // may have changed since.
    if (auto* button = item->GetComponent<Button>())
      button->onClick.AddListener([this, number, thumb] { Show(number, thumb); });
    if (Node* image = item->FindOrNull("Thumb"))
      if (auto* raw = image->GetComponent<RawImage>()) raw->SetTexture(thumb);
    ++placed;
  }
  return placed > 0;
}

void AlbumPopUp::Show(int number, TexturePtr thumb) {
  // What the work before found lands first: the picture may have gone meanwhile.
  FinishFileWork();
  if (std::find(numbers_.begin(), numbers_.end(), number) == numbers_.end()) return;
  shown_ = number;
  if (RawImage* image = picture.get()) image->SetTexture(std::move(thumb));
  if (Node* node = view.get()) node->SetActive(true);
  const Ref<AlbumPopUp> self = this;
  InBackground<TexturePtr>([number] { return Album::ReadPicture(number); },
                           [self, number](TexturePtr large) {
                             if (self) self->ShowRead(number, std::move(large));
                           });
}

void AlbumPopUp::ShowRead(int number, TexturePtr large) {
  if (shown_ != number) return;  // closed, or another picture opened meanwhile
  if (!large) {
    Forget(number);  // the reading cleaned its files away
    return;
  }
  if (RawImage* image = picture.get()) image->SetTexture(std::move(large));
}

void AlbumPopUp::FinishFileWork() { FileWork().Join(); }

void AlbumPopUp::CloseView() {
  if (Node* node = view.get()) node->SetActive(false);
  if (RawImage* image = picture.get()) image->SetTexture(nullptr);
  // Zero also makes ShowRead drop a picture that is still being read.
  shown_ = 0;
}

bool AlbumPopUp::TakeBackKey() {
  Node* album = popUp.get();
  if (!album || !album->activeInHierarchy()) return false;
  if (Node* large = view.get(); large && large->activeSelf()) CloseView();
  else if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ClosePopUpMenu(album);
  // The key counts as used whenever the album is open, even if no menu manager was found to close
  // it.
  return true;
}

void AlbumPopUp::DeleteShown() {
  if (!shown_) return;
  // The number is copied when the question is asked, so Yes deletes that picture whatever shown_
  // holds by then.
  dialog_.Ask(kDeleteTitle, kDeleteText, [this, number = shown_] { Delete(number); });
}

void AlbumPopUp::Delete(int number) {
  FinishFileWork();
  const Ref<AlbumPopUp> self = this;
  InBackground<bool>(
      [number] {
        if (Album::Remove(number)) Log::Info("Album: " + Album::PictureName(number) + " deleted");
        // Success is judged by the file being gone, not by the result of Remove: a picture that
        // was already missing leaves the grid too, while one that could not be deleted stays.
        return !DataFolder::Exists(Album::PictureName(number));
      },
      [self, number](bool gone) {
        if (!self) return;
        self->CloseView();
        if (gone) self->Forget(number);
      });
}

void AlbumPopUp::Forget(int number) {
  std::erase(numbers_, number);
  std::erase_if(entries_, [number](const Entry& entry) { return entry.number == number; });
  // Another picture that is shown large stays open while the grid behind it is rebuilt.
  if (shown_ == number) CloseView();
  if (!LayOut()) HideAlbum();
}

void AlbumPopUp::HideAlbum() {
  CloseView();
  if (Node* button = openButton.get()) button->SetActive(false);
  // A result may arrive after the player has closed the album; then only the button is left to
  // hide.
  if (Node* album = popUp.get(); album && album->activeSelf())
    if (SceneMenuManager* menus = SceneMenuManager::OnCanvas()) menus->ClosePopUpMenu(album);
}

void AlbumPopUp::ShareShown() {
  // Has to come before the test of shown_, because a pending read may find the picture broken and
  // reset it to 0.
  FinishFileWork();
  if (!shown_) return;
  auto bytes = Album::PictureFile(shown_);
  if (!bytes) {
    // shown_ is passed by value, so CloseView can clear it inside Forget without changing which
    // picture is removed.
    Forget(shown_);
    return;
  }
  const std::string fileName = "Wedding Day " + Album::NumberText(shown_) + ".png";
  const Ref<AlbumPopUp> self = this;
  PictureShare::Share(std::move(*bytes), fileName, [self](const PictureShare::Outcome& outcome) {
    SceneMenuManager* menus = self ? SceneMenuManager::OnCanvas() : nullptr;
    // A refusal ends without any message; success and failure are both reported below.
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
