/*
 * Reads catalogue files into type-erased records and keeps them for the length of a run. Find
 * looks in the shared map first and otherwise has the caller's build function fill the record
 * while problems are gathered.
 */
#include "common/CatalogueAsset.h"

#include <map>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/core/AppStatic.h"
#include "platform/scene/DataFile.h"

namespace wd {

std::map<std::pair<std::string, std::type_index>, CatalogueAsset::Entry>& CatalogueAsset::Cache() {
  static std::map<std::pair<std::string, std::type_index>, Entry> cache;
  return cache;
}

// Every run of the app reads its catalogues afresh.
static const AppStatic::OnEveryRun kResetStatics(&CatalogueAsset::ClearCache);

void CatalogueAsset::ClearCache() { Cache().clear(); }

CatalogueAsset::Entry CatalogueAsset::Find(const std::string& path, std::type_index type, std::string_view typeName,
                                           const Build& build) {
  auto& cache = Cache();
  // The type is part of the key because the stored pointer is void: one file loaded as two types
  // gets two entries.
  const auto key = std::make_pair(Assets::FullPath(path), type);
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  Entry entry;
  const std::string where = std::string(typeName) + " \"" + path + "\"";
  if (!Assets::Exists(path)) {
    entry.problems.push_back(where + ": missing catalogue file");
    return entry;  // not cached: the file may appear later
  }
  const bool read = DataFile::Read(
      path, where, [&](const Json& document, FieldReader& reader) { entry.data = build(document, reader); },
      entry.problems);
  // Stored with its problems, so a cached load reports them again; a failed read is retried next
  // time.
  if (read) cache.emplace(key, entry);
  return entry;
}

}  // namespace wd
