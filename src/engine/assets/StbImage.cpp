// The one build of stb_image in the program: PNG only, for the game's own art (Png.cpp).
// Pictures beyond Png::kMaxSide are refused from their header before this is called;
// the limit below is a second guard. stb_image allocates with std::malloc, its
// default, as Texture::PixelBlock frees what it takes over.
#include "platform/assets/Png.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS (wd::Png::kMaxSide)
#include <stb_image.h>
