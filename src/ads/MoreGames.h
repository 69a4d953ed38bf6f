#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wd {

// One app of the more-games catalogue, as far as the game reads it.
struct Datum {
  std::string imageName;  // full address of the app's icon
  std::string name;
  std::string url;        // the app's store page
};

// The catalogue: its apps in the service's order. The service's other keys
// (publisher contacts and credentials among them) are never read or kept.
struct MoreGames {
  std::vector<Datum> data;
};

// Reads a catalogue answer; nullopt with `why` when it is not a JSON object or
// nests too deeply.
std::optional<MoreGames> ReadMoreGames(std::string_view body, std::string* why);

}  // namespace wd
