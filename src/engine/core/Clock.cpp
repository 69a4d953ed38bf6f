/*
 * System time plus a process-wide offset; repeated Advance calls add up, and a negative amount
 * moves back.
 */
#include "platform/core/Clock.h"

namespace wd {
namespace {
std::chrono::seconds& Offset() {
  static std::chrono::seconds offset{0};
  return offset;
}
}  // namespace

Clock::TimePoint Clock::Now() { return std::chrono::system_clock::now() + Offset(); }
void Clock::Advance(std::chrono::seconds by) { Offset() += by; }

}  // namespace wd
