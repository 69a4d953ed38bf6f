/*
 * Holds the constant table of real system calls and a separate table in use, which starts as a
 * copy of it, so Replace never alters what System returns.
 */
#include "engine/storage/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

namespace wd {
namespace {

// Entries are matched by position and must follow the field order in FileCalls. The lambda gives
// the variadic open() the fixed signature its field needs.
const FileCalls kSystem = {
    [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    ::read,
    ::write,
    ::fsync,
    ::close,
    ::fstat,
    ::lstat,
    ::rename,
    ::link,
    ::unlink,
    ::mkdir,
};

FileCalls& Current() {
  static FileCalls calls = kSystem;
  return calls;
}

}  // namespace

const FileCalls& FileCalls::Get() { return Current(); }
const FileCalls& FileCalls::System() { return kSystem; }

FileCalls FileCalls::Replace(const FileCalls& calls) {
  FileCalls previous = Current();
  Current() = calls;
  return previous;
}

}  // namespace wd
