// wd_png_pixels_equal A.png B.png [A2.png B2.png ...]: whether each pair of PNG files
// holds the same picture, compared as the game decodes it (8-bit RGBA, any colour type
// and bit depth, every check of files from outside). Used by tools/recompress-art to
// prove a recompressed file identical to the one it replaces. Prints each pair that
// differs or cannot be read; exits 0 when every pair matches, 1 otherwise, 2 on misuse.
#include <algorithm>
#include <cstdio>

#include "platform/assets/Png.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s A.png B.png [A2.png B2.png ...]\n", argv[0]);
    return 2;
  }
  wd::Log::SetEcho(false);
  int differing = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const wd::TexturePtr a = wd::Png::LoadFile(argv[i]), b = wd::Png::LoadFile(argv[i + 1]);
    const bool same = a && b && a->width() == b->width() && a->height() == b->height() &&
                      std::ranges::equal(a->pixels(), b->pixels());
    if (!same) {
      std::printf("%s and %s differ%s\n", argv[i], argv[i + 1], a && b ? "" : " (one cannot be read)");
      ++differing;
    }
  }
  return differing ? 1 : 0;
}
