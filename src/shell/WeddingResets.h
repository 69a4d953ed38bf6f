#pragma once

namespace wd {

// The routines that start a new wedding or leave a game by forgetting earlier
// choices. Each deletes its keys and then commits the store. "SelectedGirl",
// "SelectedGroom", "CakeBase", the unlock lists and the start, rating and sound
// keys survive all of them. The spa salon's home button forgets nothing.
class WeddingResets {
 public:
  // Play on the home scene: the bride, groom and cake choices (but "CakeBase") and
  // every make-up file.
  static void Play();
  // The ceremony's home button: the same keys; the make-up files stay.
  static void CeremonyHome();
  // The home buttons of the game scenes: each forgets its own choices.
  static void BrideDressUpHome();   // the nine bride keys
  static void GroomDressUpHome();   // the seven groom keys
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
