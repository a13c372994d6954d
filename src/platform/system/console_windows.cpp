#include "platform/system/console.h"

#include <windows.h>

#include <cstdio>

namespace platform {
namespace {

// A stream that is already somewhere (a pipe, a file, a console handed down) stays there.
bool Goes(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void UseStartingConsole() {
    const bool out = Goes(STD_OUTPUT_HANDLE), err = Goes(STD_ERROR_HANDLE);
    if (out && err) return;
    // No parent console (started from the desktop): no output, and no console of our own.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

}  // namespace platform
