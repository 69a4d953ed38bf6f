#pragma once

namespace wd {

// The process's memory as the system sees it. Pictures are large blocks that come and
// go with the scenes; left to its defaults, the C library raises the size from which
// it maps a block of its own each time such a block is freed, and from then on keeps
// pictures in its heap, where a freed one stays resident between blocks still in use.
class SystemMemory {
 public:
  // From now on every block of kMappedFrom bytes or more gets a mapping of its own,
  // handed back to the system the moment it is freed. Nothing where the library has
  // no such setting.
  static void MapLargeBlocks();
  // Hands the free memory of the library's heaps back to the system (a scene switch
  // frees much at once). Nothing where the library has no such call.
  static void ReturnFreed();

  static constexpr int kMappedFrom = 256 * 1024;
};

}  // namespace wd
