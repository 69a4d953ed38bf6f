/*
 * Stores the input as an asset file and loads it through DataFile, so that file reading and JSON
 * parsing run as well as the two catalogue readers.
 */
#include "FuzzSupport.h"
#include "dressup/BrideDressUpData.h"
#include "dressup/GroomDressUpData.h"
#include "platform/scene/DataFile.h"

// The input is a catalogue file, read as both catalogue types.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wd::fuzz::QuietLog();
  wd::fuzz::UseFuzzAssetFolder();
  // Must come before the read below, which finds this file by its asset path.
  wd::fuzz::WriteFile(wd::fuzz::Scratch() / "assets/fuzz/Catalogue.json", data, size);
  std::vector<std::string> problems;
  wd::DataFile::Read("fuzz/Catalogue.json", "fuzz", [](const wd::Json& document, wd::FieldReader& reader) {
    wd::BrideDressUpData bride;
    wd::FieldTraits<wd::BrideDressUpData>::Read(document, bride, reader);
    wd::GroomDressUpData groom;
    wd::FieldTraits<wd::GroomDressUpData>::Read(document, groom, reader);
  }, problems);
  return 0;
}
