#pragma once
// The cloud of steam the boss vents when it panics: eight frames of a tenth of a second each,
// high over the spot where the panic began. It lives on its own, so it ends even if the boss
// has moved away or been destroyed.

#include <memory>

#include "effects/effect.h"

class tBottleboss;

class tBottlebossSteam : public tEffect {
public:
    // Over `boss`, facing its way. The caller appends it to the world list.
    static std::shared_ptr<tBottlebossSteam> Create(const tBottleboss& boss);

    void update() override;  // animates; leaves the world list after the last frame
    void draw() override;

    int facing = 0;          // the boss's facing when it began to panic
};
