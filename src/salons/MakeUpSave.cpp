#include "salons/MakeUpSave.h"

#include <algorithm>
#include <string>

namespace wd {
namespace {

std::array<MakeUpFiles::File, 13> InSalonOrder() {
  std::array<MakeUpFiles::File, 13> files{};
  for (std::size_t i = 0; i < files.size(); ++i)
    files[i] = *std::find_if(MakeUpFiles::kFiles.begin(), MakeUpFiles::kFiles.end(),
                             [i](const MakeUpFiles::File& f) { return f.name == MakeUpFiles::kDeleteOrder[i]; });
  return files;
}

}  // namespace

const std::array<MakeUpFiles::File, 13>& MakeUpSave::Files() {
  static const std::array<MakeUpFiles::File, 13> files = InSalonOrder();
  return files;
}

void MakeUpSave::Start(const Node& canvas) {
  for (const MakeUpFiles::File& file : Files())
    if (TexturePtr picture = MakeUpFiles::SourcePicture(canvas, file)) MakeUpFiles::Write(file.name, *picture);
}

}  // namespace wd
