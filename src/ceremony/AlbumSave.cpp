/*
 * Saves pictures to the album through a single background job, which starting, waiting and asking
 * all share.
 */
#include "ceremony/AlbumSave.h"

#include <utility>

#include "platform/core/BackgroundJob.h"
#include "shell/Album.h"

namespace wd {
namespace {

BackgroundJob& Job() {
  static BackgroundJob job;
  return job;
}

}  // namespace

void AlbumSave::Start(TexturePtr picture) {
  // Moving the pointer into the task keeps the texture alive until the worker has used it.
  Job().Start([picture = std::move(picture)] { Album::Add(*picture); });
}

void AlbumSave::Join() { Job().Join(); }
bool AlbumSave::Running() { return Job().Running(); }

}  // namespace wd
