#pragma once
// Squad orders: an idle enemy asks here what to do next, and the answer depends on where the
// droids stand. The three droids nearest the robot close in, the others fill the robot's empty
// side or balance the two sides, and the rest stand back and watch.
//
// Only droids make up the squad: a robot dog or the boss may ask for an order, but is never
// counted, listed or placed. Nothing is kept between calls.

#include <memory>
#include <vector>

#include "enemies/ai_constants.h"

class tActor;
class tDummy;

class AI {
public:
    AI() = delete;

    // One order for a droid or the boss: watch, brawl, flank left or right, or none (it stays
    // idle and asks again on the next step). Always 0.
    static int assignAnOrder(tActor& actor);
    // The same without flanking, for the robot dog. Always 0.
    static int assignNonFlankOrder(tActor& actor);
};

// The droids in the robot's room, nearest first. Droids less than 1 px apart in distance keep
// their world-list order. Writes each listed droid's distToPlayer.
std::vector<std::shared_ptr<tDummy>> getSquadByDistance();
