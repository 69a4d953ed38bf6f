/*
 * Holds one process-wide reachability flag, true until set otherwise and atomic across threads.
 */
#include "platform/net/Network.h"

#include <atomic>

namespace wd {
namespace {
std::atomic<bool> reachable{true};
}

bool Network::Reachable() { return reachable.load(); }
void Network::SetReachable(bool value) { reachable.store(value); }

}  // namespace wd
