#include "cake/CakeComponents.h"

#include "platform/scene/TypeInfo.h"

namespace wd {

void RegisterCakeComponents() {}

}  // namespace wd
