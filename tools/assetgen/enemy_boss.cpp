// The boss: a huge bottle-shaped robot with a heavy round body, a narrow neck, riveted armour
// plates, a window of toxic brew in its belly and steam vents on its cap.

#include <algorithm>
#include <cmath>

#include "catalog.h"
#include "enemy_paint.h"

namespace {

using namespace enemy;

constexpr int kWidth = 111, kHeight = 122;
constexpr int kGround = 117;
constexpr double kBroad = 1.15;
const Ramp kHot{{pal::red0, pal::red1, pal::red2, pal::yellow}};  // sideways stretch of the whole machine

struct BossPose {
    double tilt = 0;               // degrees about the feet; positive rocks back, away from the foe
    double bob = 0;                // body lowered, px
    Pt nearFist{22, 98}, farFist{90, 98};
    double nearFoot = 37, farFoot = 75;       // x of each foot: a wide, planted stance
    double nearLift = 0, farLift = 0;         // px each foot is raised
    bool ventsOpen = false;
    int dents = 0;                 // 0..3 dents hammered into the armour
    bool cracked = false;          // the belly window cracks
    bool eyeFlash = false;         // the eye flares white
    bool alarm = false;            // the cap's alarm lamp is lit
    double loosePlate = 0;         // degrees the front shoulder plate hangs off
};

Pt joint(Pt root, Pt target, double upper, double lower, double side) {
    double dx = target.first - root.first, dy = target.second - root.second;
    double d = std::clamp(std::hypot(dx, dy), 1.0, upper + lower - 0.01);
    double along = (upper * upper - lower * lower + d * d) / (2 * d);
    double h = std::sqrt(std::max(0.0, upper * upper - along * along));
    double ux = dx / d, uy = dy / d;
    return {root.first + ux * along - side * uy * h, root.second + uy * along + side * ux * h};
}

int ix(double v) { return static_cast<int>(std::lround(v)); }

void leg(Figure& f, Pt hip, double footX, double lift, int shift) {
    const double sole = kGround - lift;
    f.add(limb({}, hip.first, hip.second, footX + 1, sole - 8, 8, 6.5), kGun, {.bevel = 5, .shift = shift});
    f.add(ellipse({}, (hip.first + footX) / 2, (hip.second + sole - 8) / 2, 7, 4), kRust, {.bevel = 3, .shift = shift});
    // A flat, heavy boot.
    f.add(polygon({}, {{footX - 13, sole}, {footX - 12, sole - 5}, {footX - 6, sole - 10}, {footX + 7, sole - 10},
                       {footX + 10, sole - 5}, {footX + 10, sole}}),
          kRust, {.bevel = 3, .shift = shift});
    f.add(box({}, footX - 13, sole - 3, footX + 10, sole - 1), kDeep, {.bevel = 1, .shift = shift});
}

// A heavy pipe arm ending in a three-pronged clamp.
void arm(Figure& f, Pt shoulder, Pt fist, double side, int shift) {
    Pt elbow = joint(shoulder, fist, 17, 17, side);
    const Finish metal{.bevel = 3, .shift = shift};
    f.add(limb({}, shoulder.first, shoulder.second, elbow.first, elbow.second, 5.5, 4.5), kRust,
          {.bevel = 4, .shift = shift});
    f.add(limb({}, elbow.first, elbow.second, fist.first, fist.second, 4.5, 4), kRust, {.bevel = 4, .shift = shift});
    // Rings round the pipes.
    for (double t : {0.45, 0.55}) {
        Pt a{shoulder.first + (elbow.first - shoulder.first) * t, shoulder.second + (elbow.second - shoulder.second) * t};
        f.add(ellipse({}, a.first, a.second, 4, 4), kGun, metal);
    }
    f.add(ellipse({}, elbow.first, elbow.second, 4.5, 4.5), kGun, metal);
    // The clamp opens away from the arm.
    double dx = fist.first - elbow.first, dy = fist.second - elbow.second, len = std::max(1.0, std::hypot(dx, dy));
    double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    auto at = [&](double along, double across) {
        return Pt{fist.first + ux * along + nx * across, fist.second + uy * along + ny * across};
    };
    f.add(polygon({}, {at(0, -6), at(9, -7), at(12, -4), at(8, -3), at(5, -2), at(2, 0), at(0, 2)}), kGun, metal);
    f.add(polygon({}, {at(0, 6), at(9, 7), at(12, 4), at(8, 3), at(5, 2), at(2, 0), at(0, -2)}), kGun, metal);
    f.add(ellipse({}, fist.first, fist.second, 5.5, 5.5), kGun, {.bevel = 4, .shift = shift});
    Canvas& c = f.canvas();
    c.set(ix(fist.first) - 2, ix(fist.second) - 2, shift < 0 ? pal::gun2 : pal::gun3);
}

// A domed shoulder plate over an arm's root, riveted along its lower rim: the shoulders make
// the bottle a brute.
void pauldron(Figure& f, const Pose& body, double x, double y, int shift) {
    f.add(ellipse(body, x, y, 11.5, 10), kRust, {.bevel = 6, .shift = shift});
    f.add(within(ellipse(body, x, y, 11.5, 10), box(body, x - 13, y + 5, x + 13, y + 11)), kGun,
          {.bevel = 2, .shift = shift});
    Canvas& c = f.canvas();
    for (double dx : {-7.0, 0.0, 7.0}) {
        Pt r = body.map(x + dx, y + 7);
        rivet(c, ix(r.first), ix(r.second), kGun);
    }
}

// A hard light from straight above: every surface that faces up catches it (the cap, the
// shoulders, the tops of plates, fists and boots), and the mass below the belt sinks into
// shadow. It reads as the biggest thing on screen, lit like a monument.
void lightFromAbove(Canvas& c) {
    static const Ramp* ramps[] = {&kRust, &kGun, &kRed, &kToxic};
    auto step = [](Rgba p, int by) {
        for (const Ramp* r : ramps)
            for (int i = 0; i < 4; ++i)
                if (r->c[i] == p) return r->c[std::clamp(i + by, 0, 3)];
        return p;
    };
    const Canvas before = c;
    auto open = [&](int x, int y) { return y < 0 || before.get(x, y).a == 0 || before.get(x, y) == pal::ink; };
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Rgba p = before.get(x, y);
            if (p.a == 0 || p == pal::ink) continue;
            if (open(x, y - 1)) c.set(x, y, step(p, 3));
            else if (open(x, y - 2)) c.set(x, y, step(p, 1));
            else if (y > 86 && (((x + y) & 1) || y > 98)) c.set(x, y, step(p, -1));
        }
}

