#pragma once
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/scene/FieldTraits.h"
#include "platform/scene/Json.h"
#include "platform/core/Log.h"
#include "platform/scene/TypeInfo.h"

namespace wd {

// A catalogue shared read-only by every scene that names it.
template <class T>
using CataloguePtr = std::shared_ptr<const T>;

// A catalogue type: a record (its fields listed by Bind) that names itself for messages.
template <class T>
concept CatalogueData = BindableRecord<T> && requires {
  { T::kCatalogueName } -> std::convertible_to<std::string_view>;
};

// Catalogue data assets: JSON files of the asset folder ("data/BrideDressUpData.json")
// holding one record of a catalogue type, its sprites and textures written as asset
// paths, as in scene files ("//" comments allowed). A catalogue is read once and
// cached; every later load shares it. A scene field of type CataloguePtr<T> takes the
// file's path, so --check-scenes reads the catalogue of every scene that names it and
// reports its problems (unknown fields, values of the wrong kind, missing pictures).
class CatalogueAsset {
 public:
  // The catalogue of type T in `path`, or null when the file is missing or not JSON.
  // Its problems are logged; a catalogue with problems is still used, with defaults
  // where the data was wrong.
  template <CatalogueData T>
  static CataloguePtr<T> Load(const std::string& path);
  // The same, handing the problems (each naming the file) to the caller instead.
  template <CatalogueData T>
  static CataloguePtr<T> Load(const std::string& path, std::vector<std::string>& problems);

  // Forgets every catalogue read, so that a new run of the app reads its catalogues
  // with its own pictures (the asset cache starts afresh with each run too).
  static void ClearCache();

 private:
  struct Entry {
    std::shared_ptr<const void> data;
    std::vector<std::string> problems;
  };
  using Build = std::function<std::shared_ptr<const void>(const Json& document, FieldReader& reader)>;
  static Entry Find(const std::string& path, std::type_index type, std::string_view typeName, const Build& build);
  // Keyed by the full path, so that another asset folder (tests, the checker) reads its own files.
  static std::map<std::pair<std::string, std::type_index>, Entry>& Cache();
};

template <CatalogueData T>
CataloguePtr<T> CatalogueAsset::Load(const std::string& path, std::vector<std::string>& problems) {
  Entry entry = Find(path, typeid(T), T::kCatalogueName, [](const Json& document, FieldReader& reader) {
    auto data = std::make_shared<T>();
    FieldTraits<T>::Read(document, *data, reader);
    return std::shared_ptr<const void>(std::move(data));
  });
  problems.insert(problems.end(), entry.problems.begin(), entry.problems.end());
  return std::static_pointer_cast<const T>(entry.data);
}

template <CatalogueData T>
CataloguePtr<T> CatalogueAsset::Load(const std::string& path) {
  std::vector<std::string> problems;
  CataloguePtr<T> data = Load<T>(path, problems);
  for (const std::string& problem : problems) Log::Error(problem);
  return data;
}

// A catalogue field of a component, written as the catalogue file's path.
template <class T>
struct FieldTraits<std::shared_ptr<const T>, std::enable_if_t<CatalogueData<T>>> {
  static constexpr const char* kKind = "catalogue";
  static void Read(const Json& j, std::shared_ptr<const T>& out, FieldReader& r) {
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    if (!j.is_string()) {
      r.Error(detail::KindMismatch(j, "catalogue path"));
      return;
    }
    std::vector<std::string> problems;
    out = CatalogueAsset::Load<T>(j.get<std::string>(), problems);
    for (const std::string& problem : problems) r.Error(problem);
  }
  static void Remap(std::shared_ptr<const T>&, const RefRemap&) {}
};

}  // namespace wd
