#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/ScriptCommand.h"

namespace wd {

// Splits script text into commands, one a line. Blank lines and comments are
// skipped: a line whose first word starts with "#", and the rest of a line from
// a "#" that stands alone as a word ("click Canvas/#0  # the first child").
// Words are separated by blanks; a word in double quotes may hold blanks, and
// \" and \\ inside it stand for " and \.
class ScriptParser {
 public:
  struct Problem {
    int line = 0;
    std::string message;
  };
  // False with the first problem (an unterminated quote, text glued to a closing quote).
  static bool Parse(std::string_view text, std::vector<ScriptCommand>& commands, Problem& problem);

 private:
  static bool SplitLine(const std::string& line, std::vector<ScriptToken>& words, std::string& error);
};

}  // namespace wd
