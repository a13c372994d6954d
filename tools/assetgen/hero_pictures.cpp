// The battle robot's body pictures: every pose of the skeleton, one per picture or strip cell.

#include <string>
#include <vector>

#include "catalog.h"
#include "hero_robot.h"

namespace {

using hero::Pose;

constexpr int kCellWidth = 115, kCellHeight = 130, kSingleWidth = 116, kPivotX = 58, kPivotY = 116;

Canvas single(const Pose& pose) { return hero::drawRobot(pose, kSingleWidth, kCellHeight, kPivotX, kPivotY); }

Canvas strip(int sheetWidth, const std::vector<Pose>& poses) {
    Canvas sheet(sheetWidth, kCellHeight);
    for (size_t i = 0; i < poses.size(); ++i)
        sheet.blit(hero::drawRobot(poses[i], kCellWidth, kCellHeight, kPivotX, kPivotY), static_cast<int>(i) * kCellWidth, 0);
    return sheet;
}

PictureSpec robotPicture(const std::string& file, std::function<Canvas()> draw) {
    return {"Gfx\\Battlebot\\" + file, kSingleWidth, kCellHeight, PngKind::Rgba, kSingleWidth, kCellHeight, 1,
            kPivotX, kPivotY, std::move(draw)};
}

PictureSpec robotStrip(const std::string& file, int sheetWidth, std::function<std::vector<Pose>()> poses) {
    const int count = static_cast<int>(poses().size());
    return {"Gfx\\Battlebot\\" + file, sheetWidth, kCellHeight, PngKind::Rgba, kCellWidth, kCellHeight, count,
            kPivotX, kPivotY, [sheetWidth, poses] { return strip(sheetWidth, poses()); }};
}

// The guard everything starts from: fists up before the chin, far foot forward, the visor
// looking over the lead fist.
Pose idle() {
    Pose p;
    p.farWrist = {-26, -70};
    p.nearWrist = {-13, -63};
    return p;
}

// Four steps in guard: contact, passing, contact with the other foot, passing. The robot
// covers 20 px a frame, so a planted foot slides back about that far from one frame to the
// next, and the fists swing a little against the legs, always below the visor: the lead fist
// ahead of the chin, the near one at the chest.
std::vector<Pose> walk() {
    Pose a = idle();
    a.hip = {0, -38};
    a.farAnkle = {-17, -6}, a.farToe = -8;
    a.nearAnkle = {17, -7}, a.nearToe = 18;
    a.farWrist = {-24, -66}, a.nearWrist = {-10, -56};
    Pose b = idle();
    b.hip = {0, -42};
    b.farAnkle = {2, -6};
    b.nearAnkle = {-3, -16}, b.nearToe = 14;
    b.farWrist = {-25, -69}, b.nearWrist = {-9, -59};
    Pose c = a;
    c.farAnkle = {17, -7}, c.farToe = 18;
    c.nearAnkle = {-17, -6}, c.nearToe = -8;
    c.farWrist = {-25, -70}, c.nearWrist = {-7, -58};
    Pose d = b;
    d.nearAnkle = {2, -6}, d.nearToe = 0;
    d.farAnkle = {-3, -16}, d.farToe = 14;
    d.farWrist = {-26, -70}, d.nearWrist = {-10, -60};
    return {a, b, c, d};
}

// Long strides, leaning in, fists pumping low beside the chest so that the visor stays in view.
std::vector<Pose> run() {
    Pose a;
    a.lean = 20, a.hip = {-4, -41};
    a.farAnkle = {-22, -8}, a.farToe = -10;
    a.nearAnkle = {18, -16}, a.nearToe = 30;
    a.farWrist = {-4, -50}, a.nearWrist = {-30, -58};
    a.nearFistTurn = -30;
    Pose b = a;
    b.hip = {-4, -45};
    b.farAnkle = {0, -6}, b.farToe = 0;
    b.nearAnkle = {-10, -24}, b.nearToe = 20;
    b.farWrist = {-12, -54}, b.nearWrist = {-24, -56};
    Pose c = a;
    c.nearAnkle = {-22, -8}, c.nearToe = -10;
    c.farAnkle = {18, -16}, c.farToe = 30;
    c.nearWrist = {0, -48}, c.nearFistTurn = 0;
    c.farWrist = {-32, -60}, c.farFistTurn = -30;
    Pose d = b;
    d.nearAnkle = {0, -6}, d.nearToe = 0;
    d.farAnkle = {-10, -24}, d.farToe = 20;
    d.nearWrist = {-8, -52}, d.farWrist = {-26, -60};
    return {a, b, c, d};
}

// The lead fist snaps out and back.
std::vector<Pose> jab() {
    Pose windUp = idle();
    windUp.lean = 2;
    windUp.farWrist = {-14, -74};
    windUp.nearWrist = {-10, -68};
    Pose out = idle();
    out.lean = 10, out.hip = {-2, -43};
    out.farWrist = {-50, -74};
    out.trail = Pose::Trail::Far;
    out.nearWrist = {-10, -68};
    return {windUp, out};
}

// The rear fist: drawn back, thrown, and the lunge that follows it through (also the dash).
std::vector<Pose> cross() {
    Pose windUp = idle();
    windUp.lean = -2, windUp.hip = {2, -43};
    windUp.nearWrist = {4, -74};
    windUp.farWrist = {-18, -72};
    Pose thrown = idle();
    thrown.lean = 14, thrown.hip = {-3, -42};
    thrown.nearWrist = {-46, -70};
    thrown.trail = Pose::Trail::Near;
    thrown.farWrist = {-8, -66};
    Pose lunge = thrown;
    lunge.lean = 22, lunge.hip = {-6, -41};
    lunge.farAnkle = {-20, -6};
    lunge.nearAnkle = {16, -12}, lunge.nearToe = 25;
    lunge.nearWrist = {-54, -66};
    lunge.farWrist = {-2, -62};
    return {windUp, thrown, lunge};
}

// Down into a crouch, the fist rising past the chest, the fist driven up into a chin ahead.
std::vector<Pose> uppercut() {
    Pose crouch = idle();
    crouch.hip = {0, -34}, crouch.lean = 16;
    crouch.farAnkle = {-16, -6}, crouch.nearAnkle = {14, -6};
    crouch.nearWrist = {-4, -40}, crouch.nearFistTurn = -60;
    crouch.farWrist = {-20, -62};
    Pose rising = idle();
    rising.hip = {-2, -43}, rising.lean = 0;
    rising.nearWrist = {-12, -74};
    rising.farWrist = {-18, -62};
    Pose high = idle();
    high.hip = {-4, -46}, high.lean = 6, high.headTilt = -6;
    high.farAnkle = {-14, -6};
    high.nearAnkle = {12, -13}, high.nearToe = 30;
    high.nearWrist = {-36, -88}, high.nearFistTurn = 10;
    high.trail = Pose::Trail::Near, high.trailAngle = 165;
    high.farWrist = {-6, -62};
    return {crouch, rising, high};
}

// Knocked off its feet: tipping backwards, falling stiff as a board, flat on its back.
std::vector<Pose> falling() {
    Pose tip = idle();
    tip.roll = 26, tip.lean = 8, tip.headTilt = -10;
    tip.farAnkle = {-6, -5}, tip.nearAnkle = {8, -7};
    tip.farWrist = {-30, -66}, tip.nearWrist = {-24, -58};
    Pose over = tip;
    over.roll = 58, over.hip = {-2, -43}, over.headTilt = -16;
    over.farAnkle = {-10, -8}, over.nearAnkle = {2, -6};
    over.farWrist = {-30, -86}, over.nearWrist = {-26, -92};
    Pose flat = idle();
    flat.roll = 90, flat.hip = {-6, -43}, flat.lean = 0;
    flat.farAnkle = {-6, -5}, flat.nearAnkle = {3, -6};
    flat.farToe = -25, flat.nearToe = -10;
    flat.farWrist = {-16, -52}, flat.nearWrist = {-2, -42};
    return {tip, over, flat};
}

// Rocked back by a hit.
Pose punched() {
    Pose p = idle();
    p.lean = -22, p.headTilt = -16, p.hip = {6, -43};
    p.farAnkle = {-14, -6};
    p.nearAnkle = {14, -13}, p.nearToe = 30;
    p.farWrist = {-30, -90}, p.farFistTurn = 30;
    p.nearWrist = {-18, -50}, p.nearFistTurn = 30;
    return p;
}

// On one knee, a hand on the other knee, pushing itself back up.
Pose recovering() {
    Pose p = idle();
    p.hip = {4, -28}, p.lean = 16, p.headTilt = 6;
    p.farAnkle = {-16, -6};
    p.nearAnkle = {21, -16}, p.nearToe = 55;
    p.farWrist = {-18, -40}, p.farFistTurn = -50;
    p.nearWrist = {-6, -32}, p.nearFistTurn = -20;
    return p;
}

// Forearms crossed in a guard before the face, the visor watching over them.
Pose block() {
    Pose p = idle();
    p.lean = -4, p.hip = {3, -42};
    p.farAnkle = {-15, -6};
    p.farArmInFront = true;
    p.farWrist = {-21, -69}, p.farFistTurn = 10;
    p.nearWrist = {-11, -73}, p.nearFistTurn = -20;
    return p;
}

// Both arms forward, holding the enemy up.
Pose grabbing(Pose legs) {
    legs.lean = 6;
    legs.farWrist = {-34, -66};
    legs.nearWrist = {-30, -62};
    legs.farFistTurn = legs.nearFistTurn = -20;
    return legs;
}

std::vector<Pose> grabbingWalk() {
    std::vector<Pose> poses = walk();
    for (Pose& p : poses) p = grabbing(p);
    return poses;
}

// Airborne, the near leg thrust out heel first.
Pose jumpKick() {
    Pose p = idle();
    p.lean = -12, p.hip = {6, -48}, p.lift = 4;
    p.nearAnkle = {-38, -48}, p.nearToe = -60;
    p.farAnkle = {12, -26}, p.farToe = 30;
    p.farWrist = {-8, -80}, p.nearWrist = {10, -70};
    return p;
}

// Tucked in the air, the fists pulled in to the chest under the visor.
Pose jump() {
    Pose p = idle();
    p.lean = 10, p.hip = {0, -48}, p.lift = 6;
    p.farAnkle = {-8, -24}, p.farToe = 20;
    p.nearAnkle = {8, -22}, p.nearToe = 35;
    p.farWrist = {-26, -68}, p.nearWrist = {-12, -60};
    return p;
}

// The near arm thrust forward at the height of the shot, fist blazing.
Pose shooting() {
    Pose p = idle();
    p.lean = 10, p.hip = {2, -39};
    p.farAnkle = {-18, -6}, p.nearAnkle = {16, -6};
    p.nearWrist = {-40, -50};
    p.farWrist = {0, -62};
    p.charged = true;
    return p;
}

// Landed from the sky: down on the near knee, the far foot planted ahead, the near fist
// driven into the floor before it and the far arm flung back.
Pose thunderdrop() {
    Pose p = idle();
    p.hip = {6, -24}, p.lean = 40, p.headTilt = -30;
    p.farAnkle = {-16, -6}, p.farToe = 0;
    p.nearAnkle = {26, -6}, p.nearToe = 80;
    p.nearWrist = {-34, -18}, p.nearFistTurn = 0;
    p.farWrist = {22, -50}, p.farFistTurn = -40;
    return p;
}

const RegisterPicture walkStrip(robotStrip("bbWalk.png", 463, walk));
const RegisterPicture runStrip(robotStrip("bbRun.png", 464, run));
const RegisterPicture idlePicture(robotPicture("bbIdle.png", [] { return single(idle()); }));
const RegisterPicture jabStrip(robotStrip("bbPunch01_jab.png", 232, jab));
const RegisterPicture crossStrip(robotStrip("bbPunch02_cross.png", 348, cross));
const RegisterPicture uppercutStrip(robotStrip("bbPunch03_uppercut.png", 348, uppercut));
const RegisterPicture fallingStrip(robotStrip("bbFalling.png", 348, falling));
const RegisterPicture punchedPicture(robotPicture("bbPunched.png", [] { return single(punched()); }));
const RegisterPicture recoveringPicture(robotPicture("bbRecovering.png", [] { return single(recovering()); }));
const RegisterPicture blockPicture(robotPicture("bbBlock.png", [] { return single(block()); }));
const RegisterPicture grabbingIdlePicture(robotPicture("bbGrabbingIdle.png", [] { return single(grabbing(idle())); }));
const RegisterPicture grabbingWalkStrip(robotStrip("bbGrabbingWalk.png", 463, grabbingWalk));
const RegisterPicture jumpKickPicture(robotPicture("bbJumpKick.png", [] { return single(jumpKick()); }));
const RegisterPicture jumpPicture(robotPicture("bbJump.png", [] { return single(jump()); }));
const RegisterPicture shootingPicture(robotPicture("bbShooting.png", [] { return single(shooting()); }));
const RegisterPicture thunderdropPicture(robotPicture("bbThunderdrop.png", [] { return single(thunderdrop()); }));

}  // namespace
