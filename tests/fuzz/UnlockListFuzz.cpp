/*
 * Parses the input into positions, turns those below 4096 into flags, and traps unless formatting
 * and parsing the flags gives them back.
 */
#include "FuzzSupport.h"
#include "shell/UnlockList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wd::fuzz::QuietLog();
  const std::set<int> positions = wd::UnlockList::Parse(wd::fuzz::Text(data, size), "Fuzzed");
  std::vector<bool> flags;
  for (int position : positions)
    if (position < 4096) {
      if (flags.size() <= static_cast<std::size_t>(position)) flags.resize(position + 1);
      flags[position] = true;
    }
  // What is written back reads back the same.
  const std::string text = wd::UnlockList::Format(flags);
  // Positions from 4096 up never became flags, so the expected set leaves them out too.
  std::set<int> small;
  for (int position : positions)
    if (position < 4096) small.insert(position);
  if (wd::UnlockList::Parse(text, "Fuzzed") != small) __builtin_trap();
  return 0;
}
