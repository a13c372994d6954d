#pragma once
// Base of every fighting character: motion, the state machine, health, attack strength and
// reach, grab links and the fields the enemy AI works with. It carries the default behaviour
// of every state, of movement and of combat; the kinds override single operations.
//
// A state is entered only through its setter (setStateX) and run every logic step by its
// handler (doStateX); update() dispatches on `state`.

#include <cstdint>
#include <memory>

#include "actors/object.h"
#include "actors/states.h"
#include "platform/platform.h"

struct ExplosionChain;

class tActor : public tObject {
public:
    static constexpr unsigned kKindBits = tObject::kKindBits | objectkind::ACTOR;
    unsigned KindBits() const override { return kKindBits; }

    // per frame
    void update() override;         // the handler of the current state, then getFrame()
    virtual void getFrame();        // animation; the base only resets the frame
    virtual void hideShadow();
    virtual void unhideShadow();

    // elementary steps: speed x frame time, no walkable-area test
    virtual void moveLeft();        // also faces left
    virtual void moveRight();       // also faces right
    virtual void moveUp();
    virtual void moveDown();

    // entering states
    virtual void setStateTimer(int ms);  // stateTimer = now + ms (live clock)
    virtual void setStateIdle();
    virtual void setStateIdleAction(int ms);
    virtual void setStateWait(int ms);
    virtual void setStateWalking();
    virtual void setStateRunning();      // only from IDLE or WALKING; otherwise does nothing
    virtual void setStatePunch01();
    virtual void setStatePunch02();
    virtual void setStatePunch03();
    virtual void setStateHit01(int ms);
    virtual void setStateHit02(int ms);
    virtual void setStateHit03(int ms);
    virtual void setStateRecovering(int ms);
    virtual void setStateRespawn(int ms);  // ms 0 keeps the running timer
    virtual void setStateAttackPrep(int ms);
    virtual void setStateBlocking();
    virtual void setStateDead(int ms);
    virtual void setStatePanic(int ms);
    virtual void setStateKnockup(const tActor& attacker, float power);
    virtual void setStateKnockupProjectile(const tObject& source, float power);
    virtual void setStateRunPunch();
    virtual bool setStateShooting();     // only from IDLE, WALKING or PUNCH01; false if refused
    virtual void setStateGrabbed(const std::shared_ptr<tActor>& holder);
    virtual void setStateGrabbingIdle(const std::shared_ptr<tActor>& held);
    virtual void setStateGrabbingWalk(const std::shared_ptr<tActor>& held);
    virtual void setStateGrabbingJump(const std::shared_ptr<tActor>& held);
    virtual void setStateThrown(int direction);  // direction: the thrower's facing
    virtual void setStateJumpIntoHole();
    virtual void setStateJumping();
    virtual void setStateJumpingKick();
    virtual void setStateJumpkickRecover();
    virtual void setStateJumpStraightUp();
    virtual void setStateFadeout();
    virtual void setStateFalling();
    virtual void setStateCollapsed(int ms);

    // running states, once per logic step
    virtual void doStateIdle();
    virtual void doStateIdleAction();
    virtual void doStateWait();
    virtual void doStateWalking();
    virtual void doStateRunning();
    virtual void doStatePanic();
    virtual void doStatePunch01();
    virtual void doStatePunch02();
    virtual void doStatePunch03();
    virtual void doStateHit01();
    virtual void doStateHit02();
    virtual void doStateHit03();
    virtual void doStateRecovering();
    virtual void doStateRespawn();
    virtual void doStateAttackPrep();
    virtual void doStateBlocking();
    virtual void doStateDead();
    virtual void doStateKnockup();
    virtual void doStateRunPunch();
    virtual void doStateShooting();
    virtual void doStateGrabbed();
    virtual void doStateGrabbingIdle();
    virtual void doStateGrabbingWalk();
    virtual void doStateGrabbingJump();
    virtual void doStateThrown();
    virtual void doStateJumpIntoHole();
    virtual void doStateJumping();
    virtual void doStateJumpingKick();
    virtual void doStateJumpkickRecover();
    virtual void doStateJumpStraightUp();
    virtual void doStateFadeout();
    virtual void doStateFalling();
    virtual void doStateCollapsed();

