#pragma once
#include <memory>
#include <string>

#include "common/CatalogueAsset.h"
#include "common/Wardrobe.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// A wardrobe over a catalogue of type Data (BrideDressUpData, GroomDressUpData,
// CakeMakerData): the field `data` names the configured catalogue; from Start on
// it is the scene's working copy, a deep copy with the stored state loaded into it
// (Data::LoadDataFromPrefs), whose unlock flags the rewarded unlocks change and
// save (Data::SaveUnlockedDataToPrefs). The configured catalogue is never changed.
template <CatalogueData Data>
class CatalogueWardrobe : public Wardrobe {
 public:
  CataloguePtr<Data> data;  // the configured catalogue; the working copy from Start on

  // The working copy.
  Data& catalogue() { return *working_; }

 protected:
  explicit CatalogueWardrobe(Settings settings) : Wardrobe(settings) {}

  // Binds `data` for the registered controller type M.
  template <class M>
  static void BindCatalogue(ClassBinder<M>& b) {
    b.template Field<CataloguePtr<Data>>("data", &M::data);
  }

  void MakeWorkingCopy() override {
    if (data) {
      working_ = std::make_shared<Data>(*data);
    } else {
      Log::Error(std::string(settings().name) + ": no catalogue set on \"" + node().Path() +
                 "\"; the lists stay empty");
      working_ = std::make_shared<Data>();
    }
    working_->LoadDataFromPrefs();
    data = working_;
  }
  void SaveUnlocks() override { working_->SaveUnlockedDataToPrefs(); }

 private:
  std::shared_ptr<Data> working_ = std::make_shared<Data>();
};

}  // namespace wd
