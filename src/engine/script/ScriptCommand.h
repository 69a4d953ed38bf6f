#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace wd {

// A word of a script line. A word in double quotes may hold spaces; `text` is
// the word without its quotes and escapes.
struct ScriptToken {
  std::string text;
  bool quoted = false;
  std::size_t begin = 0;  // offsets of the word in the line, quotes included
  std::size_t end = 0;
};

// One command of a script: the words of one line. Its name is its first word,
// or its first two words for commands such as "expect log" (the runner decides
// which, by what is registered); the remaining words are its arguments.
class ScriptCommand {
 public:
  ScriptCommand(int line, std::string source, std::vector<ScriptToken> words);

  int line() const { return line_; }
  const std::string& source() const { return source_; }
  const std::vector<ScriptToken>& words() const { return words_; }

  void SetNameWords(std::size_t count) { nameWords_ = count; }
  std::string name() const;
  std::size_t argCount() const { return words_.size() - nameWords_; }
  const ScriptToken& arg(std::size_t i) const { return words_[nameWords_ + i]; }
  // The text of argument i and all after it, as written (inner spacing kept); a
  // single quoted argument comes without its quotes.
  std::string RestFrom(std::size_t i) const;

  // Argument i read as a number, an int, or true/false; nullopt when it is none.
  std::optional<double> Number(std::size_t i) const;
  std::optional<int> Int(std::size_t i) const;
  std::optional<bool> Bool(std::size_t i) const;

  // A file name without folders ("Blush.png"): not empty, no slash, backslash or "..".
  static bool IsPlainFileName(const std::string& name);

 private:
  int line_;
  std::string source_;
  std::vector<ScriptToken> words_;
  std::size_t nameWords_ = 1;
};

}  // namespace wd
