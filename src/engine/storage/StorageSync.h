#pragma once
#include <functional>
#include <string>

namespace wd {

// Keeps the data folder where the file system alone would not. On the desktop
// (StorageSync.cpp) the folder is on disk, every commit fsyncs its files and
// folder, and this does nothing more. In the browser (StorageSync.web.cpp) the
// folder is a folder of the page's memory file system kept in IndexedDB: Mount
// loads it before anything reads it, every commit starts a sync to IndexedDB (one
// at a time; changes made meanwhile go with the next), and the page's frame loop
// holds the next frame while Busy(), so a change counts as done only once the
// browser keeps it.
class StorageSync {
 public:
  // Makes `folder` the kept folder, loads what it holds, then calls `ready`, which
  // runs the program and answers its exit status. Returns that status when `ready`
  // has run by then (the desktop, node), else 0; a page whose program then fails
  // to start is told so (the page's `Module.onStartFailed`).
  static int Mount(const std::string& folder, std::function<int()> ready);
  // A commit in the folder has been written: make it durable.
  static void Flush();
  // Whether a sync is running or waiting to run.
  static bool Busy();
  // Whether every change of the preference store is committed at the next frame:
  // a page may be closed or reloaded at any moment without quitting, so nothing
  // waits for the app to end (the browser with its IndexedDB mounted; never on the
  // desktop, where the store commits when the game saves and when the app quits).
  static bool CommitsEveryChange();
};

}  // namespace wd
