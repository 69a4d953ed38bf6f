/*
 * Drives LinkOpener in its two modes, watching the log lines it writes and the link it last
 * recorded. Headless tests check which links are accepted and how they are logged. The desktop
 * tests start a real child process, a small shell script that writes down its arguments, or name a
 * program that does not exist. The opener's mode, its program, the settings and the log sink
 * outlive a test, so the fixture sets them up and puts them back.
 */
#include "platform/net/LinkOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/StorageTestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace wd {
namespace {

using namespace std::chrono_literals;

// Waits up to 5 s for `ready`, checking every few milliseconds.
template <typename Predicate>
bool WaitFor(Predicate ready) {
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (!ready()) {
    // Tested after ready(), so the condition is checked at least once, and once more after the
    // last sleep.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// Children of this process that have exited but were never waited for.
int ZombieChildren() {
  int zombies = 0;
  const std::string self = std::to_string(::getpid());
  std::error_code error;
  // With the error code, a /proc that cannot be opened gives an empty loop and a count of 0
  // instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = test::ReadText(entry.path() / "stat");
    // A process name may itself hold spaces and parentheses, so the fields are counted from the
    // last ')': "812 (a) b) Z 800" gives state Z and parent 800.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    // After "pid (name)": state, then parent pid.
    char state = 0;
    int parent = 0;
    if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) != 2) continue;
    if (state == 'Z' && std::to_string(parent) == self) ++zombies;
  }
  return zombies;
}

class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures the fixture, so TearDown must take it out before the fixture is destroyed.
    previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      (level == LogLevel::Error ? errors_ : infos_).emplace_back(line);
    });
    Log::SetEcho(false);
    LinkOpener::SetHeadless(true);
    // These tests are about the opener itself; the gate before it has tests of its own.
    test::WriteText(settings_.Path() / "settings.json", R"({"parentalGate": false})");
    Settings::Load((settings_.Path() / "settings.json").string());
  }
  void TearDown() override {
    Settings::Load(std::string(WD_ASSET_DIR) + "/settings.json");
    LinkOpener::SetHeadless(false);
    LinkOpener::SetOpenerProgram("xdg-open");
    Log::SetSink(std::move(previousSink_));
    Log::SetEcho(true);
  }

  test::TempFolder settings_;
  Log::Sink previousSink_;
  std::vector<std::string> infos_;
  std::vector<std::string> errors_;
};

TEST_F(LinkOpenerTest, RefusesEverythingButWebLinks) {
  // Gives LastOpened and infos_ a known value, which the refused links below must leave unchanged.
  ASSERT_TRUE(LinkOpener::Open("https://example.com/first"));
  const std::vector<std::string> refused = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "market://details?id=com.example.game",
      "intent://scan/#Intent;scheme=zxing;end",
      "",
      "http://",
      "http://example.com/",  // links are https only
      "https:///etc/passwd",
      "https:example.com",
      " https://example.com",
      "https://example.com/a b",
      "https://example.com/\n--help",
      "ftp://example.com/",
  };
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    // Emptied for each link, so the count of one below belongs to this link alone.
    errors_.clear();
    EXPECT_FALSE(LinkOpener::Open(url));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("Refusing to open URL"), std::string::npos);
    EXPECT_EQ(errors_[0].find('\n'), std::string::npos);  // one line, whatever the link holds
  }
  EXPECT_EQ(LinkOpener::LastOpened(), "https://example.com/first");
  EXPECT_EQ(infos_, (std::vector<std::string>{"Open URL: https://example.com/first"}));
}

TEST_F(LinkOpenerTest, HeadlessLogsAndRecordsWebLinks) {
  for (const std::string url : {"https://example.com", "HTTPS://Example.com/store?id=a.b&x=1"}) {
    infos_.clear();
    EXPECT_TRUE(LinkOpener::Open(url));
    EXPECT_EQ(LinkOpener::LastOpened(), url);
    EXPECT_EQ(infos_, (std::vector<std::string>{"Open URL: " + url}));
  }
  EXPECT_TRUE(errors_.empty());
  // A direction mark in a link is opened as it is but logged as an escape.
  const std::string turned = "https://example.com/\xe2\x80\xaegnp.exe";
  infos_.clear();
  EXPECT_TRUE(LinkOpener::Open(turned));
  EXPECT_EQ(LinkOpener::LastOpened(), turned);
  EXPECT_EQ(infos_, (std::vector<std::string>{"Open URL: https://example.com/\\u202egnp.exe"}));
}

TEST_F(LinkOpenerTest, DesktopHandsTheLinkToTheOpenerAsOneArgumentAndReapsIt) {
  test::TempFolder folder;
  const std::filesystem::path received = folder.Path() / "received";
  const std::filesystem::path opener = folder.Path() / "opener";
  // Writes its arguments, one per line, then publishes the file in one rename.
  test::WriteText(opener, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + received.string() +
                              ".tmp' && mv '" + received.string() + ".tmp' '" +
                              received.string() + "'\n");
  ::chmod(opener.c_str(), 0700);

  LinkOpener::SetHeadless(false);
  LinkOpener::SetOpenerProgram(opener.string());
  // Full of characters a shell would expand, split or pipe on; the text arrives unchanged only if
  // no shell reads it.
  const std::string url = "https://example.com/?q=$(touch%20x);`id`&a='b'\"c\"|d>e";
  ASSERT_TRUE(LinkOpener::Open(url));
  EXPECT_EQ(LinkOpener::LastOpened(), url);

  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(received); }));
  // printf repeats its format for each argument, so a link split in two would show as an extra
  // line.
  EXPECT_EQ(test::ReadText(received), url + "\n");
  // Polled, because the script publishes its file shortly before it exits, and only then can it be
  // reaped.
  EXPECT_TRUE(WaitFor([] { return ZombieChildren() == 0; }));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(LinkOpenerTest, MissingOpenerIsReportedAsFailure) {
  LinkOpener::SetHeadless(false);
  LinkOpener::SetOpenerProgram("wd-no-such-opener-program");
  // The failed start must be known before Open returns, since it is the result that reports it.
  EXPECT_FALSE(LinkOpener::Open("https://example.com/"));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("wd-no-such-opener-program"), std::string::npos);
}

}  // namespace
}  // namespace wd
