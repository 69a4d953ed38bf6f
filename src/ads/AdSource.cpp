#include "ads/AdSource.h"

#include <memory>
#include <utility>

namespace wd {

AdSource::~AdSource() = default;

AdShowDone RunOnce(AdShowDone done) {
  auto pending = std::make_shared<AdShowDone>(std::move(done));
  return [pending](AdShowOutcome outcome) {
    if (AdShowDone run = std::exchange(*pending, nullptr)) run(outcome);
  };
}

}  // namespace wd
