/*
 * Exercises the preference store on real files, reading results back through a second PrefStore on
 * the same path, since a fresh instance can only know what reached the disk. A commit puts the new
 * values in the store file and leaves its former state in the ".bak" sibling; damaged content is
 * set aside under a ".corrupt-N" name. Many tests give store and backup different numbers, so the
 * value read back tells which file it came from. The last test forks a child that commits without
 * pause and kills it at random moments.
 */
#include "engine/storage/PrefStore.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <random>

#include "engine/StorageTestSupport.h"

namespace wd {
namespace {

using test::ReadText;
using test::WriteText;

class PrefStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path Sibling(std::string_view suffix) const {
    // Appended with += because / would add a separator: the suffix ".bak" gives "prefs.json.bak",
    // a neighbour of the store and not a file below it.
    std::filesystem::path path = file_;
    path += std::string(suffix);
    return path;
  }
  // Leaves the store holding `current` and its backup holding `previous`.
  void CommitTwice(int previous, int current) {
    // The first commit has no older store to keep; the second turns `previous` into the backup.
    // CommitTwice(1, 2) leaves 2 in prefs.json and 1 in prefs.json.bak.
    PrefStore store(file_);
    store.SetInt("value", previous);
    ASSERT_TRUE(store.Commit());
    store.SetInt("value", current);
    ASSERT_TRUE(store.Commit());
  }

  test::TempFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "prefs.json";
};

TEST_F(PrefStoreTest, CommittedValuesSurviveReopenAndUncommittedOnesDoNot) {
  {
    PrefStore store(file_);
    store.SetInt("SelectedGirl", 3);
    store.SetInt("min", INT_MIN);
    store.SetInt("max", INT_MAX);
    store.SetString("GirlDressesUnlocked", "0,3,7,");
    store.SetString("empty", "");
    // Quotes, a line break, a backslash and a two-byte UTF-8 character have to survive the
    // escaping, in the key as well as in the value.
    store.SetString("quoted \"key\"", "line\nbreak \xC3\xA9 \\ end");
    ASSERT_TRUE(store.Commit());
    // Changed after the commit and dropped with the object, so reopening has to give 3 again:
    // going out of scope does not commit.
    store.SetInt("SelectedGirl", 9);
    store.SetInt("uncommitted", 1);
  }
  test::CapturedLog log;
  PrefStore store(file_);
  EXPECT_EQ(store.GetInt("SelectedGirl"), 3);
  EXPECT_EQ(store.GetInt("min"), INT_MIN);
  EXPECT_EQ(store.GetInt("max"), INT_MAX);
  EXPECT_EQ(store.GetString("GirlDressesUnlocked"), "0,3,7,");
  EXPECT_TRUE(store.HasKey("empty"));
  // A stored empty string counts as a value, so the default is not used.
  EXPECT_EQ(store.GetString("empty", "def"), "");
  EXPECT_EQ(store.GetString("quoted \"key\""), "line\nbreak \xC3\xA9 \\ end");
  EXPECT_FALSE(store.HasKey("uncommitted"));
  EXPECT_EQ(store.GetInt("absent", 42), 42);
  EXPECT_EQ(store.GetString("absent", "def"), "def");
  EXPECT_TRUE(log.Errors().empty());
}

// The browser commits the store at the frame after any change; it asks changed().
TEST_F(PrefStoreTest, AChangeIsPendingUntilItIsCommitted) {
  PrefStore store(file_);
  EXPECT_FALSE(store.changed());
  // Removing a key that is not there changes nothing and so must not ask for a commit.
  store.DeleteKey("absent");
  EXPECT_FALSE(store.changed());
  // The order matters: DeleteKey removes the "a" set by the first step, and DeleteAll still finds
  // "b" to remove. Each step thus makes a real change.
  for (const auto& change : std::vector<std::function<void()>>{[&] { store.SetInt("a", 1); },
                                                               [&] { store.SetString("b", "x"); },
                                                               [&] { store.DeleteKey("a"); },
                                                               [&] { store.DeleteAll(); }}) {
    change();
    EXPECT_TRUE(store.changed());
    ASSERT_TRUE(store.Commit());
    EXPECT_FALSE(store.changed());
  }
  EXPECT_FALSE(PrefStore(file_).changed());
}

TEST_F(PrefStoreTest, IntsAndStringsShareOneKeySpace) {
  PrefStore store(file_);
  store.SetInt("key", 5);
  store.SetString("key", "text");
  // Setting the string replaced the int, so the int lookup falls back to its default of -1.
  EXPECT_EQ(store.GetInt("key", -1), -1);
  EXPECT_EQ(store.GetString("key"), "text");
  ASSERT_TRUE(store.Commit());

  PrefStore reopened(file_);
  EXPECT_EQ(reopened.GetInt("key", -1), -1);
  EXPECT_EQ(reopened.GetString("key"), "text");
  // The other direction, on a reopened store: the int now pushes out the string that was loaded
  // from the file.
  reopened.SetInt("key", 8);
  EXPECT_EQ(reopened.GetString("key", "def"), "def");
  EXPECT_EQ(reopened.GetInt("key"), 8);
}

TEST_F(PrefStoreTest, DeletedKeysStayDeletedAfterCommit) {
  {
    PrefStore store(file_);
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.SetInt("c", 3);
    ASSERT_TRUE(store.Commit());
    store.DeleteKey("a");
    store.DeleteKey("never-set");
    ASSERT_TRUE(store.Commit());
  }
  PrefStore store(file_);
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetString("b"), "x");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("b"));
  ASSERT_TRUE(store.Commit());
  PrefStore cleared(file_);
  // Both keys were in the last file but one, so finding neither shows that DeleteAll reached the
  // disk and not just memory.
  EXPECT_FALSE(cleared.HasKey("b"));
  EXPECT_FALSE(cleared.HasKey("c"));
}

