#pragma once
#include <cstdint>

// Frame time: every speed in the game is per second and multiplied by Delta::Time().
class Delta {
public:
    Delta() = delete;
    // A stall (window dragged, machine suspended) must not carry actors through walls on the
    // next step, so one step never sees more than this.
    static constexpr float kMaxStepSeconds = 0.1f;

    static void Start();
    static void Update();
    static float Time() { return deltaTime; }

    static float deltaTime;   // s between the last two Update calls (capped)
    static int32_t lastTime;  // ClockMs() at the last Start or Update

    // Both fields, with the value a fresh game gives them: no frame time yet.
    template <typename Visitor>
    static void visitState(Visitor& v) {
        v.field("Delta::deltaTime", deltaTime, 0);
        v.field("Delta::lastTime", lastTime, 0);
    }
};
