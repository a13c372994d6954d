// Combat between actors: how a victim takes each kind of blow, knockback and knock-ups,
// projectiles, holding in a fight, who counts as a target, and what death brings.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "actors/actor.h"
#include "actors/states.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/program.h"
#include "assets/gfx.h"
#include "effects/shake.h"
#include "effects/strike_flash.h"
#include "enemies/ai_constants.h"
#include "enemies/dummy.h"
#include "platform/headless/headless.h"
#include "support/game_fixture.h"
#include "support/sandbag.h"
#include "world/room.h"

namespace {

class CombatTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.startInDrillpod();
        game.step();
        // Tests place actors between x 300 and 480 with reaches of 90, so at 700 the robot stays
        // clear of them; the kicker that turns right from x 400 relies on this to find nobody.
        program->bot->x = 700;  // out of every fight below
    }

    // Counts strike flashes currently in the world list. Tests compare the count before and after
    // a blow, so flashes left by earlier blows in the same test cancel out.
    static int flashesInWorld() {
        int count = 0;
        for (ObjectPtr entry : program->list)
            if (std::dynamic_pointer_cast<tStrikeFlash>(entry)) ++count;
        return count;
    }
    // Name of the most recent sound in the headless log, or an empty name when nothing has played,
    // which matches none of the expected sound files.
    static std::string lastSound() {
        const auto& log = headless::SoundLog();
        return log.empty() ? "" : log.back().name;
    }

    GameFixture game;
};

}  // namespace

