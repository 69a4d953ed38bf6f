/*
 * Parses the input as a script and drops the results, since only surviving the parse counts.
 */
#include "FuzzSupport.h"
#include "engine/script/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<wd::ScriptCommand> commands;
  wd::ScriptParser::Problem problem;
  wd::ScriptParser::Parse(wd::fuzz::Text(data, size), commands, problem);
  return 0;
}
