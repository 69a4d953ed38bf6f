/*
 * Turns the command line into an AppArguments and supplies the help text. Parse walks the
 * arguments once, matching each against a table of flags and a table of text options that point
 * straight at the fields to fill; --seed and --set are handled apart because their values need
 * parsing. It stops at the first mistake with a message in `error`, and acting on the options is
 * left to the caller.
 */
#include "engine/core/AppArguments.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace wd {
namespace {

// The whole text must be one number that fits 64 bits: "12x" fails the end check, "-1" has no
// digits to read for an unsigned type, and 18446744073709551616 is out of range.
bool ParseSeed(std::string_view text, std::uint64_t& seed) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// Kept by hand beside the tables in Parse, so a new option needs a line here too.
const char* AppArguments::Usage() {
  return "usage: weddingday [--assets DIR] [--data-dir DIR] [--fresh-data] [--seed N] [--scene NAME]\n"
         "                  [--headless] [--script FILE [--window]] [--screenshots DIR] [--check-scenes]\n"
         "                  [--list-components] [--set KEY=VALUE]... [--help]\n"
         "  --assets DIR       the asset folder (scenes, art, audio, ...)\n"
         "  --data-dir DIR     the persistent data folder (default: the per-user data folder)\n"
         "  --fresh-data       empty the data folder before starting\n"
         "  --seed N           seed of the random numbers (default: 1 headless, a fresh one in the window)\n"
         "  --scene NAME       start in this scene instead of the first scene\n"
         "  --headless         no window: render off-screen; run the first scene for 10 s and\n"
         "                     write a screenshot of it\n"
         "  --script FILE      play the script headless (implies --headless) and exit with 0 when\n"
         "                     every expectation held, 1 when one failed, 2 on a script error\n"
         "  --window           play the script in a window, through its frame loop, as the page\n"
         "                     does (frames still advance 1/60 s each)\n"
         "  --screenshots DIR  where screenshots go (default: out)\n"
         "  --check-scenes     validate every scene and prefab file and exit\n"
         "  --list-components  print a reference of every component type (Markdown) and exit\n"
         "  --set KEY=VALUE    override a setting of assets/settings.json for this run\n";
}

bool AppArguments::Parse(int argc, const char* const* argv, AppArguments& out, std::string& error) {
  // Drops values from an earlier call. After a failure, `out` holds the options read before the
  // mistake.
  out = {};
  const std::pair<std::string_view, bool*> flags[] = {
      {"--fresh-data", &out.freshData}, {"--headless", &out.headless}, {"--check-scenes", &out.checkScenes},
      {"--window", &out.window}, {"--help", &out.help}, {"--list-components", &out.listComponents}};
  const std::pair<std::string_view, std::string*> values[] = {{"--assets", &out.assetDir},
                                                              {"--data-dir", &out.dataDir},
                                                              {"--scene", &out.scene},
                                                              {"--script", &out.script},
                                                              {"--screenshots", &out.screenshotDir}};
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    bool* flag = nullptr;
    for (const auto& [name, target] : flags)
      if (option == name) flag = target;
    std::string* text = nullptr;
    for (const auto& [name, target] : values)
      if (option == name) text = target;
    if (flag) {
      *flag = true;
      continue;
    }
    // Must come before the value check, so that a mistyped last option is reported as unknown and
    // not as lacking a value.
    if (!text && option != "--seed" && option != "--set") {
      error = "unknown option \"" + std::string(option) + "\"";
      return false;
    }
    // An empty value counts as missing, since an empty string in the fields means the default.
    if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
      error = std::string(option) + " needs a value";
      return false;
    }
    // Advancing i here keeps the value from being read as the next option.
    const std::string_view value = argv[++i];
    if (text) {
      *text = std::string(value);
    } else if (option == "--set") {
      // Splits at the first '=': "a=b=c" gives key "a" and value "b=c". "a=" is accepted with an
      // empty value, "=b" is refused.
      const std::size_t equals = value.find('=');
      if (equals == 0 || equals == std::string_view::npos) {
        error = "--set takes KEY=VALUE, not \"" + std::string(value) + "\"";
        return false;
      }
      // A repeated key is added again, not replaced, while other options given twice keep the last
      // value.
      out.settings.emplace_back(value.substr(0, equals), value.substr(equals + 1));
    } else if (std::uint64_t seed = 0; ParseSeed(value, seed)) {
      out.seed = seed;
    } else {
      error = "--seed takes a non-negative integer, not \"" + std::string(value) + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace wd
