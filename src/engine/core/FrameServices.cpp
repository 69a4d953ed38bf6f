/*
 * Keeps a process-wide list of callbacks, which Deliver runs in the order they were added.
 */
#include "engine/core/FrameServices.h"

#include <vector>

namespace wd {
namespace {
std::vector<FrameServices::Service>& Services() {
  static std::vector<FrameServices::Service> services;
  return services;
}
}  // namespace

void FrameServices::Add(Service service) { Services().push_back(std::move(service)); }
void FrameServices::Clear() { Services().clear(); }
void FrameServices::Deliver(double frameTime) {
  // Walks the list itself, so a service must not call Add or Clear.
  for (const Service& service : Services()) service(frameTime);
}

}  // namespace wd
