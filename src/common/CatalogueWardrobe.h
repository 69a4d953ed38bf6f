#pragma once
#include <memory>

#include "common/CatalogueAsset.h"
#include "common/Wardrobe.h"
#include "common/WorkingCopy.h"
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

  void MakeWorkingCopy() override { working_ = wd::MakeWorkingCopy(data, *this, settings().name); }
  void SaveUnlocks() override { working_->SaveUnlockedDataToPrefs(); }

 private:
  std::shared_ptr<Data> working_ = std::make_shared<Data>();
};

}  // namespace wd
