/*
 * Works out from raw JSON and the stored choices which picture paths a figure starts with, without
 * loading a picture. Chosen gathers the catalogue's top-level strings, then one character's
 * record, then one item per list with a stored choice.
 */
#include "common/CataloguePictures.h"

#include "platform/assets/Assets.h"
#include "platform/scene/Json.h"
#include "platform/storage/Prefs.h"

namespace wd {
namespace {

// Every picture named in `value`.
void AddPictures(const Json& value, std::vector<std::string>& pictures) {
  ForEachString(value, [&pictures](const std::string& text) {
    if (text.ends_with(".png")) pictures.push_back(text);
  });
}

void AddItem(const Json& catalogue, std::string_view listName, int position, std::vector<std::string>& pictures) {
  const auto list = catalogue.find(std::string(listName));
  // A stored position may not fit the list: with 5 items, 5 or -1 adds nothing.
  if (list == catalogue.end() || !list->is_array() || position < 0 || position >= static_cast<int>(list->size()))
    return;
  AddPictures((*list)[static_cast<std::size_t>(position)], pictures);
}

}  // namespace

std::vector<std::string> CataloguePictures::Chosen() const {
  Json document;
  std::vector<std::string> pictures;
  if (!Assets::ReadJson(catalogue, document, nullptr) || !document.is_object()) return pictures;
  // Only direct string values count here; taking arrays too would name every item of every list.
  for (const auto& [key, value] : document.items())
    if (value.is_string()) AddPictures(value, pictures);
  if (!characters.empty()) {
    const auto field = document.find(std::string(characterField));
    const int own = field != document.end() && field->is_number_integer() ? field->get<int>() : 0;
    AddItem(document, characters, Prefs::GetInt(characterKey, own), pictures);
  }
  // Without a stored key the list adds nothing, rather than the item at a fallback position.
  for (const List& list : lists)
    if (!list.choiceKey.empty() && Prefs::HasKey(list.choiceKey))
      AddItem(document, list.name, Prefs::GetInt(list.choiceKey), pictures);
  return pictures;
}

}  // namespace wd