    // carrying out orders
    virtual void performAIStateAction();  // each step while walking or running on an order
    virtual void performAttack();         // in reach of the player: the first punch
    virtual void setMoveTarget(float toX, float toY);

    // walkable area and exits
    virtual bool checkMoveableArea(int direction) const;  // may a step in a DIR_ go ahead?
    // The same for a step of `stepLength` px this frame, for moves faster than `speed`
    // (a dash, a knock-up); the look-ahead still follows `speed`.
    bool checkMoveableStep(int direction, float stepLength) const;
    virtual bool checkExitRegion();   // standing in an open exit: moves into its room, true

    // combat
    virtual void checkForBackup();              // may call one reinforcement into the room
    virtual bool checkForHits();                // melee hit on every eligible target
    virtual bool checkForSingleHit(bool knockup);
    virtual void checkForHitsAndKnockdown();
    virtual bool isPunchableState() const;
    virtual bool isGrabbingState() const;
    virtual bool isGrabable() const;
    virtual void applyKnockback(int pushFacing);  // 4 px towards the side pushFacing looks at
    virtual bool checkHitTargetDistance(const tActor& target) const;
    virtual bool requestHit(int attackState, float attackDamage, bool fullDamage);
    virtual void requestProjectileHit(float hitDamage, bool knockup, const tObject& source);
    virtual void applyDamage(float amount);     // below 1 health: DEAD for 750 ms
    virtual void killMe();                      // leaves the world list
    void leaveExplosions(const ExplosionChain& chain);  // at its feet, drawn in front of it

    // enemy decisions and approach
    virtual void makeDecision();                // each step while idle: ask for an order
    virtual bool checkForPlayer() const;        // the player is here and can be fought
    virtual void startMoveToPlayer();
    virtual bool isTargetToMyLeft(const tActor& target) const;
    virtual bool isTargetToMyRight(const tActor& target) const;
    virtual bool amIFacingTarget(const tActor& target) const;
    virtual void facePlayer();
    virtual bool preventBundling();             // sends crowding droids behind us to wait
    virtual bool moveToPlayer();                // true when arrived
    virtual bool moveToPoint();                 // true when arrived
    virtual void startMoveToPoint();
    virtual void startJumpToPoint();
    virtual void goFlankLeft();
    virtual void goFlankRight();
    virtual void goBrawling();
    virtual void goWatch(int ms);
    virtual void setAiState(int value);
    virtual void setAiTactic(int value);

    // The fight's view: while enemies are alive in this actor's room the camera holds still,
    // and the fight must stay where the player can see it.
    bool isInFightView() const;              // also true while no fight holds the camera
    bool isInFightView(float atX) const;     // whether `atX` would be
    float keepInFightView(float atX) const;  // `atX`, or the nearest x a little inside the view
    // Beyond the view's edge in a fight (thrown out, say): heads back in; true if it did.
    bool walkBackIntoView();

    // figures the whole game reckons with
    static constexpr int kPunchWindUpMs = 100;     // first animation step of a punch
    static constexpr float kDepthReach = 20.0f;    // px in depth a blow reaches, either side, inclusive
    static constexpr float kPointTolerance = 4.0f; // px either side of a move target on each axis, strict

    // motion
    float xGrabPoint = 0;       // px added to width: how far in front a held actor hangs
    float yGrabPoint = 0;       // px; set for the player, read by nobody
    float upVel = 0;            // px/s of alt, positive upwards
    float xVel = 0;             // px/s, for single attacks of a kind
    float yVel = 0;             // px/s along y while knocked up
    float maxWalkSpeed = 0;     // px/s
    float maxRunSpeed = 0;      // px/s
    float speed = 0;            // px/s of the elementary steps

