#pragma once

// Shows arrows at the current room's exits every few seconds. (Not built yet: does nothing.)
class tExitFinder {
public:
    tExitFinder() = delete;
    static void update() {}
};
