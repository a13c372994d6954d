#include <string>
#include <vector>

#include "app/replay_command.h"
#include "app/startup.h"

int main(int argc, char** argv) {
    if (argc > 1) return runReplayCommand(std::vector<std::string>(argv + 1, argv + argc));
    return runQuendravox();
}
