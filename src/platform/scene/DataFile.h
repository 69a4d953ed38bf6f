#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/FieldReader.h"
#include "platform/scene/Json.h"

namespace wd {

// A data asset: one record in a JSON file of the asset folder, read field by field
// by the scene loader's own field reading, so that values are written as in scene
// files (asset paths load the shared assets, "//" comments are allowed). A data
// asset refers to no nodes and holds no calls: either is a problem.
class DataFile {
 public:
  using ReadRecord = std::function<void(const Json& document, FieldReader& reader)>;

  // Reads the file at the asset path `path` and hands its document to `read`. Every
  // problem is added to `problems`, beginning with `where`, and not logged. False,
  // with the problem, when the file cannot be read or is not JSON.
  static bool Read(const std::string& path, const std::string& where, const ReadRecord& read,
                   std::vector<std::string>& problems);
};

}  // namespace wd
