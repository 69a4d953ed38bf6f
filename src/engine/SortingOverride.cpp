/*
 * Ties the data keys "override" and "order" to the component's two sorting fields.
 */
#include "platform/SortingOverride.h"

#include "platform/TypeInfo.h"

namespace wd {

void SortingOverride::Bind(ClassBinder<SortingOverride>& b) {
  b.Field("override", &SortingOverride::overrideSorting).Field("order", &SortingOverride::sortingOrder);
}

}  // namespace wd
