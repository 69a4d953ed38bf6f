#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "common/CatalogueAsset.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace wd {

// The scene's working copy of a configured catalogue, made when its controller starts:
// a deep copy with the stored state loaded into it (Data::LoadDataFromPrefs). The field
// `configured` is pointed at the copy, so the scene's later readings of it see what the
// controller changes; the configured catalogue, shared read-only by every scene that
// names it, is never changed. Without a configured catalogue the copy starts empty and
// the controller `owner` (named `ownerName` in the log) says so.
template <CatalogueData Data>
std::shared_ptr<Data> MakeWorkingCopy(CataloguePtr<Data>& configured, const Component& owner,
                                      std::string_view ownerName) {
  std::shared_ptr<Data> working;
  if (configured) {
    working = std::make_shared<Data>(*configured);
  } else {
    Log::Error(std::string(ownerName) + ": no catalogue set on \"" + owner.node().Path() +
               "\"; the lists stay empty");
    working = std::make_shared<Data>();
  }
  working->LoadDataFromPrefs();
  configured = working;
  return working;
}

}  // namespace wd
