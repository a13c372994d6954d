/*
 * Lowers the calling thread one step below normal Windows priority.
 */
#include "platform/system/thread_priority.h"

#include <windows.h>

namespace platform {

void LowerThisThreadPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL); }

}  // namespace platform
