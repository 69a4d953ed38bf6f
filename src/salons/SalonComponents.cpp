#include "salons/SalonComponents.h"

#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterSalonComponents() {}

}  // namespace wd
