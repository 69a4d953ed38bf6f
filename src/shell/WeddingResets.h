#pragma once
#include <string_view>
#include <vector>

namespace wd {

// The routines that start a new wedding or leave a game by forgetting earlier
// choices. Each deletes its keys and then commits the store. "SelectedGirl",
// "SelectedGroom", "CakeBase", the unlock lists and the start, rating and sound
// keys survive all of them. The spa salon's home button forgets nothing.
//
// The choice keys are those of the bride's, the groom's and the cake's outfit
// tables, which live in folders above this one: each folder hands its table's keys
// over when the game's components are registered (Forgets).
class WeddingResets {
 public:
  enum class Wearer { kBride, kGroom, kCake };

  // The choice keys the resets forget for `wearer`, replacing any given before.
  static void Forgets(Wearer wearer, std::vector<std::string_view> keys);

  // Play on the home scene: the bride, groom and cake choices (but "CakeBase") and
  // every make-up file.
  static void Play();
  // The ceremony's home button: the same keys; the make-up files stay.
  static void CeremonyHome();
  // The home buttons of the game scenes: each forgets its own choices.
  static void BrideDressUpHome();   // the bride's keys
  static void GroomDressUpHome();   // the groom's keys
  static void CakeMakerHome();      // the cake keys but "CakeBase"
  static void MakeUpSalonHome();    // no key; every make-up file

 private:
  struct Forget {
    bool bride = false;
    bool groom = false;
    bool cake = false;
    bool makeUpFiles = false;
  };
  static void Apply(Forget what);
};

}  // namespace wd
