#pragma once

namespace wd {

class BrideFigure;

// Saving the make-up salon's painted face as the thirteen make-up files without
// stalling the frames of the leave: Start copies the pictures on the main thread
// (so painting cannot change them under the encoder), then a background task encodes
// and writes them as one set (MakeUpFiles::WriteSet: all or nothing) while the
// transition plays (a BackgroundJob). Before the components of the next scene
// start, the save is joined and its log lines are written in file order, so the
// next scene reads the new files and the log reads as if the save had run at once.
class MakeUpSave {
 public:
  // Starts saving every make-up file from its part of the salon's `figure` (joining
  // an earlier save first). A part without a picture is logged at once; its saved
  // picture stays in the new set.
  static void Start(const BrideFigure& figure);
  // Waits for the running save, if any, then writes its log lines.
  static void Join();
  static bool Running();
};

}  // namespace wd
