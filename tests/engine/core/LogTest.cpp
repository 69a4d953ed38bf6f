#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace wd {
namespace {

// Outside text quoted in a log line stays on that line and reads as it is stored.
TEST(LogTest, PrintableEscapesWhatCouldForgeOrDisguiseALine) {
  const struct {
    std::string outside;
    std::string shown;
  } cases[] = {
      {"https://example.com/a?b=c", "https://example.com/a?b=c"},
      {"Caf\xc3\xa9 \xe2\x9c\xbf", "Caf\xc3\xa9 \xe2\x9c\xbf"},  // well-formed UTF-8 stays
      {"x\nOpen URL: https://evil", "x\\x0aOpen URL: https://evil"},
      {std::string("a\0b\r\t\x7f", 6), "a\\x00b\\x0d\\x09\\x7f"},
      {"\xe2\x80\xae" "gnp.exe", "\\u202egnp.exe"},                 // right-to-left override
      {"\xe2\x81\xa6x\xe2\x81\xa9", "\\u2066x\\u2069"},            // isolates
      {"\xc2\x85", "\\x85"},                                       // a C1 control (next line)
      {"\xff\xfe", "\\xff\\xfe"},                                  // not UTF-8
      {"\xc3", "\\xc3"},                                           // cut short
      {"\xc0\xaf", "\\xc0\\xaf"},                                  // overlong '/'
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                         // a surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(Log::Printable(c.outside), c.shown) << c.shown;
}

}  // namespace
}  // namespace wd
