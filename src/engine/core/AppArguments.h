#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace wd {

// The command line of the weddingday program:
//   weddingday [--assets DIR] [--data-dir DIR] [--fresh-data] [--seed N] [--scene NAME]
//              [--headless] [--script FILE [--window]] [--screenshots DIR] [--check-scenes]
struct AppArguments {
  std::string assetDir;    // empty: the default asset folder
  std::string dataDir;     // empty: the per-user data folder
  bool freshData = false;  // empty the data folder first
  std::optional<std::uint64_t> seed;  // none: 1 for scripted runs, a fresh one in the window
  std::string scene;  // empty: the build settings' first scene
  bool headless = false;
  std::string script;         // a script to play (headless)
  bool window = false;        // play the script in the window instead
  std::string screenshotDir;  // empty: "out"
  bool checkScenes = false;
  bool help = false;
  bool listComponents = false;
  std::vector<std::pair<std::string, std::string>> settings;  // --set KEY=VALUE, in order

  // False with a message on an unknown option, a missing or malformed value.
  static bool Parse(int argc, const char* const* argv, AppArguments& out, std::string& error);
  static const char* Usage();
};

}  // namespace wd
