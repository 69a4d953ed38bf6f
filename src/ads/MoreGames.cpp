/*
 * Turns a catalogue answer into a list of apps, keeping three strings of each element of "data".
 */
#include "ads/MoreGames.h"

#include "ads/RemoteJson.h"

namespace wd {

std::optional<MoreGames> ReadMoreGames(std::string_view body, std::string* why) {
  std::optional<Json> document = ParseRemoteJson(body, why);
  if (!document) return std::nullopt;
  if (!document->is_object()) {
    if (why) *why = "not a JSON object";
    return std::nullopt;
  }
  MoreGames games;
  // A missing or wrongly typed "data" gives an empty catalogue, not a failure.
  for (const Json& app : ArrayAt(*document, "data"))
    games.data.push_back({StringAt(app, "imageName"), StringAt(app, "name"), StringAt(app, "url")});
  return games;
}

}  // namespace wd
