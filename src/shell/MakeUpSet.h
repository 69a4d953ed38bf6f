#pragma once
#include <string>
#include <string_view>

namespace wd {

// The generations of the make-up files, so that the thirteen pictures are
// committed as one set: a power cut in the middle of a save leaves the face with
// the whole earlier make-up or the whole new one, never half of each.
//
// A save writes its pictures under the names of a new generation
// ("/Blush.4.png"), and only once every one of them is on disk does it commit the
// small manifest "/MakeUp.set" naming that generation and the one it replaces
// ("4 3"). Readers read the manifest first and show the newest of the two whose
// thirteen files are all there. Generation 0 is the plain naming of earlier
// versions ("/Blush.png"): with no manifest it is read file by file, as it was
// written, so that a stored player keeps their make-up.
class MakeUpSet {
 public:
  static constexpr std::string_view kManifest = "/MakeUp.set";

  // What the manifest names; {0, -1} when there is none.
  int current = 0;
  int previous = -1;

  // The set as committed last. A damaged manifest is logged and read as none.
  static MakeUpSet Committed();
  // Commits `generation` (whose files are all written) over `replaced`.
  static bool Commit(int generation, int replaced);
  // The data-folder name of the make-up file `name` (one of MakeUpFiles::kAll) in `generation`.
  static std::string FileOf(std::string_view name, int generation);
  // Whether every make-up file of `generation` is there.
  static bool Complete(int generation);

  // The generation readers show: the current one when it is complete (or is the
  // plain naming), else the previous one when that is complete, else the current one.
  int Readable() const;
  // The generation the next save writes: one past every generation named here.
  int Next() const;
};

}  // namespace wd
