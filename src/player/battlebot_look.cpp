// How the robot looks: its animation frames (and the punch chain they drive), the picture
// for each state, and its drawing with shadow and health bar.

#include "app/globals.h"
#include "app/program.h"
#include "app/utils.h"
#include "assets/gfx.h"
#include "player/battlebot.h"

namespace {
constexpr int kWalkFrameMs = 200;
constexpr int kRunFrameMs = 125;
constexpr int kFallFrameMs = 200;
// The step loops count 0, 1, 2, 3 and then wrap back to 0.
constexpr float kLastStepFrame = 3;   // walking strips have frames 0 to 3
constexpr float kLastFallFrame = 2;
constexpr float kDashFrame = 2;       // the running punch shows the cross's follow-through

// Moves to the next walking frame each time timerElapsed reports animTimer run out, and passes
// frameMs on to it. At frame 3, the next step gives 4, which is past kLastStepFrame, so the frame
// is set back to 0.
void stepLoop(float& frame, int32_t& animTimer, int frameMs) {
    if (!timerElapsed(animTimer, frameMs)) return;
    frame += 1;
    if (frame > kLastStepFrame) frame = 0;
}
}  // namespace

// The three punch states hand the frame to the chain steppers, which may also change the state.
// Walking and walking with a catch share the 200 ms step; running steps every 125 ms, so the same
// four-frame strip plays faster.
void tBattleBot::getFrame() {
    switch (state) {
        case States::PUNCH01: advanceJab(); break;
        case States::PUNCH02: advanceCross(); break;
        case States::PUNCH03: advanceUppercut(); break;
        case States::IDLE: frame = 0; break;
        case States::WALKING: stepLoop(frame, animTimer, kWalkFrameMs); break;
        case States::RUNNING: stepLoop(frame, animTimer, kRunFrameMs); break;
        case States::GRABBING_WALK: stepLoop(frame, animTimer, kWalkFrameMs); break;
        // The running punch holds one still frame; getImage pairs it with the cross's strip.
        case States::RUN_PUNCH: frame = kDashFrame; break;
        case States::DEAD:
        case States::COLLAPSED:
            // The fall frames climb from 0 to 2 and then stop. Once stateTimer runs out, the robot
            // stands idle from frame 0.
            if (frame < kLastFallFrame && timerElapsed(animTimer, kFallFrameMs)) frame += 1;
            if (timerElapsed(stateTimer, 0)) {
                setStateIdle();
                frame = 0;
            }
            break;
        // A fading robot keeps the last fall frame, so it fades out lying down.
        case States::FADEOUT: frame = kLastFallFrame; break;
        default: frame = 0; break;
    }
}

// Frame 0 gives 0; any other frame is cut to an int, so 2.0 gives 2.
int tBattleBot::getFrameNoNull() const { return frame == 0 ? 0 : static_cast<int>(frame); }

// Each state picks its body strip. Any state not listed falls back to the idle picture.
const ImagePtr& tBattleBot::getImage() const {
    switch (state) {
        case States::IDLE: return tGfx::imgBbIdle;
        case States::WALKING: return tGfx::imgBbWalk;
        case States::RUNNING: return tGfx::imgBbRun;
        case States::PUNCH01: return tGfx::imgBbPunch01Jab;
        case States::PUNCH02:
        case States::RUN_PUNCH: return tGfx::imgBbPunch02Cross;
        case States::PUNCH03: return tGfx::imgBbPunch03Uppercut;
        case States::HIT01:
        case States::HIT02:
        case States::HIT03:
        case States::KNOCKUP:
        case States::FALLING: return tGfx::imgBbPunched;
        case States::RECOVERING: return tGfx::imgBbRecovering;
        case States::BLOCKING: return tGfx::imgBbBlock;
        case States::GRABBING_IDLE: return tGfx::imgBbGrabbingIdle;
        case States::GRABBING_WALK: return tGfx::imgBbGrabbingWalk;
        case States::DEAD:
        case States::COLLAPSED:
        case States::FADEOUT: return tGfx::imgBbFalling;
        case States::JUMPING:
        case States::JUMP_STRAIGHT_UP:
        case States::JUMP_INTO_HOLE: return tGfx::imgBbJump;
        case States::JUMPING_KICK: return tGfx::imgBbJumpKick;
        case States::JUMPKICK_RECOVER: {
            // The kicking leg stays out for the kick's 150 ms, then the robot just falls.
            int32_t kickEnds = animTimer;
            return timerElapsed(kickEnds, 0) ? tGfx::imgBbJump : tGfx::imgBbJumpKick;
        }
        case States::SHOOTING: return tGfx::imgBbShooting;
        // While it is still in the air, the dropped-in robot shows the jump picture. From landing
        // on, it shows the thunderdrop.
        case States::RESPAWN: return alt > 0 ? tGfx::imgBbJump : tGfx::imgBbThunderdrop;
        default: return tGfx::imgBbIdle;
    }
}

// With showShadow off, a null shadow is passed and only the body is drawn.
void tBattleBot::draw() {
    // The jump over the Graveyard's hole hides the shadow.
    drawCharacter(showShadow ? tGfx::imgBbShadow : nullptr, getImage(), alpha);
}
