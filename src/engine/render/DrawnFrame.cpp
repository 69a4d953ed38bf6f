/*
 * Compares a new draw list with the one last shown, so that only the differences need drawing.
 * Changes trims the equal commands at both ends and hands the rest to PairMiddles; Remember stores
 * the list once it has been drawn, and Forget makes the next Changes report everything.
 */
#include "engine/render/DrawnFrame.h"

#include <algorithm>
#include <utility>

namespace wd {

std::uint64_t DrawnFrame::VersionOf(const DrawCommand& command) {
  return command.texture ? command.texture->version() : 0;
}

bool DrawnFrame::Drawn(std::size_t shown, const DrawCommand& command) const {
  // The version is compared too, since a command can hold the same texture while its pixels have
  // changed.
  return versions_[shown] == VersionOf(command) && drawn_.commands()[shown] == command;
}

DrawChanges DrawnFrame::Changes(const DrawList& list) const {
  DrawChanges changes;
  if (!valid_) {
    changes.all = true;
    return changes;
  }
  const auto& now = list.commands();
  const std::size_t shownSize = drawn_.commands().size();
  std::size_t begin = 0;
  while (begin < shownSize && begin < now.size() && Drawn(begin, now[begin])) ++begin;
  std::size_t shownEnd = shownSize, listEnd = now.size();
  // Stopping at `begin` keeps a command from being paired twice. Shown A B C against new A C
  // leaves only B, reported as gone.
  while (shownEnd > begin && listEnd > begin && Drawn(shownEnd - 1, now[listEnd - 1])) {
    --shownEnd;
    --listEnd;
  }
  PairMiddles(list, begin, shownEnd, listEnd, changes);
  return changes;
}

void DrawnFrame::PairMiddles(const DrawList& list, std::size_t begin, std::size_t shownEnd, std::size_t listEnd,
                             DrawChanges& changes) const {
  const std::size_t rows = shownEnd - begin, cols = listEnd - begin;
  if (rows == 0 || cols == 0 || rows * cols > kMaxPairings) {
    for (std::size_t i = begin; i < shownEnd; ++i) changes.gone.push_back(i);
    for (std::size_t j = begin; j < listEnd; ++j) changes.added.push_back(j);
    return;
  }
  // run[i][j]: the longest common run of shown[begin + i ..] and list[begin + j ..].
  const auto& now = list.commands();
  // The extra row and column stay 0 for the ends of the lists; filling runs backwards because each
  // cell reads the next row and column.
  std::vector<std::uint32_t> run((rows + 1) * (cols + 1), 0);
  const auto at = [cols](std::size_t i, std::size_t j) { return i * (cols + 1) + j; };
  for (std::size_t i = rows; i-- > 0;)
    for (std::size_t j = cols; j-- > 0;)
      run[at(i, j)] = Drawn(begin + i, now[begin + j]) ? run[at(i + 1, j + 1)] + 1
                                                       : std::max(run[at(i + 1, j)], run[at(i, j + 1)]);
  std::size_t i = 0, j = 0;
  while (i < rows && j < cols) {
    if (Drawn(begin + i, now[begin + j])) {
      ++i;
      ++j;
    } else if (run[at(i + 1, j)] >= run[at(i, j + 1)]) {
      // Skipping the shown command keeps at least as long a run, so it goes first on a tie.
      changes.gone.push_back(begin + i++);
    } else {
      changes.added.push_back(begin + j++);
    }
  }
  for (; i < rows; ++i) changes.gone.push_back(begin + i);
  for (; j < cols; ++j) changes.added.push_back(begin + j);
}

void DrawnFrame::Remember(DrawList& list) {
  std::swap(drawn_, list);
  list.Clear();
  // Versions are recorded now, so a later change to a texture shows up as a difference.
  versions_.clear();
  for (const DrawCommand& command : drawn_.commands()) versions_.push_back(VersionOf(command));
  valid_ = true;
}

void DrawnFrame::Forget() {
  drawn_.Clear();
  versions_.clear();
  valid_ = false;
}

}  // namespace wd