    // state machine
    int state = States::IDLE;   // a States value
    int stateTimer = 0;         // ms of program time at which a timed state ends

    // reach and body
    float reach = 0;            // px from x to the near edge of a target
    float width = 0;            // px of body width

    // AI
    int aiState = 0;            // movement order, an AIStates value
    float targetX = 0;          // px: the point a movement order heads for
    float targetY = 0;
    int aiTactic = 0;           // squad role, an AITactics value or 0
    int allies = 0;             // read by nobody
    float distToPlayer = 0;     // px, filled by the squad roster

    // combat
    float health = 0;           // below 1 the actor dies
    float maxHealth = 0;
    float damage = 0;           // attack strength handed to the victim
    int attackerFacing = 0;     // facing of whoever knocked this actor up: the way it flies
    std::shared_ptr<tActor> grabbee;  // the actor this one holds
    int throwTimer = 0;         // ms of program time: no new grab before it
    bool avoidMovingIntoPunch = false;
    bool showShadow = false;
    bool isBadguy = false;      // true for every enemy; attacks land only on the other side

protected:
    // The way every character is drawn: the shadow on the floor whatever the altitude, the
    // body's frame at the screen position, mirrored when facing right, the health bar under
    // it while alive. Starts with tObject::draw(), so a held character faces its holder.
    // A null shadow is not drawn.
    void drawCharacter(const ImagePtr& shadow, const ImagePtr& body, float bodyAlpha = 1.0f);

    // `timedState` from its first frame, ending `ms` from now (stateTimer).
    void enterTimedState(int timedState, int ms);
    // The handler of a timed state that leads back to IDLE.
    void idleWhenTimeIsUp();
    // `punchState` from its first frame, the wind-up kPunchWindUpMs long.
    void enterPunch(int punchState);
    // A hit stagger, `hitState` for `ms`: the blow stops every motion and grounds the actor.
    void enterHit(int hitState, int ms);
    // A flying state, going up at `upSpeed` px/s (0: from the top of its arc); frame and alt stay.
    void enterFlight(int flyingState, float upSpeed);
    // Runs to `offset` px beside the robot (kept in the fight's view) in the role `flankTactic`.
    void goFlank(int flankTactic, float offset);
    // RUNNING entered from IDLE or WALKING, its first animation step `firstStepMs` long; from
    // any other state nothing happens.
    void startRunning(int firstStepMs);

    // The walk of kinds that have one: `frames` frames of `frameMs` each, one after another
    // while WALKING, the first frame in any other state.
    void cycleWalkFrames(int frames, int frameMs);

    std::shared_ptr<tActor> self();  // this actor as a shared reference (actors are made shared)

    // Whether a step of `stepLength` px in DIR_LEFT or DIR_RIGHT carries this actor across
    // the inner edge of an open exit on that side of the room.
    bool crossesIntoExit(int direction, float stepLength) const;
    // Whether a shift of `dx` px across, all at once, leaves this actor on the walkable floor:
    // inside the room (the visible screen while a fight holds the camera), and off every
    // forbidden rectangle it does not already stand on.
    bool canShiftAcross(float dx) const;
    // Screen x as the walkable area counts it: without the screen shake's jolt.
    float viewX() const;
    // Moves `dy` px in depth; a shift that crosses the floor's top or bottom ends just past it.
    void shiftDepth(float dy);

    // Airborne motion, shared by every flying state.
    bool hasLanded() const;     // strictly below the floor; alt 0 is still in the air
    void land();                // back on the floor, no vertical speed
    bool touchDown();           // land() once below the floor; true then: the caller picks the state
    void integrate();           // alt with the old upVel, then gravity on upVel
    void integrate(float gravity);  // the same under a gravity of its own, px/s²
};
