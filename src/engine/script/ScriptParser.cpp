/*
 * Turns script text into commands in one pass: Parse cuts it into numbered lines and SplitLine
 * cuts each line into words. Words carry their begin and end offsets in the line, which travels
 * with them into the command. The first malformed line stops the parse and leaves the commands of
 * earlier lines in the output.
 */
#include "engine/script/ScriptParser.h"

#include <cctype>

namespace wd {
namespace {

// The cast matters: std::isspace is undefined for negative values, which a plain char may hold for
// UTF-8 bytes.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads a quoted word starting at line[pos] == '"'; pos ends after the closing quote.
bool ReadQuoted(const std::string& line, std::size_t& pos, std::string& out, std::string& error) {
  for (++pos; pos < line.size(); ++pos) {
    const char c = line[pos];
    if (c == '"') {
      ++pos;
      if (pos < line.size() && !IsBlank(line[pos])) {
        error = "text right after a closing quote";
        return false;
      }
      return true;
    }
    // Before any character other than a quote or a backslash, the backslash is ordinary text, so
    // "a\nb" keeps both the backslash and the n.
    if (c == '\\' && pos + 1 < line.size() && (line[pos + 1] == '"' || line[pos + 1] == '\\')) ++pos;
    out += line[pos];
  }
  error = "a quote is not closed";
  return false;
}

}  // namespace

bool ScriptParser::SplitLine(const std::string& line, std::vector<ScriptToken>& words, std::string& error) {
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos >= line.size()) return true;
    const bool aloneHash = line[pos] == '#' && (pos + 1 == line.size() || IsBlank(line[pos + 1]));
    if ((words.empty() && line[pos] == '#') || aloneHash) return true;
    ScriptToken word;
    word.begin = pos;
    if (line[pos] == '"') {
      word.quoted = true;
      if (!ReadQuoted(line, pos, word.text, error)) return false;
    } else {
      while (pos < line.size() && !IsBlank(line[pos])) word.text += line[pos++];
    }
    word.end = pos;
    words.push_back(std::move(word));
  }
}

bool ScriptParser::Parse(std::string_view text, std::vector<ScriptCommand>& commands, Problem& problem) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte order mark
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t newline = text.find('\n', start);
    std::string line(text.substr(start, newline == std::string_view::npos ? text.npos : newline - start));
    // Stepping to size() + 1 after the last line ends the loop; text that ends in a newline gives
    // one more, empty line, which yields no command.
    start = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<ScriptToken> words;
    std::string error;
    if (!SplitLine(line, words, error)) {
      problem = {number, error};
      return false;
    }
    if (!words.empty()) commands.emplace_back(number, std::move(line), std::move(words));
  }
  return true;
}

}  // namespace wd
