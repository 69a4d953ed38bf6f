// The browser's variant of StorageSync: the data folder is mounted from IndexedDB
// (emscripten's IDBFS) and synced back after every commit.
#include "engine/storage/StorageSync.h"

#include <emscripten.h>

#include <utility>

#include "platform/core/Log.h"

namespace wd {
namespace {

std::function<int()>& WhenMounted() {
  static std::function<int()> ready;
  return ready;
}

// The folder's load as Mount sees it: answered while Mount still runs (node, or
// no storage at all), or later, from the page's event loop.
struct MountState {
  bool inMount = false;
  bool loadedInMount = false;
};

MountState& Mounting() {
  static MountState state;
  return state;
}

// The program ended before its first frame; the page shows that it could not start.
EM_JS(void, wd_page_start_failed, (), {
  if (Module.onStartFailed) Module.onStartFailed();
});

int Launch() {
  auto ready = std::exchange(WhenMounted(), {});
  return ready ? ready() : 0;
}

EM_JS(void, wd_idb_mount, (const char* folderText), {
  const folder = UTF8ToString(folderText);
  if (typeof indexedDB === "undefined") {
    _wd_storage_mounted(2);
    return;
  }
  try {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
  } catch (error) {
    console.error("StorageSync: cannot mount " + folder + ": " + error);
    _wd_storage_mounted(0);
    return;
  }
  FS.syncfs(true, (error) => {
    if (error) console.error("StorageSync: cannot load " + folder + " from IndexedDB: " + error);
    Module.wdStorageMounted = true;
    _wd_storage_mounted(error ? 0 : 1);
  });
});

EM_JS(void, wd_idb_flush, (), {
  if (!Module.wdStorageMounted) return;
  const sync = Module.wdStorageSync || (Module.wdStorageSync = { running: false, again: false });
  if (sync.running) {
    sync.again = true;
    return;
  }
  const run = () => {
    sync.running = true;
    sync.again = false;
    FS.syncfs(false, (error) => {
      if (error) console.error("StorageSync: cannot keep the data folder in IndexedDB: " + error);
      if (sync.again) run();
      else sync.running = false;
    });
  };
  run();
});

EM_JS(int, wd_idb_mounted, (), { return Module.wdStorageMounted ? 1 : 0; });

EM_JS(int, wd_idb_busy, (), {
  const sync = Module.wdStorageSync;
  return sync && sync.running ? 1 : 0;
});

}  // namespace
}  // namespace wd

// `loaded`: 1 loaded, 0 failed, 2 no IndexedDB here (node): the folder is the
// runtime's own file system.
extern "C" EMSCRIPTEN_KEEPALIVE void wd_storage_mounted(int loaded) {
  if (loaded == 0) wd::Log::Error("DataFolder: the browser's storage did not load; this visit starts empty");
  wd::MountState& mounting = wd::Mounting();
  if (mounting.inMount) {
    mounting.loadedInMount = true;  // Mount runs the program and answers its status
    return;
  }
  if (wd::Launch() != 0) wd::wd_page_start_failed();
}

namespace wd {

int StorageSync::Mount(const std::string& folder, std::function<int()> ready) {
  WhenMounted() = std::move(ready);
  MountState& mounting = Mounting();
  mounting = {true, false};
  wd_idb_mount(folder.c_str());
  mounting.inMount = false;
  return mounting.loadedInMount ? Launch() : 0;
}

void StorageSync::Flush() { wd_idb_flush(); }

bool StorageSync::Busy() { return wd_idb_busy() != 0; }

bool StorageSync::CommitsEveryChange() { return wd_idb_mounted() != 0; }

}  // namespace wd