void dent(Canvas& c, int x, int y) {
    // A hammered crater: its upper-left wall in shadow, its lower-right wall catching the light.
    c.line(x - 2, y, x - 1, y - 1, pal::ink);
    c.line(x, y - 1, x + 1, y - 1, pal::gun0);
    c.set(x - 1, y, pal::gun0);
    c.set(x, y, pal::gun1);
    c.set(x + 1, y, pal::gun1);
    c.line(x - 1, y + 1, x + 1, y + 1, pal::gun3);
    c.set(x + 2, y, pal::gun3);
}

Canvas drawBoss(const BossPose& p) {
    Figure f(kWidth, kHeight);
    Canvas& c = f.canvas();
    // The bottle is built narrow and stretched out sideways, so that it fills its frame.
    const Pose body = Pose::turn(p.tilt, 55, kGround) * Pose::move(0, p.bob) * Pose::stretch(kBroad, 1, 55, kGround);
    auto wide = [](double footX) { return 55 + (footX - 55) * kBroad; };
    auto at = [&](double x, double y) {
        Pt q = body.map(x, y);
        return std::pair<int, int>{ix(q.first), ix(q.second)};
    };

    // Far side.
    arm(f, body.map(84, 64), body.map(p.farFist), -1, -1);
    pauldron(f, body, 81, 58, -1);
    leg(f, body.map(66, 100), wide(p.farFoot), p.farLift, -1);

    // The round body of the bottle, and the slope of its shoulders into the neck.
    f.add(box(body, 34, 98, 76, 106), kDeep, {.bevel = 2});
    f.add(both(ellipse(body, 55, 76, 34, 29), polygon(body, {{22, 62}, {36, 45}, {66, 45}, {88, 62}})), kGun,
          {.bevel = 10});
    // Armour: a broad belt and shoulder plates, riveted.
    f.add(within(ellipse(body, 55, 76, 34, 29), box(body, 0, 88, 110, 97)), kRust, {.bevel = 3});
    for (int x = 26; x <= 84; x += 8) rivet(c, at(x, 92).first, at(x, 92).second, kRust);
    f.add(within(ellipse(body, 55, 76, 34, 29), polygon(body, {{62, 48}, {96, 56}, {96, 72}, {70, 62}})), kRust,
          {.bevel = 4, .shift = -1});
    {
        const Pose plate = body * Pose::turn(-p.loosePlate, 30, 60);
        f.add(within(ellipse(body, 55, 76, 34, 29), polygon(plate, {{48, 48}, {14, 56}, {14, 74}, {40, 62}})), kRust,
              {.bevel = 4});
        auto r = plate.map(26, 62);
        rivet(c, ix(r.first), ix(r.second), kRust);
        r = plate.map(38, 56);
        rivet(c, ix(r.first), ix(r.second), kRust);
    }

    seam(c, at(72, 62).first, at(72, 62).second, at(74, 87).first, at(74, 87).second, kGun);
    for (int x = 30; x <= 80; x += 10) rivet(c, at(x, 85).first, at(x, 85).second, kGun);

    // The belly window with the toxic brew inside.
    f.add(ellipse(body, 46, 76, 12, 11), kGun, {.bevel = 3});
    f.add(ellipse(body, 46, 76, 9, 8), kToxic, {.bevel = 6});
    {
        auto [wx, wy] = at(46, 76);
        // The brew's surface and a few bubbles.
        c.line(wx - 8, wy - 2, wx + 8, wy - 2, pal::toxic0);
        for (int x = wx - 8; x <= wx + 8; ++x)
            for (int y = wy - 9; y < wy - 2; ++y)
                if (c.get(x, y) == pal::toxic1 || c.get(x, y) == pal::toxic2 || c.get(x, y) == pal::white ||
                    c.get(x, y) == pal::toxic0)
                    c.set(x, y, ((x + y) & 1) ? pal::gun0 : pal::night);
        c.set(wx - 3, wy + 2, pal::white);
        c.set(wx + 2, wy + 4, pal::toxic2);
        c.set(wx - 1, wy + 5, pal::toxic2);
        c.set(wx - 5, wy - 6, pal::gun3);
        c.set(wx - 4, wy - 7, pal::gun3);
        if (p.cracked) {
            c.line(wx - 6, wy - 5, wx - 1, wy, pal::white);
            c.line(wx - 1, wy, wx + 4, wy - 3, pal::white);
            c.line(wx - 1, wy, wx + 1, wy + 6, pal::gun3);
            // The brew dribbling out.
            c.line(wx + 1, wy + 9, wx + 1, wy + 13, pal::toxic2);
            c.set(wx + 2, wy + 11, pal::toxic1);
        }
    }

    // Neck, the bottle's lip, the cap and its vents.
    f.add(box(body, 41, 22, 61, 52), kRust, {.bevel = 5});
    seam(c, at(41, 42).first, at(41, 42).second, at(61, 42).first, at(61, 42).second, kRust);
    f.add(box(body, 37, 16, 65, 24), kGun, {.bevel = 3});
    f.add(ellipse(body, 51, 14, 12, 6), kRust, {.bevel = 4});
    for (int i = 0; i < 3; ++i) {
        double vx = 43 + i * 8;
        // Open, the vents run red hot.
        f.add(box(body, vx - 2, 5, vx + 2, 11), p.ventsOpen ? kHot : kGun, {.bevel = 2, .shift = i == 2 ? -1 : 0});
        auto [ox, oy] = at(vx, 5);
        c.fillRect(ox - 1, oy, ox + 1, oy, pal::ink);
        if (p.ventsOpen) {
            // The flap swings right up off the vent, and the vent's throat glows white hot: the
            // moment to hit it.
            const Pose flap = body * Pose::turn(100, vx + 3, 6);
            f.add(box(flap, vx - 3, 3, vx + 3, 5), kRust, {.bevel = 1});
            c.fillRect(ox - 2, oy, ox + 2, oy + 1, pal::red2);
            c.fillRect(ox - 1, oy, ox + 1, oy, pal::yellow);
            c.set(ox, oy, pal::white);
            c.set(ox, oy - 1, pal::yellow);
            c.set(ox - 1, oy - 2, pal::white);
            c.set(ox + 1, oy - 3, pal::yellow);
        } else {
            f.add(box(body, vx - 3, 3, vx + 3, 5), kRust, {.bevel = 1});
        }
    }
    {
        auto [lx, ly] = at(60, 12);
        c.fillRect(lx - 1, ly - 1, lx + 1, ly, pal::ink);
        c.set(lx, ly - 1, p.alarm ? pal::white : pal::red0);
        c.set(lx, ly, p.alarm ? pal::red2 : pal::red0);
        c.set(lx - 1, ly, p.alarm ? pal::red1 : pal::ink);
    }
    // The visor slit and its eye, looking at the foe.
    f.add(box(body, 38, 28, 53, 34), kDeep, {.bevel = 2});
    {
        auto [ex, ey] = at(41, 31);
        Rgba core = p.eyeFlash ? pal::white : pal::toxic2;
        c.fillRect(ex - 1, ey - 1, ex + 4, ey, p.eyeFlash ? pal::toxic2 : pal::toxic1);
        c.fillRect(ex, ey - 1, ex + 2, ey - 1, core);
        c.set(ex + 5, ey, pal::toxic0);
        c.set(ex - 1, ey - 1, core);
    }
    for (int y : {38, 48}) rivet(c, at(57, y).first, at(57, y).second, kRust);

    for (int i = 0; i < p.dents; ++i) {
        static const int spots[3][2] = {{62, 70}, {46, 40}, {70, 80}};
        dent(c, at(spots[i][0], spots[i][1]).first, at(spots[i][0], spots[i][1]).second);
    }

    // Near side.
    leg(f, body.map(44, 100), wide(p.nearFoot), p.nearLift, 0);
    arm(f, body.map(26, 64), body.map(p.nearFist), 1, 0);
    pauldron(f, body, 28, 58, 0);
    lightFromAbove(c);
    return f.done();
}

