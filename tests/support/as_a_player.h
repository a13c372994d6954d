#pragma once
// Some files are shut only to a player who is not root: root may read and write anything. A
// check of such a file runs here as an ordinary player, in a child process, when the tests run
// as root; as it is otherwise.

#include <functional>
#include <string>

// `check` returns "" when all was as expected, else what was not; the test fails with that.
void expectAsAPlayer(const std::function<std::string()>& check);
