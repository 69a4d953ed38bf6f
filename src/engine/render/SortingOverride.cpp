/*
 * Registers the sorting switch and its order as bindable fields, and nothing else.
 */
#include "platform/render/SortingOverride.h"

#include "platform/scene/TypeInfo.h"

namespace wd {

void SortingOverride::Bind(ClassBinder<SortingOverride>& b) {
  b.Field("override", &SortingOverride::overrideSorting).Field("order", &SortingOverride::sortingOrder);
}

}  // namespace wd
