#pragma once
#include <string_view>

namespace wd {

// The keys of the preference store that no outfit table holds, defined once; the
// keys of what the bride, the groom and the cake wear are written in their tables'
// rows (below). Scenes hand choices to later scenes (and to later runs) only through
// these keys and the make-up files (MakeUpFiles); code elsewhere names a key through
// this class or a row, never by its text.
//
// Value forms: an item index is the zero-based position of the chosen item in its
// catalogue list (absent: the default item); a flag is 1 or 0; an unlock list is
// the text UnlockList reads and writes.
class PrefKeys {
 public:
  // Start, rating and sound.
  static constexpr std::string_view kAppStartedNumber = "appStartedNumber";  // int, starts since the last rate prompt
  static constexpr std::string_view kAlreadyRated = "alreadyRated";          // flag
  static constexpr std::string_view kSoundOn = "SoundOn";                    // flag, absent: sound on
  static constexpr std::string_view kMusicOn = "MusicOn";                    // flag, read only when SoundOn exists

  // Chosen characters (item indices); no reset deletes them.
  static constexpr std::string_view kSelectedGirl = "SelectedGirl";
  static constexpr std::string_view kSelectedGroom = "SelectedGroom";

  // The choice keys (item indices) and unlock lists of the bride, the groom and the
  // cake are written in the rows of their outfit tables (BrideOutfit, GroomOutfit,
  // CakeOutfit), which every scene and reset reads.
};

}  // namespace wd