Canvas walkStrip() {
    Canvas strip(222, 122);
    // Stomp: the weight rocks onto the planted foot while the other swings up.
    BossPose a{.tilt = -3, .bob = 1, .nearFist = {27, 86}, .farFist = {82, 90}, .nearFoot = 38, .farFoot = 74,
               .farLift = 10};
    BossPose b{.tilt = 3, .bob = 1, .nearFist = {21, 90}, .farFist = {90, 102}, .nearFoot = 50, .farFoot = 62,
               .nearLift = 10};
    placeCell(strip, drawBoss(a), kWidth, kHeight, 0);
    placeCell(strip, drawBoss(b), kWidth, kHeight, 1);
    return strip;
}

Canvas hit1() {
    BossPose p{.tilt = 4, .nearFist = {18, 92}, .farFist = {94, 94}, .dents = 1, .eyeFlash = true};
    Canvas c = drawBoss(p);
    spark(c, 22, 56, 3);
    return c;
}

Canvas hit2() {
    BossPose p{.tilt = 8, .nearFist = {16, 78}, .farFist = {88, 96}, .nearLift = 3, .dents = 2, .eyeFlash = true,
               .loosePlate = 14};
    Canvas c = drawBoss(p);
    spark(c, 20, 48, 3);
    spark(c, 30, 28, 2);
    spark(c, 12, 66, 2);
    return c;
}