TEST_F(PrefStoreTest, MissingStoreIsEmptyWithoutError) {
  test::CapturedLog log;
  // Neither the folder "sub" nor a backup exists, which is what a first start looks like. That
  // must not be logged as damage.
  PrefStore store(folder_.Path() / "sub" / "prefs.json");
  EXPECT_FALSE(store.HasKey("SoundOn"));
  EXPECT_TRUE(log.Errors().empty());
  store.SetInt("SoundOn", 1);
  EXPECT_TRUE(store.Commit()) << "the store's folder is created when missing";
}

// One way a store file can be broken; `name` becomes part of the test's name and `content`
// replaces the whole file.
struct DamagedStore {
  const char* name;
  std::string content;
};

class PrefStoreDamageTest : public PrefStoreTest, public ::testing::WithParamInterface<DamagedStore> {};

TEST_P(PrefStoreDamageTest, FallsBackToBackupAndKeepsTheDamagedFileAside) {
  CommitTwice(1, 2);
  // Replaces the state holding 2 while the backup keeps 1, so reading 1 below can only come from
  // the backup.
  WriteText(file_, GetParam().content);

  test::CapturedLog log;
  PrefStore store(file_);
  EXPECT_EQ(store.GetInt("value"), 1) << "the backup's state, never an empty store";
  EXPECT_TRUE(log.HasError("is damaged"));
  EXPECT_EQ(ReadText(Sibling(".corrupt-1")), GetParam().content);

  // The second open reads the store file itself, so the restore has to have been written to disk
  // by then.
  PrefStore reopened(file_);
  EXPECT_EQ(reopened.GetInt("value"), 1) << "the restored state was written back as the store";
}

