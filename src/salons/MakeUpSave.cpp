/*
 * Writes the painted pictures to files on a worker thread. Start gathers them on the main thread,
 * hands them to Encode and registers a listener, so that the next scene load joins the worker.
 * Join ends the run, takes the listener off and writes the held log lines. All state sits in one
 * RunningSave, and Start joins first, so two saves do not overlap.
 */
#include "salons/MakeUpSave.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/AppStatic.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace wd {
namespace {

std::array<MakeUpFiles::File, 13> InSalonOrder() {
  std::array<MakeUpFiles::File, 13> files{};
  // Each name in kDeleteOrder must also be in kFiles, because the search result is dereferenced
  // without a test.
  for (std::size_t i = 0; i < files.size(); ++i)
    files[i] = *std::find_if(MakeUpFiles::kFiles.begin(), MakeUpFiles::kFiles.end(),
                             [i](const MakeUpFiles::File& f) { return f.name == MakeUpFiles::kDeleteOrder[i]; });
  return files;
}

struct Picture {
  std::string_view name;
  TexturePtr copy;
};

// The running save. Its thread touches only the copies and its own lines; the main
// thread reads them after joining.
struct RunningSave {
  std::thread worker;
  std::vector<Log::Line> lines;
  std::uint64_t loadedListener = 0;

  // Destroying a std::thread that is still joinable terminates the program.
  ~RunningSave() {
    if (worker.joinable()) worker.join();
  }
};

RunningSave& Current() {
  static RunningSave save;
  return save;
}

void Encode(std::vector<Picture> pictures, std::vector<Log::Line>* lines) {
  Log::HoldLinesOfThisThread(lines);
  for (const Picture& picture : pictures) MakeUpFiles::Write(picture.name, *picture.copy);
  Log::HoldLinesOfThisThread(nullptr);
}

}  // namespace

const std::array<MakeUpFiles::File, 13>& MakeUpSave::Files() {
  static const std::array<MakeUpFiles::File, 13> files = InSalonOrder();
  return files;
}

void MakeUpSave::Start(const Node& canvas) {
  // A new run of the app has a new world: the old listener went with the old one.
  static const bool once = (AppStatic::OnNewRun([] {
                              // Zeroed before Join, so that Join does not remove an id belonging
                              // to the old world.
                              Current().loadedListener = 0;
                              Join();
                            }),
                            true);
  (void)once;
  Join();
  // Textures are cloned because painting could still change them; a picture made from a sprite is
  // passed on as it is.
  std::vector<Picture> pictures;
  for (const MakeUpFiles::File& file : Files())
    if (TexturePtr picture = MakeUpFiles::SourcePicture(canvas, file))
      pictures.push_back({file.name, file.fromSprite ? std::move(picture) : picture->Clone()});
  RunningSave& save = Current();
  save.lines.clear();
  save.worker = std::thread(Encode, std::move(pictures), &save.lines);
  save.loadedListener = Scene::AddLoadedListener([](const std::string&) { Join(); });
}

void MakeUpSave::Join() {
  RunningSave& save = Current();
  if (!save.worker.joinable()) return;
  save.worker.join();
  if (save.loadedListener) Scene::RemoveLoadedListener(std::exchange(save.loadedListener, 0));
  for (const Log::Line& line : std::exchange(save.lines, {})) Log::Write(line);
}

bool MakeUpSave::Running() { return Current().worker.joinable(); }

}  // namespace wd