Canvas hit3() {
    BossPose p{.tilt = 11, .bob = 2, .nearFist = {16, 60}, .farFist = {82, 96}, .nearLift = 6, .dents = 3,
               .cracked = true, .eyeFlash = true, .alarm = true, .loosePlate = 30};
    Canvas c = drawBoss(p);
    // Smoke leaking from the dents.
    for (auto [x, y, r] : {std::tuple{26, 44, 4}, std::tuple{22, 38, 3}, std::tuple{30, 36, 2}}) {
        c.fillEllipse(x, y, r, r, pal::gun1);
        c.fillEllipse(x - 1, y - 1, r - 1, r - 1, pal::gun2);
    }
    spark(c, 16, 56, 3);
    spark(c, 36, 24, 2);
    spark(c, 10, 78, 2);
    spark(c, 42, 64, 1);
    return c;
}

Canvas panic() {
    BossPose p{.bob = 3, .nearFist = {23, 44}, .farFist = {88, 42}, .ventsOpen = true, .eyeFlash = true, .alarm = true};
    return drawBoss(p);
}

const RegisterPicture idlePic({"Gfx\\Boss01\\bossIdle.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1, 55,
                               117, [] { return framed(drawBoss({}), "bossIdle"); }});
const RegisterPicture hit1Pic({"Gfx\\Boss01\\bossHit01.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1, 55,
                               117, [] { return framed(hit1(), "bossHit01"); }});
const RegisterPicture hit2Pic({"Gfx\\Boss01\\bossHit02.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1, 55,
                               117, [] { return framed(hit2(), "bossHit02"); }});
const RegisterPicture hit3Pic({"Gfx\\Boss01\\bossHit03.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1, 55,
                               117, [] { return framed(hit3(), "bossHit03"); }});
const RegisterPicture walkPic({"Gfx\\Boss01\\bossWalk.png", 222, 122, PngKind::Rgba, kWidth, kHeight, 2, 55, 117,
                               walkStrip});
const RegisterPicture panicPic({"Gfx\\Boss01\\bossPanic.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1,
                                55, 117, [] { return framed(panic(), "bossPanic"); }});

}  // namespace
