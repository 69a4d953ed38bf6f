#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace wd {

// JSON from outside (asset files, the preference store, settings, downloaded
// documents) is parsed with a bound on its nesting, because copying, printing
// and building from a value all recurse, and a file nested 200,000 deep would
// overflow the stack. Values from such files are shown in log lines only as a
// short excerpt.
class JsonLimits {
 public:
  static constexpr int kMaxDepth = 256;
  static constexpr std::size_t kExcerptChars = 60;
  // A parser message quotes the offending token, which may be the whole file.
  static constexpr std::size_t kMessageChars = 200;

  // Parses one document nested at most kMaxDepth deep; false with the reason otherwise.
  template <class J>
  static bool Parse(std::string_view text, J& out, std::string& why, bool comments = false) {
    bool tooDeep = false;
    const typename J::parser_callback_t limit = [&tooDeep](int depth, typename J::parse_event_t event, J&) {
      const bool opens = event == J::parse_event_t::object_start || event == J::parse_event_t::array_start;
      if (opens && depth >= kMaxDepth) tooDeep = true;
      return !tooDeep;
    };
    try {
      out = J::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/true, comments);
    } catch (const typename J::exception& e) {
      why = tooDeep ? TooDeep() : Shorten(e.what(), kMessageChars);
      return false;
    }
    if (!tooDeep) return true;
    out = J();
    why = TooDeep();
    return false;
  }

  // The value as JSON text, cut to kExcerptChars (then "...").
  template <class J>
  static std::string Excerpt(const J& value) {
    return Shorten(value.dump(-1, ' ', false, J::error_handler_t::replace), kExcerptChars);
  }

 private:
  static std::string TooDeep() {
    return "values nest deeper than " + std::to_string(kMaxDepth) + " levels";
  }
  static std::string Shorten(std::string text, std::size_t chars) {
    if (text.size() <= chars) return text;
    std::size_t cut = chars - 3;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
    text.resize(cut);
    return text + "...";
  }
};

}  // namespace wd
