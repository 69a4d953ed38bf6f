/*
 * Gives the handlers typed access to the words of a script line. Arguments are counted from the
 * end of the name, so their indexes shift when SetNameWords changes.
 */
#include "engine/script/ScriptCommand.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace wd {

ScriptCommand::ScriptCommand(int line, std::string source, std::vector<ScriptToken> words)
    : line_(line), source_(std::move(source)), words_(std::move(words)) {}

std::string ScriptCommand::name() const {
  std::string name;
  for (std::size_t i = 0; i < nameWords_ && i < words_.size(); ++i) name += (i ? " " : "") + words_[i].text;
  return name;
}

std::string ScriptCommand::RestFrom(std::size_t i) const {
  if (i >= argCount()) return {};
  // A last argument written "a b" gives a b without quotes; with more arguments following, the
  // quotes stay, because the text is cut from the source line.
  if (i + 1 == argCount() && arg(i).quoted) return arg(i).text;
  return source_.substr(arg(i).begin, words_.back().end - arg(i).begin);
}

std::optional<double> ScriptCommand::Number(std::size_t i) const {
  if (i >= argCount() || arg(i).quoted) return std::nullopt;
  const std::string& text = arg(i).text;
  double value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing characters are refused ("12px"), and so are "inf" and "nan", which from_chars
  // accepts.
  if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ScriptCommand::Int(std::size_t i) const {
  if (i >= argCount() || arg(i).quoted) return std::nullopt;
  const std::string& text = arg(i).text;
  int value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "7.5" stops at the point and is refused; a value too large for int sets ec.
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ScriptCommand::Bool(std::size_t i) const {
  if (i >= argCount() || arg(i).quoted) return std::nullopt;
  if (arg(i).text == "true") return true;
  if (arg(i).text == "false") return false;
  return std::nullopt;
}

bool ScriptCommand::IsPlainFileName(const std::string& name) {
  // Any ".." is refused, even inside a name such as "a..b".
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace wd
