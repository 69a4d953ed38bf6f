#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace wd {

// The pictures a figure wears from its catalogue before anything is put on, by asset
// path: the catalogue's own pictures (the cake's defaults), the chosen character's
// record (her pictures and her defaults) and the stored item of each list. A scene
// that dresses a figure names them when it is prepared (Scene::AddPictures), as its
// files name no catalogue item. What cannot be read names nothing: the scene's load
// reports it.
struct CataloguePictures {
  struct List {
    std::string_view name;       // the list's name in the catalogue's data file
    std::string_view choiceKey;  // the stored position; empty: none
  };

  std::string catalogue;            // the catalogue's asset path
  std::string_view characters;      // its list of characters; empty: none
  std::string_view characterField;  // the catalogue's own choice of character, until one is stored
  std::string_view characterKey;    // the stored choice of character
  std::vector<List> lists;

  // The lists of an outfit table's rows.
  template <class Table>
  static std::vector<List> ListsOf(const Table& table) {
    std::vector<List> lists;
    for (const auto& row : table.rows())
      for (const auto& list : row.lists) lists.push_back({list.listName, list.choiceKey});
    return lists;
  }

  std::vector<std::string> Chosen() const;
};

}  // namespace wd
