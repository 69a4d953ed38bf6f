/*
 * Adjusts glibc's allocator through mallopt and malloc_trim; with other C libraries both functions
 * are empty.
 */
#include "engine/core/SystemMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wd {

void SystemMemory::MapLargeBlocks() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

void SystemMemory::ReturnFreed() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace wd
