#pragma once
// The game's shared singletons, created at start-up and alive until the process ends.

#include <cstdint>
#include <memory>

class tProgram;
class tInput;

extern std::shared_ptr<tProgram> program;
extern std::shared_ptr<tInput> input;
extern uint8_t gameCompleted;  // 1 once the boss's flash has faded: the ending is shown
extern uint8_t robotsUsed;     // robots dropped in so far, wraps 255 -> 0
