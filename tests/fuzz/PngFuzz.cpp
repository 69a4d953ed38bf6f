#include "FuzzSupport.h"
#include "platform/assets/Png.h"

// Decoding with the game's limits (size, chunks, memory), then encoding back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wd::fuzz::QuietLog();
  std::string error;
  wd::TexturePtr texture = wd::Png::Decode({data, size}, &error);
  if (texture && texture->width() * texture->height() <= 256 * 256) {
    const std::vector<std::uint8_t> again = wd::Png::Encode(*texture);
    if (!wd::Png::Decode(again)) __builtin_trap();
  }
  return 0;
}
