#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wd {

// Hands a picture to the player outside the app, and only after a grown-up has
// answered the parental gate: nothing leaves on a wrong answer or Cancel.
//
// On the desktop the picture is copied into the player's pictures folder, in a
// "Wedding Day" folder made when missing: the setting "picturesFolder" when it is
// set, else what `xdg-user-dir PICTURES` names, else ~/Pictures. A copy never
// replaces a file: a name that is taken gets " 2", " 3", ... before ".png". The
// browser build has its own implementation beside this one
// (engine/net/PictureShare.web.cpp): the browser's share sheet where it shares
// files, else a download.
class PictureShare {
 public:
  struct Outcome {
    enum class Kind { Shared, Refused, Failed };
    Kind kind = Kind::Refused;
    // Shared: where the picture went, for the player to read; empty when the
    // system's share sheet took it.
    std::string where;
  };

  // Asks the gate, then shares `png` under `fileName` (a plain name ending in
  // ".png"). `done` runs exactly once, on the main thread: Refused when the gate was
  // not passed, Failed (logged) when the copy could not be made.
  static void Share(std::vector<std::uint8_t> png, std::string fileName, std::function<void(const Outcome&)> done);
};

}  // namespace wd
