#include "GameRegistration.h"

namespace wd {

void RegisterGameComponents() {}

}  // namespace wd
