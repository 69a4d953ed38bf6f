#pragma once
#include <string_view>
#include <vector>

#include "menus/PopUpDialog.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/RawImage.h"

namespace wd {

template <class C>
class ClassBinder;
class Node;

// The wedding album of the home screen, on "Canvas" of "HomeScene" (Album holds
// the files). Every reading, check and deletion of the album's files runs in one
// background job, one at a time, so that no frame waits for the files: the album
// is listed as the scene starts, and `openButton` is shown once it holds a picture.
// It opens `popUp`, whose grid `content` gets the thumbnails newest first, `columns`
// to a row (rows copied from the template `row`, entries from `entry`, a button
// with a raw image "Thumb"), once they are read, a frame or a few after the pop-up
// opens. Tapping one shows the picture large in `view` (`picture`): its thumbnail
// scaled up at once, the picture itself once it is read (the next frame, or a few
// later in a window). The view has three buttons: CloseView goes back to the grid,
// DeleteShown asks the shared dialog "Delete this picture?" and deletes it on Yes,
// ShareShown shares it through the parental gate (PictureShare) and says where it
// went in the message pop-up. A picture that turns out broken when it is opened is
// cleaned away and its entry goes; when the last picture goes, the pop-up closes
// and the button hides.
class AlbumPopUp : public Component {
 public:
  static constexpr std::string_view kDeleteTitle = "Delete?";
  static constexpr std::string_view kDeleteText = "Delete this picture?";

  Ref<Node> openButton;
  Ref<Node> popUp;
  Ref<Node> content;
  Ref<Node> row;
  Ref<Node> entry;
  Ref<Node> view;
  Ref<RawImage> picture;
  int columns = 3;

  static void Bind(ClassBinder<AlbumPopUp>& b);

  // The album button.
  void Open();
  // The large view's buttons.
  void CloseView();
  void DeleteShown();
  void ShareShown();
  // The back key while the album is open steps back: from a picture shown large to
  // the grid, from the grid out of the album. False, doing nothing, when it is closed.
  bool TakeBackKey();

  // The picture shown large; 0 when the grid shows.
  int shown() const { return shown_; }

  void Start() override;

 private:
  struct Entry {
    int number = 0;
    TexturePtr thumb;
  };

  // The album listed in the background; the button shows when it holds a picture.
  void Listed(std::vector<int> numbers);
  // The thumbnails of the listed pictures read in the background, in order.
  void ThumbsRead(std::vector<Entry> entries);
  // Lays the entries out in the grid; false when there is none (or no grid).
  bool LayOut();
  void Show(int number, TexturePtr thumb);
  // The picture `number` read in the background; null when it turned out broken.
  void ShowRead(int number, TexturePtr large);
  // Waits for the album's file work, so that the files are used by one thread at a time.
  void FinishFileWork();
  void Delete(int number);
  // A picture that went (deleted, or found broken): its entry goes, and the grid is
  // laid out again, or hidden with none left.
  void Forget(int number);
  // No entry to show: the album closes and its button hides.
  void HideAlbum();

  PopUpDialog dialog_;
  int shown_ = 0;
  // The pictures that can be shown, newest first, as listed; and the grid's entries.
  std::vector<int> numbers_;
  std::vector<Entry> entries_;
};

}  // namespace wd
