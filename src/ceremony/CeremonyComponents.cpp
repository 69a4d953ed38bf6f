#include "ceremony/CeremonyComponents.h"

#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterCeremonyComponents() {}

}  // namespace wd
