#include "engine/storage/StorageSync.h"

namespace wd {

// On disk a commit is durable once AtomicFile has synced it.
void StorageSync::Mount(const std::string&, std::function<void()> ready) { ready(); }

void StorageSync::Flush() {}

bool StorageSync::Busy() { return false; }

bool StorageSync::CommitsEveryChange() { return false; }

}  // namespace wd
