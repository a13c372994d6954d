#pragma once
// The battle robot as a posable skeleton. A pose places the pelvis, the ankles and the wrists
// (figure pixels, origin on the ground under the robot, x negative ahead of it, y negative
// up); the knees and elbows find their own place. The robot always faces left.

#include "canvas.h"
#include "hero_rig.h"

namespace hero {

struct Pose {
    Vec hip{0, -43};               // pelvis centre
    double lean = 4;               // torso lean forward, degrees
    double headTilt = 0;           // nod forward, degrees
    Vec nearAnkle{10, -6}, farAnkle{-12, -6};
    double nearToe = 0, farToe = 0;   // foot pitch, degrees, positive = toe down
    Vec nearWrist{-12, -66}, farWrist{-22, -75};
    double nearFistTurn = 0, farFistTurn = 0;  // fist angle against the forearm, degrees
    bool farArmInFront = false;    // both arms before the head (the block)
    double roll = 0;               // whole robot about the pelvis, degrees; positive tips it backwards
    int lift = 0;                  // rows between its lowest pixel and the ground
    bool charged = false;          // the near fist glows with the blast
    enum class Trail { None, Near, Far } trail = Trail::None;  // speed lines behind a punching fist
    double trailAngle = 90;        // which way that fist flies, as a bone angle (90 = ahead);
                                   // the lines show only where the body does not hide them
};

// The robot in a cell of the given size, its ground point at `pivot`. Throws when the pose
// does not fit inside the cell with a one-pixel margin.
Canvas drawRobot(const Pose& pose, int cellWidth, int cellHeight, int pivotX, int pivotY);

// The robot `scale` times its size, still with one-pixel outlines, on a transparent square
// canvas whose middle column is its ground column.
Canvas drawRobotLarge(const Pose& pose, double scale);

}  // namespace hero
