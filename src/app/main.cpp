#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"
#include "platform/exit_status.h"

int main(int argc, char** argv) {
    const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::fprintf(stderr, "Quendravox: %s\n", line.error.c_str());
        return ExitStatus::BAD_COMMAND_LINE;
    }
    return runQuendravox(line.start);
}
