/*
 * Stands between the storage code and the operating system by swapping the table of file calls for
 * its own static functions. Each of them first asks Fault, which counts the call and looks for a
 * matching rule; the call then either fails with the chosen errno or goes on to the real system
 * table. The table holds plain functions without an object, so they find the live instance through
 * Active(). Descriptors are mapped back to the path they were opened with, which lets path rules
 * apply to reads and writes too.
 */
#pragma once
#include <fcntl.h>

#include <cerrno>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileCalls.h"

namespace wd::test {

// While alive, routes the storage code's system calls through itself: counts
// them, fails chosen ones with a chosen errno, and can fill the disk. One at a
// time.
class FileFaults {
 public:
  enum class Kind { Open, Read, Write, Fsync, Close, Fstat, Lstat, Rename, Link, Unlink, Mkdir, Any };

  FileFaults() : previous_(FileCalls::Replace(kCalls)) { Active() = this; }
  // The old table goes back first: a call routed here after Active() is null would dereference it.
  ~FileFaults() {
    FileCalls::Replace(previous_);
    Active() = nullptr;
  }
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

  // Every later call of that kind on a path containing `pathPart` fails.
  void Fail(Kind kind, std::string pathPart, int error) { rules_.push_back({kind, std::move(pathPart), error, false}); }
  // Every later call of that kind on exactly `path` fails.
  void FailExactly(Kind kind, std::string path, int error) { rules_.push_back({kind, std::move(path), error, true}); }
  // Call number n (1-based, counting every call since construction) fails.
  void FailNth(int n, int error) {
    // Calls already made count too: after five calls, FailNth(3, e) matches nothing. Only that
    // single call fails, the ones after it run again.
    failAt_ = n;
    failError_ = error;
  }
  // Writes beyond this many bytes in all fail with ENOSPC, as on a full disk.
  void FillDiskAfter(std::size_t bytes) { spaceLeft_ = bytes; }
  // Lifts the faults but keeps the counters, so calls() still covers the whole lifetime.
  void Clear() {
    rules_.clear();
    failAt_ = 0;
    spaceLeft_ = kUnlimited;
  }
  int calls() const { return calls_; }
  int calls(Kind kind) const {
    auto it = byKind_.find(kind);
    return it == byKind_.end() ? 0 : it->second;
  }

 private:
  struct Rule {
    Kind kind;
    std::string pathPart;
    int error;
    bool exact;
  };
  static constexpr std::size_t kUnlimited = ~std::size_t{0};

  static FileFaults*& Active() {
    static FileFaults* active = nullptr;
    return active;
  }
  static const FileCalls& Real() { return FileCalls::System(); }

  // The errno the call fails with, or 0 to run it.
  int Fault(Kind kind, std::string_view path) {
    // Counted before a fault is looked up, so failed calls are included in calls().
    ++calls_;
    ++byKind_[kind];
    // The numbered fault wins over the rules; among the rules, the first one added that matches
    // decides.
    if (calls_ == failAt_) return failError_;
    for (const Rule& rule : rules_)
      if ((rule.kind == kind || rule.kind == Kind::Any) &&
          (rule.exact ? path == rule.pathPart : path.find(rule.pathPart) != std::string_view::npos))
        return rule.error;
    return 0;
  }
  std::string PathOf(int fd) const {
    auto it = paths_.find(fd);
    // A descriptor opened before this object was alive has no known path. It yields an empty
    // string, which a rule with a non-empty path part does not match.
    return it == paths_.end() ? std::string() : it->second;
  }
  static int Failed(int error) {
    errno = error;
    return -1;
  }

  static int Open(const char* path, int flags, mode_t mode) {
    if (int e = Active()->Fault(Kind::Open, path)) return Failed(e);
    int fd = Real().open(path, flags, mode);
    if (fd >= 0) Active()->paths_[fd] = path;
    return fd;
  }
  static ssize_t Read(int fd, void* buffer, size_t count) {
    if (int e = Active()->Fault(Kind::Read, Active()->PathOf(fd))) return Failed(e);
    return Real().read(fd, buffer, count);
  }
  static ssize_t Write(int fd, const void* buffer, size_t count) {
    FileFaults& self = *Active();
    if (int e = self.Fault(Kind::Write, self.PathOf(fd))) return Failed(e);
    if (self.spaceLeft_ == 0) return Failed(ENOSPC);
    // The write that crosses the limit is cut short, as on a real disk. With 10 bytes left, a
    // write of 16 stores 10 and returns 10; the next one fails with ENOSPC.
    if (self.spaceLeft_ != kUnlimited && count > self.spaceLeft_) count = self.spaceLeft_;
    ssize_t written = Real().write(fd, buffer, count);
    if (written > 0 && self.spaceLeft_ != kUnlimited) self.spaceLeft_ -= static_cast<std::size_t>(written);
    return written;
  }
  static int Fsync(int fd) {
    if (int e = Active()->Fault(Kind::Fsync, Active()->PathOf(fd))) return Failed(e);
    return Real().fsync(fd);
  }
  static int Close(int fd) {
    // Copied before the entry is erased, because the rules still need the path. The entry must go,
    // since the system may give the same number to the next file opened.
    const std::string path = Active()->PathOf(fd);
    Active()->paths_.erase(fd);
    const int e = Active()->Fault(Kind::Close, path);
    const int result = Real().close(fd);  // a failing close still frees the descriptor
    return e ? Failed(e) : result;
  }
  static int Fstat(int fd, struct stat* info) {
    if (int e = Active()->Fault(Kind::Fstat, Active()->PathOf(fd))) return Failed(e);
    return Real().fstat(fd, info);
  }
  static int Lstat(const char* path, struct stat* info) {
    if (int e = Active()->Fault(Kind::Lstat, path)) return Failed(e);
    return Real().lstat(path, info);
  }
  static int Rename(const char* from, const char* to) {
    // Both paths are joined by a space, so a substring rule can match either one, while an exact
    // rule has to spell out "from to".
    if (int e = Active()->Fault(Kind::Rename, std::string(from) + " " + to)) return Failed(e);
    return Real().rename(from, to);
  }
  static int Link(const char* from, const char* to) {
    if (int e = Active()->Fault(Kind::Link, std::string(from) + " " + to)) return Failed(e);
    return Real().link(from, to);
  }
  static int Unlink(const char* path) {
    if (int e = Active()->Fault(Kind::Unlink, path)) return Failed(e);
    return Real().unlink(path);
  }
  static int Mkdir(const char* path, mode_t mode) {
    if (int e = Active()->Fault(Kind::Mkdir, path)) return Failed(e);
    return Real().mkdir(path, mode);
  }

  // Filled by position, so the order has to follow the fields of FileCalls.
  static constexpr FileCalls kCalls = {Open, Read, Write, Fsync, Close, Fstat, Lstat, Rename, Link, Unlink, Mkdir};

  FileCalls previous_;
  std::vector<Rule> rules_;
  std::map<int, std::string> paths_;
  std::map<Kind, int> byKind_;
  int calls_ = 0;
  int failAt_ = 0;
  int failError_ = 0;
  std::size_t spaceLeft_ = kUnlimited;
};

}  // namespace wd::test
