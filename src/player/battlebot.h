#pragma once
// The robot the player steers: an actor driven by the keyboard instead of the enemy AI. It
// walks and runs, punches in a three-step chain, dashes with a running punch, shoots, grabs
// and throws, blocks, jumps and jump-kicks, takes the two special jumps between the Drillpod
// and the Graveyard, explodes when destroyed and drops in anew after a rebuild. It also feeds
// the room's camera and fires the room's enemy triggers.

#include <cstdint>
#include <memory>

#include "actors/actor.h"
#include "platform/platform.h"

class tBattleBot : public tActor {
public:
    // A robot at (x, y), `alt` px up, in `room`, idle. The caller appends it to the world list
    // and makes it program->bot.
    static std::shared_ptr<tBattleBot> Create(float x, float y, std::shared_ptr<tRoom> room, float alt);

    // drawing
    void draw() override;                 // shadow, body, health bar
    float getX() const override;          // screen x, from the robot's own x
    void getFrame() override;             // animation and the punch chain
    int getFrameNoNull() const;           // the frame to draw
    const ImagePtr& getImage() const;     // the body picture of the current state

    // keys
    bool getPunchKey();                   // Z held and a press of it not yet asked for
    void checkInput();                    // standing: block, jump, walk, punch
    bool blockOnKey();                    // starts a block if its key is held; true then
    bool jumpOnKey();                     // starts a jump if its key is held; true then
    bool checkMoveKeys();                 // one step by the arrows; true if any step was taken
    void moveLeft() override;             // the step, then the camera feed
    void moveRight() override;

    // the room
    void updateRoomX(float newX);         // the camera follows while no enemy is alive
    void checkTriggers();                 // fires at most one enemy trigger near x

    // fighting
    bool checkForHits() override;         // notes a hit for the punch chain; always true
    void checkGrabEnemy();
    void throwGrabbee();
    void startShotpunch();
    void doRunningPunch(int direction, float dashStep);  // dashStep: signed px/s along x
    void killMe() override;               // only leaves the world list

    // states that differ from every actor's, each setter next to its handler in the source
    void setStateRunning() override;      // only from IDLE or WALKING
    void setStateRunPunch() override;
    bool setStateShooting() override;     // also fires the electroblast when accepted
    void setStatePunch03() override;
    void setStateDead(int ms) override;   // always 1500 ms, with explosions
    void setStateCollapsed(int ms) override;
    void setStateRespawn(int ms) override;  // counts one more robot used

    void doStateIdle() override;
    void doStateWalking() override;
    void doStateRunning() override;
    void doStatePunch01() override;
    void doStatePunch02() override;
    void doStateHit01() override;
    void doStateBlocking() override;
    void doStateDead() override;
    void doStateKnockup() override;
    void doStateRunPunch() override;
    void doStateGrabbingIdle() override;
    void doStateGrabbingWalk() override;
    void doStateGrabbingJump() override;
    void doStateJumping() override;
    void doStateJumpingKick() override;
    void doStateJumpStraightUp() override;
    void doStateJumpIntoHole() override;
    void doStateFadeout() override;
    void doStateRespawn() override;

    int32_t combo = 0;          // 1: the punch key was held in the hitting frame, chain asked for
    bool hitTarget = false;     // a punch of the chain has hit something
    float dashSpeed = 0;        // px/s of the running punch, falling to 0
    float maxDashSpeed = 800;   // px/s at the start of the running punch
    int32_t battCharge = 3;     // battery; nothing in play uses it up
    int32_t maxBattCharge = 3;
    float alpha = 1;            // opacity of the body

    // the punch chain's frames after the wind-up, ms
    static constexpr int kJabFrameMs = 180;          // the jab's fist stays out this long after it hits
    static constexpr int kCrossHitFrameMs = 120;
    static constexpr int kUppercutHitFrameMs = 100;
    static constexpr int kFollowThroughMs = 200;     // last frame of the cross and the uppercut

private:
    // the punch chain, one step of getFrame each
    void advanceJab();
    void advanceCross();
    void advanceUppercut();
    bool chainAllowed();        // a hit, the key held in time and a fresh press pending
    bool takeChain();           // chainAllowed(), and then the chain starts afresh
    bool stepHitAndFollowThrough(int hitFrameMs);  // true once the follow-through has shown
};