// Some of these are valid JSON of the wrong shape: 4294967296 is 2^32 and does not fit an int, and
// one key may not be both int and string. The nested cases go 200,000 levels deep, where a parser
// that recurses per level could exhaust the stack, even below a member that is not used. The
// largest one is well formed too, but its text alone takes 5 MiB.
INSTANTIATE_TEST_SUITE_P(
    Contents, PrefStoreDamageTest,
    ::testing::Values(DamagedStore{"Empty", ""}, DamagedStore{"NotJson", "{not json"},
                      DamagedStore{"Truncated", R"({"ints": {"value": 2)"},
                      DamagedStore{"Zeroes", std::string(64, '\0')}, DamagedStore{"Array", "[1, 2]"},
                      DamagedStore{"IntsNotObject", R"({"ints": 5})"},
                      DamagedStore{"IntHoldsText", R"({"ints": {"value": "2"}})"},
                      DamagedStore{"IntOutOfRange", R"({"ints": {"value": 4294967296}})"},
                      DamagedStore{"IntHoldsFraction", R"({"ints": {"value": 1.5}})"},
                      DamagedStore{"StringHoldsInt", R"({"strings": {"value": 2}})"},
                      DamagedStore{"KeyOfBothKinds", R"({"ints": {"k": 1}, "strings": {"k": "x"}})"},
                      DamagedStore{"InvalidUtf8", "{\"strings\": {\"k\": \"\xff\"}}"},
                      DamagedStore{"DeeplyNestedValue", R"({"ints": {"value": )" + std::string(200'000, '[') +
                                                            std::string(200'000, ']') + "}}"},
                      DamagedStore{"DeeplyNestedUnusedMember", "{\"other\": " + std::string(200'000, '[') +
                                                                   std::string(200'000, ']') + "}"},
                      DamagedStore{"LargerThanAnyStore",
                                   R"({"strings": {"value": ")" + std::string(5 << 20, 'x') + "\"}}"}),
    [](const ::testing::TestParamInfo<DamagedStore>& info) { return std::string(info.param.name); });

TEST_F(PrefStoreTest, LaterDamageIsKeptAsideUnderANewNameAndNeverOverwritten) {
  CommitTwice(1, 2);
  WriteText(file_, "first damage");
  {
    test::CapturedLog log;
    PrefStore store(file_);
    store.SetInt("value", 3);
    ASSERT_TRUE(store.Commit());
    // Overwrites the committed 3 behind the back of the open store. The next commit has to look at
    // the file again before taking it as the backup.
    WriteText(file_, "second damage");
    store.SetInt("value", 4);
    ASSERT_TRUE(store.Commit()) << "damage after open is set aside, not taken as the backup";
    EXPECT_TRUE(log.HasError("damaged after it was opened"));
  }
  EXPECT_EQ(ReadText(Sibling(".corrupt-1")), "first damage");
  EXPECT_EQ(ReadText(Sibling(".corrupt-2")), "second damage");
  EXPECT_EQ(PrefStore(file_).GetInt("value"), 4);
  // Traced through: the backup's 1 was restored over the first damage, and committing 3 kept that
  // 1 as the backup. The 3 was overwritten by the second damage, so committing 4 leaves the backup
  // at 1.
  EXPECT_EQ(PrefStore(Sibling(".bak")).GetInt("value"), 1) << "a damaged file never becomes the backup";
}

TEST_F(PrefStoreTest, MissingStoreWithABackupIsRestored) {
  CommitTwice(1, 2);
  std::filesystem::remove(file_);
  test::CapturedLog log;
  // The store held 2 when it was removed; the backup is one commit older and gives 1.
  EXPECT_EQ(PrefStore(file_).GetInt("value"), 1);
  EXPECT_TRUE(log.HasError("backup"));
}

TEST_F(PrefStoreTest, DamagedStoreAndBackupGiveAnEmptyStoreAndAreBothKept) {
  CommitTwice(1, 2);
  WriteText(file_, "bad store");
  WriteText(Sibling(".bak"), "bad backup");
  test::CapturedLog log;
  PrefStore store(file_);
  EXPECT_FALSE(store.HasKey("value"));
  EXPECT_TRUE(log.HasError("unusable too"));
  EXPECT_EQ(ReadText(Sibling(".corrupt-1")), "bad store");
  // The damaged backup is numbered under its own name, so it cannot collide with the damaged
  // store.
  EXPECT_EQ(ReadText(Sibling(".bak.corrupt-1")), "bad backup");
}

TEST_F(PrefStoreTest, InvalidUtf8IsSavedReplacedInsteadOfFailingEveryCommit) {
  PrefStore store(file_);
  // The byte 0xFF cannot occur in UTF-8. On saving it becomes U+FFFD, the three bytes EF BF BD,
  // and the rest of the text is kept.
  store.SetString("name", "ab\xff");
  test::CapturedLog log;
  ASSERT_TRUE(store.Commit());
  EXPECT_TRUE(log.HasError("not valid UTF-8"));
  EXPECT_EQ(PrefStore(file_).GetString("name"), "ab\xEF\xBF\xBD");
}

// A directory in the way of one of the files a commit writes makes that step
// fail however privileged the test runs.
class PrefStoreFailedCommitTest : public PrefStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrefStoreFailedCommitTest, ReturnsFalseAndKeepsTheOldStateReadable) {
  PrefStore store(file_);
  store.SetInt("value", 1);
  ASSERT_TRUE(store.Commit());
  // Committing the same value again makes store and backup both hold 1, so either file can be
  // checked against 1 after the failure.
  ASSERT_TRUE(store.Commit()) << "a backup exists before the failure";
  std::filesystem::create_directory(Sibling(GetParam()));

  store.SetInt("value", 2);
  test::CapturedLog log;
  EXPECT_FALSE(store.Commit());
  EXPECT_TRUE(log.HasError("commit to"));
  EXPECT_EQ(PrefStore(file_).GetInt("value"), 1);
  EXPECT_EQ(PrefStore(Sibling(".bak")).GetInt("value"), 1);

  // With the path free again the same store object succeeds, so the failed commit did not drop the
  // pending 2.
  std::filesystem::remove(Sibling(GetParam()));
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(PrefStore(file_).GetInt("value"), 2);
}

INSTANTIATE_TEST_SUITE_P(BlockedPaths, PrefStoreFailedCommitTest, ::testing::Values(".tmp", ".bak.tmp"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Test names may not contain a dot, so the suffixes cannot serve as
                           // names themselves.
                           return std::string(info.param) == ".tmp" ? "Temp" : "BackupTemp";
                         });

// Each state is a counter, its text and a padding block derived from it, so a
// half-written or mixed state cannot pass for a complete one.
void WriteState(PrefStore& store, int counter) {
  // Counter 600 gives the text "600" and a padding of 4096 + 88 = 4184 times the letter 'c', as
  // 600 % 512 is 88 and 600 % 26 is 2. The next counter changes both the length and the letter.
  store.SetInt("counter", counter);
  store.SetString("mirror", std::to_string(counter));
  store.SetString("padding", std::string(4096 + counter % 512, static_cast<char>('a' + counter % 26)));
}

void ExpectCompleteState(const PrefStore& store, int round) {
  const int counter = store.GetInt("counter");
  // Counters start at 1, so 0 is the default of a store that was never committed. No other key may
  // be there either.
  if (counter == 0) {
    EXPECT_FALSE(store.HasKey("mirror")) << "round " << round;
    return;
  }
  EXPECT_EQ(store.GetString("mirror"), std::to_string(counter)) << "round " << round;
  EXPECT_EQ(store.GetString("padding"), std::string(4096 + counter % 512, static_cast<char>('a' + counter % 26)))
      << "round " << round;
}

// Runs in the forked child: commits ever newer states and reports each
// finished commit with one byte on `reportFd`, until killed.
[[noreturn]] void CommitForever(const std::filesystem::path& file, int reportFd) {
  PrefStore store(file);
  // Goes on from the counter found on disk, so the numbers keep rising from one round to the next.
  for (int counter = store.GetInt("counter") + 1;; ++counter) {
    WriteState(store, counter);
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // process. The parent notices this normal exit, because the child was then not ended by a
    // signal.
    if (!store.Commit()) ::_exit(1);
    // Sent only after Commit has returned, so a byte in the pipe stands for a finished commit. The
    // result is ignored because the pipe does not block: once it is full, further reports are
    // dropped and the child keeps committing.
    [[maybe_unused]] ssize_t ignored = ::write(reportFd, "c", 1);
  }
}

bool WaitForReport(int fd) {
  // Waits up to ten seconds, so a stuck child fails the test instead of hanging it. If the child
  // dies without a report, read returns 0 and the result is false; that needs the parent to have
  // closed its own write end.
  pollfd waiting{fd, POLLIN, 0};
  char byte;
  return ::poll(&waiting, 1, 10000) == 1 && ::read(fd, &byte, 1) == 1;
}

TEST_F(PrefStoreTest, KillDuringCommitLeavesTheOldOrTheNewState) {
  // A fixed seed repeats the same delays on each run. Between 0 and 2000 microseconds, they spread
  // the kills over different steps of a commit.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delayMicros(0, 2000);
  int lastCounter = 0;
  for (int round = 0; round < 100; ++round) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      ::fcntl(report[1], F_SETFL, O_NONBLOCK);
      // Does not return, so the child never runs the parent's part of the loop.
      CommitForever(file_, report[1]);
    }
    ::close(report[1]);
    // Odd rounds let at least one commit finish, so the state moves on; even
    // rounds may also strike while the child opens the store.
    if (round % 2 == 1) {
      EXPECT_TRUE(WaitForReport(report[0])) << "round " << round;
    }
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    // Waiting for the child also ensures that it is gone before the parent opens the same files.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own (a commit failed) in round " << round;

    test::CapturedLog log;
    PrefStore store(file_);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << "round " << round << ": " << log.Errors().front();
    ExpectCompleteState(store, round);
    // Equal is allowed, as a child in an even round may be killed before it commits anything. A
    // smaller number would mean the store fell back to an older state.
    EXPECT_GE(store.GetInt("counter"), lastCounter) << "a committed state was lost in round " << round;
    lastCounter = store.GetInt("counter");
  }
  // The 50 odd rounds, 1 to 99, each wait for at least one commit, and each commit raises the
  // counter by one.
  EXPECT_GE(lastCounter, 50);
}

}  // namespace
}  // namespace wd
