#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Prefs.h"

namespace wd {

// The stored form of a catalogue's unlocked items: each unlocked position in
// decimal followed by a comma ("0,3,7,"), the empty text when none is unlocked.
class UnlockList {
 public:
  // The positions the text names. Characters are gathered up to each comma and the
  // piece becomes a position; text after the last comma is ignored ("2,5" names 2
  // only). Pieces that are not decimal whole numbers are skipped; one error line
  // naming `key` (the list's preference key, for the message) gives their count.
  static std::set<int> Parse(std::string_view text, std::string_view key = "");
  // The text naming every position whose flag is set.
  static std::string Format(const std::vector<bool>& unlocked);

  // Sets `unlocked` on each item whose position the list stored under `key` names.
  // Flags are only ever set here, never cleared; positions past the list's end
  // match no item.
  template <class Item>
  static void Restore(std::vector<Item>& items, std::string_view key) {
    for (int position : Parse(Prefs::GetString(key), key))
      if (position < static_cast<int>(items.size())) items[position].unlocked = true;
  }
  // Writes the list of `items` under `key` without committing the store.
  template <class Item>
  static void Store(const std::vector<Item>& items, std::string_view key) {
    std::vector<bool> unlocked;
    for (const Item& item : items) unlocked.push_back(item.unlocked);
    Prefs::SetString(key, Format(unlocked));
  }
};

}  // namespace wd
