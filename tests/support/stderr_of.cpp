/*
 * Points descriptor 2 at a temporary file while run() runs, then restores the old descriptor and
 * reads the file back.
 */
#include "support/stderr_of.h"

#include <unistd.h>

#include <cstdio>

std::string stderrOf(const std::function<void()>& run) {
    // Flushes first so text buffered before the call is not caught.
    std::fflush(stderr);
    std::FILE* said = std::tmpfile();
    const int kept = ::dup(STDERR_FILENO);
    ::dup2(::fileno(said), STDERR_FILENO);
    run();
    // Flushes again so run()'s buffered text reaches the file before descriptor 2 is switched
    // back.
    std::fflush(stderr);
    ::dup2(kept, STDERR_FILENO);
    ::close(kept);
    std::string text;
    std::rewind(said);
    for (int c; (c = std::fgetc(said)) != EOF;) text += static_cast<char>(c);
    std::fclose(said);
    return text;
}
