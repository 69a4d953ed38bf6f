#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/storage/FileCalls.h"

namespace wd::test {

// Models a power cut in one folder: while alive it runs the storage code's
// system calls and remembers what a disk would have kept, namely each file's
// content as of its last fsync and the folder's entries as of the folder's last
// fsync. After `calls` calls the power goes: every later call fails with EIO and
// does nothing. Restore() then rewrites the folder as the disk would show it
// after the reboot.
class PowerCut {
 public:
  PowerCut(std::filesystem::path folder, int calls) : folder_(std::move(folder)), callsLeft_(calls) {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      const ino_t inode = InodeOf(entry.path());
      entries_[entry.path().filename()] = inode;
      contents_[inode] = Slurp(entry.path());
    }
    previous_ = FileCalls::Replace(kCalls);
    Active() = this;
  }
  ~PowerCut() {
    FileCalls::Replace(previous_);
    Active() = nullptr;
  }
  PowerCut(const PowerCut&) = delete;
  PowerCut& operator=(const PowerCut&) = delete;

  bool cut() const { return callsLeft_ <= 0; }

  // The folder as the disk holds it after the cut; call after this is destroyed.
  static void Restore(const std::filesystem::path& folder, const std::map<std::string, std::string>& durable) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
    for (const auto& [name, content] : durable) std::ofstream(folder / name, std::ios::binary) << content;
  }
  std::map<std::string, std::string> Durable() const {
    std::map<std::string, std::string> files;
    for (const auto& [name, inode] : entries_) {
      auto content = contents_.find(inode);
      // A file whose data never reached the disk comes back empty.
      files[name] = content == contents_.end() ? std::string() : content->second;
    }
    return files;
  }

 private:
  static PowerCut*& Active() {
    static PowerCut* active = nullptr;
    return active;
  }
  static const FileCalls& Real() { return FileCalls::System(); }
  static ino_t InodeOf(const std::filesystem::path& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  }
  static std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // False once the power is gone.
  static bool Powered() {
    if (Active()->callsLeft_ <= 0) {
      errno = EIO;
      return false;
    }
    --Active()->callsLeft_;
    return true;
  }
  void Synced(int fd) {
    struct stat info;
    if (::fstat(fd, &info) != 0) return;
    if (S_ISDIR(info.st_mode)) {
      entries_.clear();
      for (const auto& entry : std::filesystem::directory_iterator(folder_))
        entries_[entry.path().filename()] = InodeOf(entry.path());
    } else {
      contents_[info.st_ino] = Slurp("/proc/self/fd/" + std::to_string(fd));
    }
  }

  static int Open(const char* path, int flags, mode_t mode) {
    if (!Powered()) return -1;
    struct stat before;
    const bool existed = ::lstat(path, &before) == 0;
    const int fd = Real().open(path, flags, mode);
    struct stat info;
    // A new file's inode number may be a deleted file's: none of its data is on disk yet.
    if (fd >= 0 && !existed && ::fstat(fd, &info) == 0) Active()->contents_.erase(info.st_ino);
    return fd;
  }
  static ssize_t Read(int fd, void* buffer, size_t count) { return Powered() ? Real().read(fd, buffer, count) : -1; }
  static ssize_t Write(int fd, const void* buffer, size_t count) {
    return Powered() ? Real().write(fd, buffer, count) : -1;
  }
  // The disk is modelled here, so a real flush would only cost time.
  static int Fsync(int fd) {
    if (!Powered()) return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0) return -1;
    Active()->Synced(fd);
    return 0;
  }
  static int Close(int fd) {
    Real().close(fd);  // the descriptor is freed either way
    return Powered() ? 0 : -1;
  }
  static int Fstat(int fd, struct stat* info) { return Powered() ? Real().fstat(fd, info) : -1; }
  static int Lstat(const char* path, struct stat* info) { return Powered() ? Real().lstat(path, info) : -1; }
  static int Rename(const char* from, const char* to) { return Powered() ? Real().rename(from, to) : -1; }
  static int Link(const char* from, const char* to) { return Powered() ? Real().link(from, to) : -1; }
  static int Unlink(const char* path) { return Powered() ? Real().unlink(path) : -1; }
  static int Mkdir(const char* path, mode_t mode) { return Powered() ? Real().mkdir(path, mode) : -1; }

  static constexpr FileCalls kCalls = {Open, Read, Write, Fsync, Close, Fstat, Lstat, Rename, Link, Unlink, Mkdir};

  std::filesystem::path folder_;
  int callsLeft_;
  FileCalls previous_;
  std::map<std::string, ino_t> entries_;
  std::map<ino_t, std::string> contents_;
};

}  // namespace wd::test
