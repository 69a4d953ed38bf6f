#pragma once
#include <string_view>

#include "menus/PopUpDialog.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/RawImage.h"

namespace wd {

template <class C>
class ClassBinder;
class Node;

// The wedding album of the home screen, on "Canvas" of "HomeScene" (Album holds
// the files). `openButton` is shown only while the album holds a picture and opens
// `popUp`, whose grid `content` gets the thumbnails newest first, `columns` to a row
// (rows copied from the template `row`, entries from `entry`, a button with a raw
// image "Thumb"). Tapping one shows the picture large in `view` (`picture`): its
// thumbnail scaled up at once, the picture itself once a background job has read
// it (the next frame, or a few later in a window). The view has three buttons: CloseView goes back to the grid, DeleteShown asks the shared
// dialog "Delete this picture?" and deletes it on Yes, ShareShown shares it
// through the parental gate (PictureShare) and says where it went in the message
// pop-up. A picture that turns out broken when it is opened is cleaned away and
// its entry goes; when the last picture goes, the pop-up closes and the button hides.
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
  // Fills the grid; false when the album holds no picture that can be shown.
  bool Fill();
  void Show(int number, TexturePtr thumb);
  // The picture `number` read in the background; null when it turned out broken.
  void ShowRead(int number, TexturePtr large);
  // Waits for a picture being read, so that the album's files are used by one
  // thread at a time.
  void FinishReading();
  void Delete(int number);
  // After a picture went: the grid again, or, with none left, nothing at all.
  void Refresh();

  PopUpDialog dialog_;
  int shown_ = 0;
};

}  // namespace wd
