#include "engine/storage/StorageSync.h"

namespace wd {

// On disk a commit is durable once AtomicFile has synced it.
int StorageSync::Mount(const std::string&, std::function<int()> ready) { return ready(); }

void StorageSync::Flush() {}

bool StorageSync::Busy() { return false; }

bool StorageSync::CommitsEveryChange() { return false; }

}  // namespace wd
