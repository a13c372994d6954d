#pragma once
// What must hold of the running game after every logic step, whatever the player does:
//   WorldWatch watch;
//   ... after each step:  if (auto finding = watch.check(step, nowMs)) report(*finding);
// A finding is one line naming the step, the actor, where it stood and what was wrong.
//
// - the robot on its room's floor (inside the room, on the floor band, off the forbidden
//   rectangles; on the screen while a fight holds the camera), unless it is in the air;
// - enemies inside their room or walking in from beyond the screen's edge: while a fight
//   holds the camera none stays out of view for long while it is free to walk back in (not
//   while the robot's blows keep it busy, a new robot drops in or it dies), and none attacks
//   from out of view;
// - no position or speed that is not a finite number; every state a known one;
// - each room's enemy count never negative and equal to the enemies that count themselves;
// - the lists bounded, and no room or actor kept alive after the game let go of it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class tActor;
class tRoom;

class WorldWatch {
public:
    // `step`: the logic step just run (as a recording counts it); `nowMs`: the game's clock.
    std::optional<std::string> check(int64_t step, int64_t nowMs);

    // Objects the game still holds although nothing in play refers to them any more.
    int strayRooms() const { return strayRooms_; }
    int strayActors() const { return strayActors_; }
    int64_t checks() const { return checks_; }

    static constexpr int64_t kLongestOutOfViewMs = 15000;  // free to walk back all the while
    static constexpr std::size_t kMostWorldObjects = 300;
    static constexpr std::size_t kMostUiObjects = 50;
    static constexpr int kMostStrayObjects = 4;            // a room or two still referred to

private:
    std::optional<std::string> checkRobot() const;
    std::optional<std::string> checkActor(const tActor& actor, int64_t nowMs);
    std::optional<std::string> checkCounts() const;
    std::optional<std::string> checkLeaks();

    std::map<const tActor*, int64_t> outOfViewSince_;      // ms at which each enemy left the view
    std::vector<std::weak_ptr<tRoom>> rooms_;              // every room play has stood in
    std::vector<std::weak_ptr<tActor>> actors_;            // every actor seen in the world list
    int strayRooms_ = 0;
    int strayActors_ = 0;
    int64_t checks_ = 0;
    int64_t lastLeakCheckMs_ = 0;
};
