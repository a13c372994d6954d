#pragma once
// What a piece of the game says on stderr. Unlike gtest's own capture, usable inside a death
// test's child, which is itself captured.

#include <functional>
#include <string>

std::string stderrOf(const std::function<void()>& run);
