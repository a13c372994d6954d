// Picking kinds out of the world list must give exactly what dynamic_cast gives, for every
// kind of world object there is: a kind that forgot its bits would be skipped by the hit and
// squad walks, or taken for another.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/object_kind.h"
#include "effects/blast_strike_flash.h"
#include "effects/effect_spawner.h"
#include "effects/exit_arrow.h"
#include "effects/explosion.h"
#include "effects/strike_flash.h"
#include "effects/white_screen.h"
#include "enemies/bottleboss.h"
#include "enemies/bottleboss_steam.h"
#include "enemies/bottweiller.h"
#include "enemies/dummy.h"
#include "player/battlebot.h"
#include "player/bot_blast.h"
#include "world/jump_controller.h"
#include "world/jump_pad.h"

namespace {

// Checks that objectAs picks out exactly what std::dynamic_pointer_cast does, for each listed
// world object against five target kinds, and again when starting from an actor pointer. Each
// Specimen pairs a label for failure messages with one object, held as an ObjectPtr so every check
// starts from the base type. expectSameAsDynamicCast compares both routes for one specimen and one
// kind, and the first test runs it for every specimen against every kind.
struct Specimen {
    std::string name;
    ObjectPtr object;
};

template <class T>
void expectSameAsDynamicCast(const Specimen& s, const char* kind) {
    // Fails if objectAs finds a kind that the cast does not, or misses one it finds; the null
    // specimen must come out null both ways.
    const bool byKind = objectAs<T>(s.object) != nullptr;
    const bool byCast = std::dynamic_pointer_cast<T>(s.object) != nullptr;
    EXPECT_EQ(byKind, byCast) << s.name << " as " << kind;
    if (byKind) {
        // Both being non-null is not enough: they must point at the same object.
        EXPECT_EQ(objectAs<T>(s.object).get(), std::dynamic_pointer_cast<T>(s.object).get()) << s.name;
    }
}

TEST(ObjectKind, EveryKindOfWorldObjectIsPickedOutAsDynamicCastWould) {
    const std::vector<Specimen> specimens = {
        {"no object", nullptr},
        {"bare list entry", std::make_shared<Object>()},
        {"world object", std::make_shared<tObject>()},
        {"actor", std::make_shared<tActor>()},
        {"droid", std::make_shared<tDummy>()},
        {"bottweiller", std::make_shared<tBottweiller>()},
        {"bottleboss", std::make_shared<tBottleboss>()},
        {"battlebot", std::make_shared<tBattleBot>()},
        {"blast", std::make_shared<tBotBlast>()},
        {"jump pad", std::make_shared<tJumpPad>()},
        {"jump controller", std::make_shared<tJumpController>()},
        {"explosion", std::make_shared<tExplosion>()},
        {"strike flash", std::make_shared<tStrikeFlash>()},
        {"blast strike flash", std::make_shared<tBlastStrikeFlash>()},
        {"white screen", std::make_shared<tWhiteScreen>()},
        {"exit arrow", std::make_shared<tExitArrow>()},
        {"effect spawner", std::make_shared<tEffectSpawner>()},
        {"boss steam", std::make_shared<tBottlebossSteam>()},
    };
    // Every specimen is asked as every kind, so a bottweiller must pass as actor and world object
    // too, and never as bottleboss.
    for (const Specimen& s : specimens) {
        expectSameAsDynamicCast<tObject>(s, "world object");
        expectSameAsDynamicCast<tActor>(s, "actor");
        expectSameAsDynamicCast<tDummy>(s, "droid");
        expectSameAsDynamicCast<tBottweiller>(s, "bottweiller");
        expectSameAsDynamicCast<tBottleboss>(s, "bottleboss");
    }
}

// Narrowing also starts from a tActor pointer, and a wrong kind must come back null.
TEST(ObjectKind, NarrowsAnActorReferenceToItsKind) {
    std::shared_ptr<tActor> dog = std::make_shared<tBottweiller>();
    std::shared_ptr<tActor> droid = std::make_shared<tDummy>();
    EXPECT_EQ(objectAs<tBottweiller>(dog).get(), dog.get());
    EXPECT_EQ(objectAs<tBottleboss>(dog), nullptr);
    EXPECT_EQ(objectAs<tBottweiller>(droid), nullptr);
}

}  // namespace
