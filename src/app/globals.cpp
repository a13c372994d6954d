/*
 * Defines the shared globals with their start-up values, and the makers a fresh game uses for new
 * input and program objects.
 */
#include "app/globals.h"

#include "app/program.h"
#include "input/input.h"

std::shared_ptr<tProgram> program;
std::shared_ptr<tInput> input;
uint8_t gameCompleted = 0;
uint8_t robotsUsed = 1;

std::shared_ptr<tInput> freshInput() { return std::make_shared<tInput>(); }

std::shared_ptr<tProgram> freshProgram() { return tProgram::Create(); }
