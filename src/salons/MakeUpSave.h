#pragma once
#include <array>

#include "shell/MakeUpFiles.h"

namespace wd {

class Node;

// Saving the make-up salon's painted face as the thirteen make-up files.
class MakeUpSave {
 public:
  // The files in the salon's order of reading, writing and deleting.
  static const std::array<MakeUpFiles::File, 13>& Files();

  // Writes every file from its node below the salon's `canvas`.
  static void Start(const Node& canvas);
};

}  // namespace wd
