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

// What a fresh game holds here: a new keyboard reader and a new program object.
std::shared_ptr<tInput> freshInput();
std::shared_ptr<tProgram> freshProgram();

// Every global above, with the value a fresh game gives it.
template <typename Visitor>
void visitGlobals(Visitor& v) {
    v.field("gameCompleted", gameCompleted, 0);
    v.field("robotsUsed", robotsUsed, 1);
    v.object("input", input, freshInput);
    v.object("program", program, freshProgram);
}
