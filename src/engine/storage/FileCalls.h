#pragma once
#include <sys/stat.h>
#include <sys/types.h>

namespace wd {

// The system calls the storage code makes, in one replaceable table. Every
// read and write of the preference store and the data folder goes through it,
// so that tests can fail any single call, fill the disk or cut the power at any
// step and check that no committed state is lost.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* buffer, size_t count);
  ssize_t (*write)(int fd, const void* buffer, size_t count);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*fstat)(int fd, struct stat* info);
  int (*lstat)(const char* path, struct stat* info);
  int (*rename)(const char* from, const char* to);
  int (*link)(const char* from, const char* to);
  int (*unlink)(const char* path);
  int (*mkdir)(const char* path, mode_t mode);

  // The table in use; the plain system calls unless a test replaced them.
  static const FileCalls& Get();
  static const FileCalls& System();
  // Returns the previous table.
  static FileCalls Replace(const FileCalls& calls);
};

}  // namespace wd
