#include "makeup/MakeUpSave.h"

#include <utility>
#include <vector>

#include "common/BrideFigure.h"
#include "platform/core/BackgroundJob.h"
#include "shell/MakeUpFiles.h"

namespace wd {
namespace {

// The running save. Its work touches only the copies it was handed.
BackgroundJob& Job() {
  static BackgroundJob job;
  return job;
}

}  // namespace

void MakeUpSave::Start(const BrideFigure& figure) {
  Join();
  // Copies, so that painting cannot change a picture under the encoder.
  std::vector<BrideFigure::MakeUpPicture> pictures = figure.MakeUpPictures();
  Job().Start([pictures = std::move(pictures)] { MakeUpFiles::WriteSet(pictures); });
}

void MakeUpSave::Join() { Job().Join(); }

bool MakeUpSave::Running() { return Job().Running(); }

}  // namespace wd
