#pragma once
// Whoever drives the game may install one object of a kind for a while: a tape's hooks, the
// player's settings, a follower of the steps. Each kind has one slot for the whole program,
// null while nothing is installed.

template <typename T>
T*& Installed() {
    static T* installed = nullptr;
    return installed;
}
