#pragma once
// The program marks where each logic step of play begins and ends, for whoever follows the game
// step by step (a recording takes the world's checksum at a step's end). Nobody follows unless
// one asks to.

class StepWatcher {
public:
    virtual ~StepWatcher() = default;
    virtual void stepBegins() = 0;
    virtual void stepEnds() = 0;
};

// nullptr: nobody follows.
void watchSteps(StepWatcher* watcher);

void stepBegins();
void stepEnds();