// Each case hits a fresh sandbag of 204 health with a 60-damage blow, then checks the loss, the
// new state, the sound and whether one flash appeared. On the ground the share depends on the
// move: a jab takes a fifth (12), a cross half (30), an uppercut all 60, a running punch and
// unlisted moves 40, and a jump kick 30. Airborne victims lose a tenth (6) and fall, and a blocker
// loses nothing, gets a metal sound and shows no flash.
TEST_F(CombatTest, EachMoveCostsItsShareOfTheAttackersDamage) {
    struct Case {
        const char* what;
        int victimState;  // before the blow
        int move;
        // Asks for the attacker's whole damage whatever the move. The full jab on a victim in
        // JUMPKICK_RECOVER still takes all 60, so this also overrides the airborne tenth.
        bool full;
        float taken;      // of the attacker's 60
        int stateAfter;
        const char* sound;
        bool flash;
    };
    const Case cases[] = {
        {"jab", States::IDLE, States::PUNCH01, false, 12, States::HIT01, "Music/sfxJab.ogg", true},
        {"cross", States::IDLE, States::PUNCH02, false, 30, States::HIT02, "Music/sfxCross.ogg", true},
        {"uppercut", States::IDLE, States::PUNCH03, false, 60, States::HIT03, "Music/sfxUppercut.ogg", true},
        {"running punch", States::IDLE, States::RUN_PUNCH, false, 40, States::IDLE, "Music/sfxCross.ogg", true},
        {"jump kick", States::IDLE, States::JUMPING_KICK, false, 30, States::HIT03, "Music/sfxCross.ogg", true},
        {"any other move", States::IDLE, States::WAIT, false, 40, States::HIT03, "Music/sfxCross.ogg", true},
        {"a jab at full strength", States::IDLE, States::PUNCH01, true, 60, States::HIT01, "Music/sfxJab.ogg", true},
        {"uppercut on a jumper", States::JUMPING, States::PUNCH03, false, 6, States::FALLING, "Music/sfxCross.ogg", true},
        {"jab on a kicker", States::JUMPING_KICK, States::PUNCH01, false, 6, States::FALLING, "Music/sfxCross.ogg", true},
        {"full jab on a jumper", States::JUMPKICK_RECOVER, States::PUNCH01, true, 60, States::FALLING, "Music/sfxCross.ogg", true},
        {"uppercut on a blocker", States::BLOCKING, States::PUNCH03, false, 0, States::BLOCKING, "Music/metalDoing.ogg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new sandbag for each case, removed at the end of the loop, so no case starts in the
        // state a previous blow left. The expected health is always 204 less the case's share.
        auto victim = Sandbag::Spawn(300, 500, false);
        victim->state = c.victimState;
        const int flashesBefore = flashesInWorld();
        // requestHit reports true in every case here, including the blocked uppercut that does no
        // damage.
        EXPECT_TRUE(victim->requestHit(c.move, 60, c.full));
        EXPECT_FLOAT_EQ(victim->health, 204 - c.taken);
        EXPECT_EQ(victim->state, c.stateAfter);
        EXPECT_EQ(lastSound(), c.sound);
        // Compared as a difference because flashes from earlier cases stay in the world.
        EXPECT_EQ(flashesInWorld() - flashesBefore, c.flash ? 1 : 0);
        program->list.Remove(victim);
    }
}

// The same sandbag takes both blows, so the uppercut lands on a victim already reeling from the
// cross. Zeroing the static duration first makes any shake from the cross show up.
TEST_F(CombatTest, OnlyAnUppercutShakesTheScreen) {
    auto victim = Sandbag::Spawn(300, 500, false);
    tShake::duration = 0;
    victim->requestHit(States::PUNCH02, 60, false);
    EXPECT_EQ(tShake::duration, 0);
    victim->requestHit(States::PUNCH03, 60, false);
    EXPECT_FLOAT_EQ(tShake::duration, 250);
    EXPECT_FLOAT_EQ(tShake::magnitude, 6);
}

TEST_F(CombatTest, ABlowThatLeavesHalfAPointOfHealthLeavesTheVictimReeling) {
    // Below 1 counts as dead, above 0 as alive: the hit state replaces the death.
    auto victim = Sandbag::Spawn(300, 500, false);
    // A jab takes a fifth of 60, which is 12, so 12.5 falls to 0.5. That is above zero, so the
    // jab's HIT01 state is kept.
    victim->health = 12.5f;
    victim->requestHit(States::PUNCH01, 60, false);
    EXPECT_FLOAT_EQ(victim->health, 0.5f);
    EXPECT_EQ(victim->state, States::HIT01);
}

// At 50 health the uppercut's full 60 leaves minus 10. The death replaces the reeling state and no
// flash is added, while the uppercut sound still plays.
TEST_F(CombatTest, AKillingUppercutLeavesTheVictimDeadWithoutAFlash) {
    auto victim = Sandbag::Spawn(300, 500, false);
    victim->health = 50;
    const int flashesBefore = flashesInWorld();
    victim->requestHit(States::PUNCH03, 60, false);
    EXPECT_EQ(victim->state, States::DEAD);
    EXPECT_EQ(flashesInWorld(), flashesBefore);
    EXPECT_EQ(lastSound(), "Music/sfxUppercut.ogg");
}

// applyKnockback moves the victim 4 px the pusher's way: facing 1 (left) takes 4 off x, and -1
// adds 4. As a signed byte 255 reads as -1 and 257 as 1, so they push like -1 and 1. 0, 2 and -2
// are neither facing and leave x at 300.
TEST_F(CombatTest, KnockbackMovesFourPxOnlyForTheTwoFacings) {
    struct Case {
        int pushFacing;
        float dx;
    };
    // A facing is kept in a byte: only its low byte counts.
    const Case cases[] = {{1, -4}, {-1, 4}, {255, 4}, {257, -4}, {0, 0}, {2, 0}, {-2, 0}};
    for (const Case& c : cases) {
        auto victim = Sandbag::Spawn(300, 500, false);
        victim->applyKnockback(c.pushFacing);
        EXPECT_FLOAT_EQ(victim->x, 300 + c.dx) << "facing " << c.pushFacing;
        program->list.Remove(victim);
    }
}

// The attacker jabs (PUNCH01) from x 400, facing left with reach 90, at a victim 60 px in front at
// 340. A hit needs a victim of another kind in IDLE, HIT01 or HIT02, and one with isBadguy false
// counts as the attacker's own side. Every other listed state is passed over. A landed jab also
// pushes the victim 4 px left, to 336.
TEST_F(CombatTest, AttacksLandAcrossSidesOnOtherKindsInPunchableStatesOnly) {
    auto attacker = std::make_shared<tActor>();
    attacker->x = 400;
    attacker->y = 500;
    attacker->currentRoom = program->room;
    attacker->facing = Constants::FACING_LEFT;
    attacker->reach = 90;
    attacker->damage = 60;
    attacker->state = States::PUNCH01;
    program->list.AddLast(attacker);

    struct Case {
        const char* what;
        int victimState;
        bool victimBadguy;
        bool sameKind;
        bool hit;
    };
    const Case cases[] = {
        {"an enemy standing", States::IDLE, true, false, true},
        {"an enemy reeling from a jab", States::HIT01, true, false, true},
        {"an enemy reeling from a cross", States::HIT02, true, false, true},
        {"one of its own side", States::IDLE, false, false, false},
        {"one of its own kind", States::IDLE, true, true, false},
        {"recovering", States::RECOVERING, true, false, false},
        {"reeling from an uppercut", States::HIT03, true, false, false},
        {"knocked up", States::KNOCKUP, true, false, false},
        {"dead", States::DEAD, true, false, false},
        {"thrown", States::THROWN, true, false, false},
        {"held", States::GRABBED, true, false, false},
        {"falling", States::FALLING, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<tActor> victim;
        // A second plain tActor is the attacker's own kind. It gets a room, a width and the
        // sandbag's 204 health by hand, so it differs from the other cases only in kind.
        if (c.sameKind) {
            victim = std::make_shared<tActor>();
            victim->currentRoom = program->room;
            victim->width = 120;
            victim->health = 204;
            program->list.AddLast(victim);
        } else {
            victim = Sandbag::Spawn(0, 0, false);
        }
        // Placed after creation for both kinds, so every case puts the victim on the same spot.
        victim->x = 340;
        victim->y = 500;
        victim->isBadguy = c.victimBadguy;
        victim->state = c.victimState;
        const float healthBefore = victim->health;
        // checkForHits returns whether it struck anyone. The health and position checks confirm
        // that the result matches what happened to this victim.
        EXPECT_EQ(attacker->checkForHits(), c.hit);
        EXPECT_EQ(victim->health < healthBefore, c.hit);
        EXPECT_FLOAT_EQ(victim->x, c.hit ? 336 : 340);
        program->list.Remove(victim);
    }
}

// A jump kick from x 400 facing left reaches both sandbags, at 300 and 350. Only the one spawned
// first, earlier in the world list, is struck, even though the other is nearer. It takes half of
// 60 (204 - 30 = 174) and is knocked up with an upward speed between 200 and 300.
TEST_F(CombatTest, ASingleHitStrikesTheFirstTargetInTheWorldListOnly) {
    auto kicker = std::make_shared<tActor>();
    kicker->x = 400;
    kicker->y = 500;
    kicker->currentRoom = program->room;
    kicker->facing = Constants::FACING_LEFT;
    kicker->reach = 90;
    kicker->damage = 60;
    kicker->state = States::JUMPING_KICK;
    program->list.AddLast(kicker);
    auto first = Sandbag::Spawn(300, 500, false);
    auto second = Sandbag::Spawn(350, 500, false);

    EXPECT_TRUE(kicker->checkForSingleHit(true));
    EXPECT_EQ(first->state, States::KNOCKUP);
    EXPECT_GE(first->upVel, 200);
    EXPECT_LE(first->upVel, 300);
    EXPECT_FLOAT_EQ(first->health, 174);
    EXPECT_FLOAT_EQ(second->health, 204) << "only the first";

    // Turned to face right, the kicker has only the robot at x 700 on that side, 300 px away
    // against a reach of 90, so nothing is hit.
    kicker->facing = Constants::FACING_RIGHT;
    EXPECT_FALSE(kicker->checkForSingleHit(false)) << "nobody behind";
}

// A blocked punch keeps the blocker BLOCKING, but the jump kick knocks the blocker up while
// costing no health.
TEST_F(CombatTest, ABlockedJumpKickCostsNothingButStillKnocksTheBlockerUp) {
    auto kicker = std::make_shared<tActor>();
    kicker->x = 400;
    kicker->y = 500;
    kicker->currentRoom = program->room;
    kicker->facing = Constants::FACING_LEFT;
    kicker->reach = 90;
    kicker->damage = 60;
    kicker->state = States::JUMPING_KICK;
    program->list.AddLast(kicker);
    auto blocker = Sandbag::Spawn(340, 500, false);
    blocker->state = States::BLOCKING;

    EXPECT_TRUE(kicker->checkForSingleHit(true));
    EXPECT_FLOAT_EQ(blocker->health, 204);
    EXPECT_EQ(blocker->state, States::KNOCKUP);
}

// Everyone within reach in front is struck, not just the first. Both sandbags, 50 and 80 px ahead
// with one 10 px lower, lose two thirds of 60 (204 - 40 = 164) and fly up at 400 to 600, twice the
// jump kick's range.
TEST_F(CombatTest, TheRunningPunchKnocksEveryoneInReachHigh) {
    auto puncher = std::make_shared<tActor>();
    puncher->x = 400;
    puncher->y = 500;
    puncher->currentRoom = program->room;
    puncher->facing = Constants::FACING_RIGHT;
    puncher->reach = 90;
    puncher->damage = 60;
    puncher->state = States::RUN_PUNCH;
    program->list.AddLast(puncher);
    auto a = Sandbag::Spawn(450, 500, false);
    auto b = Sandbag::Spawn(480, 510, false);

    puncher->checkForHitsAndKnockdown();
    for (const auto& victim : {a, b}) {
        EXPECT_FLOAT_EQ(victim->health, 164);
        EXPECT_EQ(victim->state, States::KNOCKUP);
        EXPECT_GE(victim->upVel, 400);
        EXPECT_LE(victim->upVel, 600);
    }
}

// A projectile of damage 30 comes from a shot at x 200 flying right. On the ground it costs all 30
// and either knocks up or leaves HIT03, as asked. A jumper still loses 30 but falls instead of
// flying up, a victim in mid-kick is treated as grounded, and a blocker loses a tenth (3) and
// keeps blocking.
TEST_F(CombatTest, AProjectileHitsByTheVictimsState) {
    struct Case {
        const char* what;
        int victimState;
        bool knockup;
        float taken;
        int stateAfter;
    };
    const Case cases[] = {
        {"standing, knocked up", States::IDLE, true, 30, States::KNOCKUP},
        {"standing, no knock-up", States::IDLE, false, 30, States::HIT03},
        {"jumping", States::JUMPING, true, 30, States::FALLING},
        {"kicking in the air counts as on the ground", States::JUMPING_KICK, true, 30, States::KNOCKUP},
        {"blocking", States::BLOCKING, true, 3, States::BLOCKING},
    };
    // A plain object as the source. Its facing becomes a knocked-up victim's attackerFacing, so
    // the victim is pushed the way the shot flew.
    tObject shot;
    shot.x = 200;
    shot.y = 500;
    shot.facing = Constants::FACING_RIGHT;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto victim = Sandbag::Spawn(300, 500, false);
        victim->state = c.victimState;
        victim->requestProjectileHit(30, c.knockup, shot);
        EXPECT_FLOAT_EQ(victim->health, 204 - c.taken);
        EXPECT_EQ(victim->state, c.stateAfter);
        if (c.stateAfter == States::KNOCKUP) {
            EXPECT_GE(victim->upVel, 240);
            EXPECT_LE(victim->upVel, 360);
            EXPECT_EQ(victim->attackerFacing, Constants::FACING_RIGHT) << "pushed the way the shot flew";
        }
        program->list.Remove(victim);
    }
}

// Holder and held are linked both ways by the two set-state calls. Struck by a jab or by a
// knock-up projectile from the robot, the holder drops both links. The held actor comes down to
// alt 0 and walks toward a point 160 px to one side of the holder, on the holder's row y 500
// rather than its own 501.
TEST_F(CombatTest, AHolderHitByAnythingLetsGo) {
    for (const bool byProjectile : {false, true}) {
        SCOPED_TRACE(byProjectile ? "a projectile" : "a punch");
        auto holder = Sandbag::Spawn(300, 500, false);
        auto held = Sandbag::Spawn(300, 501, false);
        // Raised so the release can be seen lowering it to 0.
        held->alt = 20;
        held->setStateGrabbed(holder);
        holder->setStateGrabbingIdle(held);
        if (byProjectile) holder->requestProjectileHit(30, true, *program->bot);
        else holder->requestHit(States::PUNCH01, 60, false);
        EXPECT_FALSE(holder->grabbee);
        EXPECT_FALSE(held->grabber);
        EXPECT_EQ(held->alt, 0);
        EXPECT_EQ(held->state, States::WALKING);
        EXPECT_EQ(held->aiState, AIStates::MOVE_TO_POINT);
        EXPECT_FLOAT_EQ(std::abs(held->targetX - 300), 160) << "in front of or behind its holder";
        EXPECT_FLOAT_EQ(held->targetY, 500);
        program->list.Remove(holder);
        program->list.Remove(held);
    }
}

// One sandbag is reused; each case overwrites both state and tactic, so the order of cases does
// not matter. Running is grabbable only when the tactic is not a flank, and holding someone or
// being knocked up rules it out whatever the tactic.
TEST_F(CombatTest, ARunningFlankerHoldersAndTheUnpunchableCannotBeGrabbed) {
    struct Case {
        const char* what;
        int state;
        int tactic;
        bool grabable;
    };
    const Case cases[] = {
        {"standing", States::IDLE, 0, true},
        {"walking on a flank", States::WALKING, AITactics::FLANK_LEFT, true},
        {"running to brawl", States::RUNNING, AITactics::BRAWLING, true},
        {"running on the left flank", States::RUNNING, AITactics::FLANK_LEFT, false},
        {"running on the right flank", States::RUNNING, AITactics::FLANK_RIGHT, false},
        {"holding someone", States::GRABBING_WALK, 0, false},
        {"knocked up", States::KNOCKUP, 0, false},
    };
    auto actor = Sandbag::Spawn(300, 500, false);
    for (const Case& c : cases) {
        actor->state = c.state;
        actor->aiTactic = c.tactic;
        EXPECT_EQ(actor->isGrabable(), c.grabable) << c.what;
    }
}

// The room's four reinforcement slots start as {0, BOTTWEILLER, DROID, 0}, and each death clears
// the first filled slot. After the first death only DROID is left, after the second all are empty,
// and a third death on empty slots changes nothing. Every dead sandbag leaves the world list.
TEST_F(CombatTest, ADeadActorLeavesTheWorldAndCallsInTheNextReinforcement) {
    tRoom& room = *program->room;
    room.enemyTriggerBackup = {0, conEnemies::BOTTWEILLER, conEnemies::DROID, 0};
    const tRoom::Slots afterEach[] = {
        {0, 0, conEnemies::DROID, 0},
        {0, 0, 0, 0},
        {0, 0, 0, 0},
    };
    for (const auto& expected : afterEach) {
        auto victim = Sandbag::Spawn(300, 500, false);
        victim->killMe();
        EXPECT_FALSE(program->list.Contains(victim));
        EXPECT_EQ(room.enemyTriggerBackup, expected);
    }
}

// With the fight's camera centred at 400, the screen runs from 400 - 400 = 0 to 800. A droid that
// is called in appears a full image width w beyond one edge on row 580, then walks to 10 px inside
// that edge: from -w to 10, or from 800 + w to 790. Twelve deaths are run so that both sides turn
// up.
TEST_F(CombatTest, AWaitingDroidWalksInFromJustOutsideEitherScreenEdge) {
    tRoom& room = *program->room;
    room.lastPlayerX = 400;  // the fight's camera centre
    const float w = static_cast<float>(tGfx::imgDroidIdle->width);
    bool cameFromLeft = false, cameFromRight = false;
    for (int death = 0; death < 12; ++death) {
        // Refilled each round, so every death has a droid waiting in the first slot.
        room.enemyTriggerBackup = {conEnemies::DROID, 0, 0, 0};
        const int enemiesBefore = room.enemyCounter;
        Sandbag::Spawn(300, 500, false)->killMe();
        std::shared_ptr<tDummy> droid;
        // The killed sandbag has left the list and each round removes its droid at the end, so the
        // tDummy found here is this death's reinforcement.
        for (ObjectPtr entry : program->list)
            if (auto d = std::dynamic_pointer_cast<tDummy>(entry)) droid = d;
        ASSERT_TRUE(droid);
        EXPECT_EQ(room.enemyCounter, enemiesBefore + 1);
        EXPECT_FLOAT_EQ(droid->y, 580);
        EXPECT_FLOAT_EQ(droid->targetY, 580);
        EXPECT_EQ(droid->aiState, AIStates::MOVE_TO_POINT);
        if (droid->x < 400) {
            cameFromLeft = true;
            // The cast to int truncates a fractional width, so the expected x is a whole number.
            EXPECT_FLOAT_EQ(droid->x, static_cast<float>(static_cast<int>(400 - 400 - w)));
            EXPECT_FLOAT_EQ(droid->targetX, droid->x + w + 10) << "10 px inside the left edge";
        } else {
            cameFromRight = true;
            EXPECT_FLOAT_EQ(droid->x, static_cast<float>(static_cast<int>(400 + 400 + w)));
            EXPECT_FLOAT_EQ(droid->targetX, droid->x - w - 10) << "10 px inside the right edge";
        }
        program->list.Remove(droid);
    }
    EXPECT_TRUE(cameFromLeft);
    EXPECT_TRUE(cameFromRight);
}
