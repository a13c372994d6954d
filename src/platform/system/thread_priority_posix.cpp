#include "platform/system/thread_priority.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace platform {

void LowerThisThreadPriority() {
#if defined(__linux__)
    // Linux keeps a nice value per thread: this one, not the whole process.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

}  // namespace platform
