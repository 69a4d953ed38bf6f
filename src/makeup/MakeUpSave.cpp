#include "makeup/MakeUpSave.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/BrideFigure.h"
#include "platform/core/BackgroundTask.h"
#include "platform/core/AppStatic.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "shell/MakeUpFiles.h"

namespace wd {
namespace {

// The running save. Its work touches only the copies and its own lines; the main
// thread reads them after waiting for it.
struct RunningSave {
  BackgroundTask task;
  std::vector<Log::Line> lines;
  std::uint64_t loadedListener = 0;
};

RunningSave& Current() {
  static RunningSave save;
  return save;
}

void Encode(std::vector<BrideFigure::MakeUpPicture> pictures, std::vector<Log::Line>* lines) {
  Log::HoldLinesOfThisThread(lines);
  MakeUpFiles::WriteSet(pictures);
  Log::HoldLinesOfThisThread(nullptr);
}

}  // namespace

void MakeUpSave::Start(const BrideFigure& figure) {
  // A new run of the app has a new world: the old listener went with the old one.
  static const bool once = (AppStatic::OnNewRun([] {
                              Current().loadedListener = 0;
                              Join();
                            }),
                            true);
  (void)once;
  Join();
  // Copies, so that painting cannot change a picture under the encoder.
  std::vector<BrideFigure::MakeUpPicture> pictures = figure.MakeUpPictures();
  RunningSave& save = Current();
  save.lines.clear();
  save.task = BackgroundTask::Start(
      [pictures = std::move(pictures), lines = &save.lines]() mutable { Encode(std::move(pictures), lines); });
  save.loadedListener = Scene::AddLoadedListener([](const std::string&) { Join(); });
}

void MakeUpSave::Join() {
  RunningSave& save = Current();
  if (!save.task.pending()) return;
  save.task.Wait();
  if (save.loadedListener) Scene::RemoveLoadedListener(std::exchange(save.loadedListener, 0));
  for (const Log::Line& line : std::exchange(save.lines, {})) Log::Write(line);
}

bool MakeUpSave::Running() { return Current().task.pending(); }

}  // namespace wd
