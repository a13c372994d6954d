/*
 * Leaves the standard streams as they are; nothing is needed here.
 */
#include "platform/system/console.h"

namespace platform {

void UseStartingConsole() {}

}  // namespace platform
