/*
 * Exercises PNG encoding, decoding, saving, loading and size reading with pictures and byte
 * streams built in memory. Good input comes from Png::Encode or, for formats it does not produce,
 * from libspng directly; bad input is made by cutting, flipping or hand-assembling chunks.
 * Decoding tests compare pixels exactly, while refusal tests look at the null result together with
 * the reason or the captured log. The file tests work in a folder of their own, which is emptied
 * before and removed after each test.
 */
#include "platform/assets/Png.h"

#include <gtest/gtest.h>
#include <spng.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/PictureTestSupport.h"
#include "LogCapture.h"

namespace wd {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::SamePixels;

// Every channel varies, and some fully transparent pixels keep a colour, which
// PNG stores as it is.
Texture Varied(int width, int height) {
  std::vector<Rgba8> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Values wrap at 256: in a 37 x 23 picture, x = 36 and y = 22 give red 274, stored as 18.
      // Alpha cycles through 0, 60, 120, 180 and 240, so pixel (5, 0) is fully transparent yet
      // keeps red 35 and blue 5.
      pixels.push_back({static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 13),
                        static_cast<std::uint8_t>(x ^ y),
                        static_cast<std::uint8_t>((x + y) % 5 * 60)});
    }
  }
  return Texture(width, height, std::move(pixels));
}


// A PNG written by libspng itself, for colour types and chunks Png::Encode never makes.
struct RawPng {
  spng_ihdr ihdr;
  // The pointers are borrowed and must stay valid until Encoded returns. A null chunk pointer
  // means that chunk is not written.
  const void* data;
  std::size_t size;
  spng_plte* plte = nullptr;
  spng_trns* trns = nullptr;
  spng_text* text = nullptr;
};

// Returns an empty vector when libspng refuses the input, so callers assert that the result is not
// empty before using it.
Bytes Encoded(const RawPng& raw) {
  spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
  // Must be set before encoding; the finished file is then collected from memory with
  // spng_get_png_buffer.
  spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
  // libspng takes a non-const pointer, so it gets a local copy of the header.
  spng_ihdr ihdr = raw.ihdr;
  spng_set_ihdr(ctx, &ihdr);
  if (raw.plte) spng_set_plte(ctx, raw.plte);
  if (raw.trns) spng_set_trns(ctx, raw.trns);
  if (raw.text) spng_set_text(ctx, raw.text, 1);
  Bytes bytes;
  // SPNG_FMT_PNG means the data is already in the layout the header describes, without conversion.
  // Finalizing writes the end chunk, which completes the file.
  if (spng_encode_image(ctx, raw.data, raw.size, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0) {
    std::size_t length = 0;
    int error = 0;
    auto* buffer = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx, &length, &error));
    bytes.assign(buffer, buffer + length);
    // Ownership of the buffer passes to the caller, and freeing the context does not release it.
    std::free(buffer);
  }
  spng_ctx_free(ctx);
  return bytes;
}

// The CRC that PNG puts at the end of each chunk, computed bit by bit without a table.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the polynomial
    // is applied only when the bit shifted out was 1.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBigEndian(Bytes& bytes, std::uint32_t value) {
  // Highest byte first, as PNG requires: 100000 is 0x000186A0 and is written as 00 01 86 A0.
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& bytes, const char type[4], const Bytes& data) {
  // The length counts the data alone, while the CRC below covers the type and the data.
  PutBigEndian(bytes, static_cast<std::uint32_t>(data.size()));
  // Kept as an index because the inserts may reallocate the vector and would invalidate a pointer.
  std::size_t typeAt = bytes.size();
  bytes.insert(bytes.end(), type, type + 4);
  bytes.insert(bytes.end(), data.begin(), data.end());
  PutBigEndian(bytes, Crc32(bytes.data() + typeAt, 4 + data.size()));
}

// A well-formed signature and header (RGBA, 8 bits) with no picture data.
Bytes HeaderClaiming(std::uint32_t width, std::uint32_t height) {
  Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  PutBigEndian(ihdr, width);
  PutBigEndian(ihdr, height);
  // Bit depth 8, colour type 6, then zero for compression, filter and interlace. With width and
  // height this makes the 13 bytes an IHDR must have.
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  PutChunk(bytes, "IHDR", ihdr);
  PutChunk(bytes, "IEND", {});
  return bytes;
}

// Returns the position just after the type name, where the chunk's data begins. The search starts
// behind the 8-byte signature, so a hit is at least 12 and 0 can stand for "not found".
std::size_t ChunkDataAt(const Bytes& bytes, const char type[4]) {
  for (std::size_t i = 8; i + 4 <= bytes.size(); ++i) {
    if (std::memcmp(bytes.data() + i, type, 4) == 0) return i + 4;
  }
  return 0;
}

