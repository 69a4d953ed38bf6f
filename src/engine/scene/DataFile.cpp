/*
 * Reads one JSON data file through a SceneBuilder and adds the problems found to the caller's
 * list.
 */
#include "platform/scene/DataFile.h"

#include "engine/scene/SceneBuilder.h"
#include "platform/assets/Assets.h"

namespace wd {

bool DataFile::Read(const std::string& path, const std::string& where, const ReadRecord& read,
                    std::vector<std::string>& problems) {
  Json document;
  std::string error;
  if (!Assets::ReadJson(path, document, &error)) {
    problems.push_back(where + ": " + error);
    return false;
  }
  SceneBuilder builder(where);
  builder.BuildData(document, read);
  problems.insert(problems.end(), builder.errors().begin(), builder.errors().end());
  // True even when the record had problems; false means that the JSON could not be read.
  return true;
}

}  // namespace wd