Bytes Flipped(Bytes bytes, std::size_t at) {
  // XOR with a nonzero value changes the byte whatever it held, and at() throws if the position
  // lies outside the data.
  bytes.at(at) ^= 0x5A;
  return bytes;
}

// A linear congruential generator, so a given seed yields the same bytes on every run and
// platform. The top byte is used because the low bits of such a generator repeat quickly.
Bytes RandomBytes(std::size_t size, std::uint32_t seed) {
  Bytes bytes;
  for (std::size_t i = 0; i < size; ++i) {
    seed = seed * 1664525u + 1013904223u;
    bytes.push_back(static_cast<std::uint8_t>(seed >> 24));
  }
  return bytes;
}

TEST(PngTest, RoundTripIsPixelExactForEverySetting) {
  Texture original = Varied(37, 23);
  // Besides the default, these are the two ends of zlib's range: level 0 stores without
  // compression and 9 compresses hardest. Neither level nor filter may change a pixel.
  const Png::EncodeSettings settings[] = {
      Png::kDefaultEncodeSettings, {0, Png::Filter::None}, {9, Png::Filter::Adaptive}};
  for (Png::EncodeSettings setting : settings) {
    Bytes bytes = Png::Encode(original, setting);
    ASSERT_FALSE(bytes.empty());
    TexturePtr decoded = Png::Decode(bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_TRUE(SamePixels(*decoded, original)) << "level " << setting.zlibLevel;
  }
}

TEST(PngTest, CorruptInputIsRefusedWithOneErrorLine) {
  const Bytes valid = Png::Encode(Varied(16, 16));
  const std::size_t idatData = ChunkDataAt(valid, "IDAT");
  ASSERT_GT(idatData, 0u);
  // With a genuine signature in front, the noise reaches the chunk parser instead of failing at
  // the first 8 bytes.
  Bytes signatureThenNoise(valid.begin(), valid.begin() + 8);
  Bytes noise = RandomBytes(300, 7);
  signatureThenNoise.insert(signatureThenNoise.end(), noise.begin(), noise.end());

  struct Case {
    const char* name;
    Bytes bytes;
    const char* reasonPart;
  };
  // The offsets follow the PNG layout: 8 signature bytes, 4 length, 4 type and 13 header bytes put
  // the header CRC at 29. Cutting at 20 ends the file right after the width.
  const Case cases[] = {
      {"empty", {}, "no data"},
      {"signature only", Bytes(valid.begin(), valid.begin() + 8), ""},
      {"truncated header", Bytes(valid.begin(), valid.begin() + 20), ""},
      {"truncated data", Bytes(valid.begin(), valid.begin() + idatData + 10), ""},
      {"bad header CRC", Flipped(valid, 29), ""},
      {"corrupt data", Flipped(valid, idatData + 3), ""},
      {"random bytes", RandomBytes(1000, 1), ""},
      {"signature then noise", signatureThenNoise, ""},
      {"zero width", HeaderClaiming(0, 10), ""},
      {"100000 x 100000", HeaderClaiming(100000, 100000), "100000 x 100000"},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so the count of one error line belongs to this case alone.
    test::CapturedLog errors;
    std::string reason;
    EXPECT_EQ(Png::Decode(c.bytes, &reason), nullptr) << c.name;
    EXPECT_FALSE(reason.empty()) << c.name;
    EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.name << ": " << reason;
    ASSERT_EQ(errors.Errors().size(), 1u) << c.name;
    // The log line is a fixed prefix plus the returned reason, so the two reports cannot drift
    // apart.
    EXPECT_EQ(errors.Errors()[0], "Png: cannot decode picture: " + reason);
  }
}

TEST(PngTest, BundledArtSkipsChecksumsThatOutsideFilesMustPass) {
  const Texture original = Varied(16, 16);
  const Bytes valid = Png::Encode(original);
  const std::size_t idatData = ChunkDataAt(valid, "IDAT");
  ASSERT_GT(idatData, 0u);
  // A chunk's length stands in the four bytes before its type, which puts it 8 to 5 bytes before
  // the data.
  const std::size_t idatLength = (std::size_t{valid[idatData - 8]} << 24) | (std::size_t{valid[idatData - 7]} << 16) |
                                 (std::size_t{valid[idatData - 6]} << 8) | valid[idatData - 5];
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // Neither damaged byte carries size or pixel information: one is in the header's CRC, the other
  // ends the zlib stream's checksum. The second flip also breaks the CRC of the chunk around it. A
  // decoder that skips these checks therefore still gets the exact picture.
  const Case cases[] = {
      {"header CRC", Flipped(valid, 29)},
      {"zlib checksum", Flipped(valid, idatData + idatLength - 1)},
  };
  for (const Case& c : cases) {
    test::CapturedLog errors;
    EXPECT_EQ(Png::Decode(c.bytes), nullptr) << c.name;
    const TexturePtr bundled = Png::Decode(c.bytes, nullptr, Png::Origin::Bundled);
    ASSERT_NE(bundled, nullptr) << c.name;
    EXPECT_TRUE(SamePixels(*bundled, original)) << c.name;
  }
  // The size limit holds for bundled art too.
  test::CapturedLog errors;
  // At four bytes a pixel this header asks for 40,000,000,000 bytes, so the origin must not lift
  // the limit.
  EXPECT_EQ(Png::Decode(HeaderClaiming(100000, 100000), nullptr, Png::Origin::Bundled), nullptr);
}

TEST(PngTest, SideLimitRefusesWidePictures) {
  test::CapturedLog errors;
  std::string reason;
  // Encoding has no such limit: the picture is written, and only decoding refuses it.
  EXPECT_EQ(Png::Decode(Png::Encode(Texture(3000, 10)), &reason), nullptr);
  EXPECT_NE(reason.find("3000 x 10"), std::string::npos) << reason;

  // The limit is inclusive, so a side of exactly kMaxSide still decodes.
  TexturePtr atLimit = Png::Decode(Png::Encode(Texture(Png::kMaxSide, 1)));
  ASSERT_NE(atLimit, nullptr);
  EXPECT_EQ(atLimit->width(), Png::kMaxSide);
}

// 2 MiB of compressed text squeezed into a 2 KiB chunk: the chunk limits stop the inflation.
TEST(PngTest, CompressedTextBombIsRefused) {
  std::string bomb(2 << 20, 'x');
  spng_text text{};
  std::strcpy(text.keyword, "Comment");
  // A zTXt chunk holds its text compressed, which is how so long a run of one letter fits in a
  // tiny file.
  text.type = SPNG_ZTXT;
  text.length = bomb.size();
  text.text = bomb.data();
  const std::uint8_t pixel[4] = {1, 2, 3, 4};
  Bytes bytes = Encoded(
      {{1, 1, 8, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, 0, 0, 0}, pixel, 4, nullptr, nullptr, &text});
  ASSERT_FALSE(bytes.empty());
  // Confirms the premise: under 4096 bytes on disk for 2,097,152 bytes of text, more than 512 to
  // 1.
  ASSERT_LT(bytes.size(), 4096u);

  test::CapturedLog errors;
  std::string reason;
  EXPECT_EQ(Png::Decode(bytes, &reason), nullptr);
  EXPECT_NE(reason.find("limits"), std::string::npos) << reason;
  EXPECT_EQ(errors.Errors().size(), 1u);
}

TEST(PngTest, OtherColourTypesDecodeToRgba8) {
  spng_plte plte{};
  plte.n_entries = 3;
  // The fourth value has no effect on the result: a PLTE chunk stores only red, green and blue,
  // and transparency comes from the separate tRNS chunk below.
  plte.entries[0] = {255, 0, 0, 0};
  plte.entries[1] = {0, 255, 0, 0};
  plte.entries[2] = {0, 0, 255, 0};
  spng_trns paletteAlpha{};
  paletteAlpha.n_type3_entries = 2;
  paletteAlpha.type3_alpha[0] = 255;
  paletteAlpha.type3_alpha[1] = 100;  // entry 2 has no alpha: opaque
  // Reversed on purpose, so the expected pixels run blue, green with alpha 100, red; ignoring the
  // indices would show.
  const std::uint8_t indices[3] = {2, 1, 0};
  const std::uint8_t grey[3] = {0, 128, 255};
  // The middle sample differs in its two bytes: 0x80FF must become 0x80, which is 128, and reading
  // the wrong byte would give 255.
  const std::uint16_t grey16[3] = {0x0000, 0x80FF, 0xFFFF};  // host order for SPNG_FMT_PNG
  spng_trns greyKey{};
  // Pixels equal to this grey become fully transparent but keep their colour, hence {128, 128,
  // 128, 0} below.
  greyKey.gray = 128;

  struct Case {
    const char* name;
    Bytes png;
    std::array<Rgba8, 3> expected;
  };
  const Case cases[] = {
      {"palette with alpha",
       Encoded({{3, 1, 8, SPNG_COLOR_TYPE_INDEXED, 0, 0, 0}, indices, 3, &plte, &paletteAlpha}),
       {{{0, 0, 255, 255}, {0, 255, 0, 100}, {255, 0, 0, 255}}}},
      {"grey 8-bit",
       Encoded({{3, 1, 8, SPNG_COLOR_TYPE_GRAYSCALE, 0, 0, 0}, grey, 3}),
       {{{0, 0, 0, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}}}},
      {"grey 8-bit with transparent key",
       Encoded({{3, 1, 8, SPNG_COLOR_TYPE_GRAYSCALE, 0, 0, 0}, grey, 3, nullptr, &greyKey}),
       {{{0, 0, 0, 255}, {128, 128, 128, 0}, {255, 255, 255, 255}}}},
      {"grey 16-bit",
       Encoded({{3, 1, 16, SPNG_COLOR_TYPE_GRAYSCALE, 0, 0, 0}, grey16, sizeof grey16}),
       {{{0, 0, 0, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}}}},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.png.empty()) << c.name;
    TexturePtr decoded = Png::Decode(c.png);
    ASSERT_NE(decoded, nullptr) << c.name;
    // Asserted before the loop, because GetPixel is called for x from 0 to 2.
    ASSERT_EQ(decoded->width(), 3) << c.name;
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(decoded->GetPixel(x, 0), c.expected[x]) << c.name << " " << x;
  }
}

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture do not share files.
    folder_ = std::filesystem::temp_directory_path() /
              ("wd-png-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears whatever an interrupted earlier run may have left under the same name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(PngFileTest, SavedFileLoadsBackNamedAfterTheFile) {
  Texture original = Varied(9, 5);
  std::filesystem::path path = folder_ / "Blush.png";
  ASSERT_TRUE(Png::SaveFile(original, path));
  TexturePtr loaded = Png::LoadFile(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(SamePixels(*loaded, original));
  // The name is the file name with its extension and without the folder.
  EXPECT_EQ(loaded->name(), "Blush.png");
  // No temporary file may remain beside the picture after a successful save.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Blush.png.tmp"));
}

TEST_F(PngFileTest, FailedSaveKeepsThePreviousFile) {
  Texture original = Varied(4, 4);
  std::filesystem::path path = folder_ / "LipStick.png";
  ASSERT_TRUE(Png::SaveFile(original, path));
  test::CapturedLog errors;
  // An empty picture is refused, and the file already at this path must survive the attempt.
  EXPECT_FALSE(Png::SaveFile(Texture(0, 0), path));
  // Saving does not create missing parent folders; it fails and logs, which makes the second of
  // the two error lines.
  EXPECT_FALSE(Png::SaveFile(original, folder_ / "missing-folder" / "x.png"));
  EXPECT_EQ(errors.Errors().size(), 2u);
  TexturePtr loaded = Png::LoadFile(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(SamePixels(*loaded, original));
}

TEST_F(PngFileTest, UnreadableFilesGiveNullAndNameThePath) {
  std::filesystem::path garbage = folder_ / "garbage.png";
  // The temporary stream closes at the end of the statement, so the text is on disk before
  // anything reads it.
  std::ofstream(garbage, std::ios::binary) << "not a picture";
  // The last path is the folder itself: it exists but cannot be read as a file.
  for (const std::filesystem::path& path : {folder_ / "absent.png", garbage, folder_}) {
    test::CapturedLog errors;
    EXPECT_EQ(Png::LoadFile(path), nullptr) << path;
    ASSERT_EQ(errors.Errors().size(), 1u) << path;
    EXPECT_NE(errors.Errors()[0].find(path.string()), std::string::npos) << errors.Errors()[0];
  }
}

TEST_F(PngFileTest, SizeIsReadFromTheHeaderAlone) {
  const std::filesystem::path picture = folder_ / "veil.png";
  ASSERT_TRUE(Png::SaveFile(Varied(7, 3), picture));
  int width = 0, height = 0;
  std::string error;
  ASSERT_TRUE(Png::ReadSize(picture, width, height, error)) << error;
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 3);

  const std::filesystem::path garbage = folder_ / "garbage.png", huge = folder_ / "huge.png",
                              empty = folder_ / "empty.png";
  // At 32 bytes the text is longer than the 24 that reach to the end of a PNG's height field, so
  // it is not refused merely for being short.
  std::ofstream(garbage, std::ios::binary) << "not a picture at all, not at all";
  // Both headers are well formed with correct CRCs, so only the claimed width, 100000 or 0, can be
  // the cause of refusal.
  const Bytes hugeHeader = HeaderClaiming(100000, 10), emptyHeader = HeaderClaiming(0, 10);
  std::ofstream(huge, std::ios::binary).write(reinterpret_cast<const char*>(hugeHeader.data()), hugeHeader.size());
  std::ofstream(empty, std::ios::binary).write(reinterpret_cast<const char*>(emptyHeader.data()), emptyHeader.size());
  for (const std::filesystem::path& path : {folder_ / "absent.png", garbage, huge, empty}) {
    // The string is reused, and an old message would satisfy the check below.
    error.clear();
    EXPECT_FALSE(Png::ReadSize(path, width, height, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
}

}  // namespace
}  // namespace wd
