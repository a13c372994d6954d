// The Bottweiller: a low, long robot dog in rusted armour with a steel jaw and toxic-green lights.

#include <algorithm>
#include <cmath>

#include "catalog.h"
#include "enemy_paint.h"

namespace {

using namespace enemy;

constexpr int kWidth = 129, kHeight = 70;
constexpr int kGround = 59;
constexpr double kOffset = 5;  // the drawing's coordinates put the dog's middle this far left of the pivot
constexpr double kPi = 3.14159265358979323846;

enum Leg { NearFront, FarFront, NearHind, FarHind };

struct DogPose {
    double turn = 0;       // degrees about the body's middle; positive lifts the nose end
    double lift = 0;       // body raised (negative crouches)
    double shiftX = 0;     // body moved along (negative: towards the foe)
    double head = 0;       // degrees about the neck; positive lifts the nose
    double jaw = 0;        // degrees the jaw hangs open
    double tail = 0;       // degrees the tail swings up
    Pt paws[4] = {{44, kGround}, {52, kGround}, {84, kGround}, {92, kGround}};
    bool hurt = false;     // eye flashes, sparks fly
};

// Two-bone reach from `root` towards `target`; the joint bends to `side` (+1 forward, towards the foe).
Pt joint(Pt root, Pt target, double upper, double lower, double side) {
    double dx = target.first - root.first, dy = target.second - root.second;
    double d = std::clamp(std::hypot(dx, dy), 1.0, upper + lower - 0.01);
    double along = (upper * upper - lower * lower + d * d) / (2 * d);
    double h = std::sqrt(std::max(0.0, upper * upper - along * along));
    double ux = dx / d, uy = dy / d;
    // (-uy, ux) points forward, towards smaller x, for a reach that goes downwards.
    return {root.first + ux * along - side * uy * h, root.second + uy * along + side * ux * h};
}

void leg(Figure& f, Pt root, Pt paw, bool hind, int shift) {
    // Hind legs end in a short upright hock, so the two-bone reach stops above the paw.
    paw.first += kOffset;
    Pt end = hind ? Pt{paw.first + 3, paw.second - 8} : Pt{paw.first + 1, paw.second - 5};
    double upper = hind ? 14 : 13, lower = hind ? 12 : 11;
    Pt knee = joint(root, end, upper, lower, hind ? 1 : -1);
    const Finish metal{.bevel = 3, .shift = shift};
    if (hind) {
        f.add(limb({}, root.first, root.second, knee.first, knee.second, 6.5, 4), kRust, {.bevel = 4, .shift = shift});
        f.add(limb({}, knee.first, knee.second, end.first, end.second, 3, 2.5), kGun, metal);
        f.add(limb({}, end.first, end.second, paw.first + 1, paw.second - 4, 2.5, 2.5), kGun, metal);
        f.add(ellipse({}, knee.first, knee.second, 3, 3), kGun, metal);
    } else {
        f.add(limb({}, root.first, root.second, knee.first, knee.second, 5, 3.5), kRust, {.bevel = 4, .shift = shift});
        f.add(limb({}, knee.first, knee.second, end.first, end.second, 3, 2.5), kGun, metal);
        f.add(ellipse({}, knee.first, knee.second, 2.5, 2.5), kGun, metal);
    }
    // The paw: a heavy wedge with claws towards the foe.
    double px = paw.first, py = paw.second;
    f.add(polygon({}, {{px - 6, py}, {px - 5, py - 3}, {px - 1, py - 5}, {px + 4, py - 4}, {px + 4, py}}), kGun,
          {.bevel = 2, .shift = shift});
    Canvas& c = f.canvas();
    c.set(static_cast<int>(px) - 5, static_cast<int>(py) - 1, pal::gun3);
    c.set(static_cast<int>(px) - 2, static_cast<int>(py) - 1, pal::gun3);
}

int ix(double v) { return static_cast<int>(std::lround(v)); }

void head(Figure& f, const Pose& h, double jawOpen, bool hurt) {
    Canvas& c = f.canvas();
    auto at = [&](double x, double y) {
        Pt p = h.map(x, y);
        return std::pair<int, int>{static_cast<int>(std::lround(p.first)), static_cast<int>(std::lround(p.second))};
    };
    // Far ear, then the skull and snout.
    f.add(polygon(h, {{28, 9}, {33, 3}, {37, 10}}), kRust, {.bevel = 2, .shift = -1});
    // The jaw hangs from a hinge under the ear.
    const Pose jaw = h * Pose::turn(-jawOpen, 30, 21);
    if (jawOpen > 5) {
        // The dark maw between the snout and the dropped jaw, with a glowing throat.
        Pt hinge = h.map(31, 20), upper = h.map(5, 20), lower = jaw.map(7, 23);
        f.add(polygon({}, {hinge, upper, lower}), Ramp{{pal::ink, pal::ink, pal::night, pal::red0}},
              {.bevel = 1, .contour = false});
        Pt tongue0 = jaw.map(12, 21), tongue1 = jaw.map(26, 20);
        c.line(ix(tongue0.first), ix(tongue0.second), ix(tongue1.first), ix(tongue1.second), pal::red0);
        Pt throat = h.map(26, 22);
        c.set(ix(throat.first), ix(throat.second), pal::toxic1);
        c.set(ix(throat.first) - 1, ix(throat.second), pal::toxic0);
    }
    f.add(polygon(jaw, {{32, 18}, {32, 25}, {26, 29}, {9, 28}, {5, 25}, {8, 22}, {24, 21}}), kGun, {.bevel = 3});
    for (int x = 8; x <= 22; x += 4) {
        Pt t = jaw.map(x, 22);
        c.set(static_cast<int>(std::lround(t.first)), static_cast<int>(std::lround(t.second)), pal::white);
        c.set(static_cast<int>(std::lround(t.first)), static_cast<int>(std::lround(t.second)) + 1, pal::gun2);
    }
    f.add(both(polygon(h, {{14, 7}, {31, 5}, {38, 11}, {39, 20}, {32, 24}, {14, 23}}),
               polygon(h, {{15, 10}, {6, 11}, {3, 14}, {3, 20}, {6, 22}, {16, 22}})),
          kRust, {.bevel = 4});
    f.add(polygon(h, {{2, 13}, {7, 12}, {8, 17}, {2, 17}}), kDeep, {.bevel = 2});  // nose plate
    // Steel fangs along the snout's lip; long ones show when the jaw drops.
    for (int x = 6; x <= 18; x += 4) {
        auto [tx, ty] = at(x, 21);
        c.set(tx, ty + 1, pal::white);
        if (jawOpen > 5) c.set(tx, ty + 2, pal::gun3);
    }
    seam(c, at(18, 10).first, at(18, 10).second, at(17, 20).first, at(17, 20).second, kRust);
    // Eye: a toxic-green lamp under a heavy brow.
    auto [ex, ey] = at(22, 13);
    c.fillRect(ex - 2, ey - 1, ex + 2, ey + 2, pal::ink);
    c.fillRect(ex - 1, ey, ex + 1, ey + 1, hurt ? pal::white : pal::toxic1);
    c.set(ex - 1, ey, hurt ? pal::white : pal::toxic2);
    c.set(ex, ey, pal::white);
    c.line(ex - 4, ey - 2, ex + 3, ey - 2, pal::rust0);
    // Near ear.
    f.add(polygon(h, {{31, 10}, {38, 4}, {41, 13}}), kRust, {.bevel = 2});
    rivet(c, at(35, 16).first, at(35, 16).second, kRust);
}

Canvas drawDog(const DogPose& p) {
    Figure f(kWidth, kHeight);
    Canvas& c = f.canvas();
    const Pose body = Pose::move(kOffset, 0) * Pose::turn(-p.turn, 66, 32) * Pose::move(p.shiftX, -p.lift);
    const Pt shoulder = body.map(46, 30), farShoulder = body.map(51, 29);
    const Pt hip = body.map(88, 30), farHip = body.map(93, 29);

    leg(f, farShoulder, p.paws[FarFront], false, -1);
    leg(f, farHip, p.paws[FarHind], true, -1);

    // Tail: a jointed whip with a lamp at its tip.
    {
        const Pose tail = body * Pose::turn(-p.tail, 98, 25);
        Pt a = tail.map(98, 25), b = tail.map(106, 18), d = tail.map(113, 14);
        f.add(limb({}, a.first, a.second, b.first, b.second, 2.5, 2), kGun, {.bevel = 2});
        f.add(limb({}, b.first, b.second, d.first, d.second, 2, 1.5), kGun, {.bevel = 2});
        f.add(ellipse({}, d.first, d.second, 2, 2), kToxic, {.bevel = 2});
    }

    // Torso: the under-frame, then the armoured back in three plates.
    f.add(polygon(body, {{40, 30}, {94, 28}, {96, 35}, {86, 41}, {60, 41}, {44, 43}}), kDeep, {.bevel = 2});
    for (int x = 56; x <= 84; x += 5) c.line(static_cast<int>(body.map(x, 37).first), static_cast<int>(body.map(x, 37).second),
                                              static_cast<int>(body.map(x + 1, 41).first), static_cast<int>(body.map(x + 1, 41).second), pal::gun1);
    f.add(polygon(body, {{34, 28}, {40, 20}, {60, 18}, {88, 19}, {99, 24}, {99, 31}, {90, 35}, {64, 36}, {46, 41},
                         {37, 38}}),
          kRust, {.bevel = 6});
    for (int x : {55, 74}) {
        Pt t = body.map(x, 18), b = body.map(x - 3, 36);
        seam(c, static_cast<int>(t.first), static_cast<int>(t.second) + 1, static_cast<int>(b.first),
             static_cast<int>(b.second) - 1, kRust);
    }
    // A row of toxic status lamps along the flank.
    for (int x : {60, 66, 72}) {
        Pt l = body.map(x, 28);
        int lx = static_cast<int>(l.first), ly = static_cast<int>(l.second);
        c.fillRect(lx - 1, ly - 1, lx + 3, ly + 1, pal::ink);
        c.fillRect(lx, ly, lx + 2, ly, pal::toxic2);
        c.set(lx + 2, ly, pal::toxic1);
    }
    for (int x : {44, 92}) {
        Pt r = body.map(x, 32);
        rivet(c, static_cast<int>(r.first), static_cast<int>(r.second), kRust);
    }

    // Neck and spiked collar, then the head.
    f.add(limb(body, 44, 27, 34, 21, 7, 6), kRust, {.bevel = 4, .shift = -1});
    const Pose skull = body * Pose::turn(-p.head, 36, 22) * Pose::move(-2, 0);
    f.add(limb(body, 40, 19, 40, 33, 3, 3), kGun, {.bevel = 2});
    for (double y : {18.0, 24.0, 30.0}) {
        Pt s = body.map(43, y);
        int sx = static_cast<int>(s.first), sy = static_cast<int>(s.second);
        c.set(sx, sy, pal::gun3);
        c.set(sx + 1, sy, pal::gun2);
    }
    head(f, skull, p.jaw, p.hurt);

    leg(f, shoulder, p.paws[NearFront], false, 0);
    leg(f, hip, p.paws[NearHind], true, 0);
    return f.done();
}

// The trot: diagonal pairs of legs swing together.
DogPose trot(int frame) {
    DogPose p;
    const double phase[4] = {0.0, 0.5, 0.5, 0.0};
    const Pt rest[4] = {{44, kGround}, {52, kGround}, {84, kGround}, {92, kGround}};
    for (int i = 0; i < 4; ++i) {
        // An eighth of a cycle on, so that no frame catches every leg at the middle of its swing
        // (which would look like standing still): each frame has one pair reaching, one pushing.
        double t = 2 * kPi * (frame / 4.0 + phase[i] + 0.125);
        double swing = -std::sin(t) * 9;  // forward is negative x
        double up = std::max(0.0, std::cos(t)) * 7;
        p.paws[i] = {rest[i].first + swing, rest[i].second - up};
    }
    p.lift = (frame % 2) ? 1 : 0;
    p.head = (frame % 2) ? -2 : 0;
    p.tail = (frame % 2) ? 6 : 0;
    return p;
}

Canvas walkStrip() {
    Canvas strip(516, 70);
    for (int i = 0; i < 4; ++i) placeCell(strip, drawDog(trot(i)), kWidth, kHeight, i);
    return strip;
}

Canvas attack() {
    DogPose p{.turn = 8, .lift = 4, .shiftX = 0, .head = 6, .jaw = 20, .tail = -12,
              .paws = {{19, 46}, {27, 48}, {104, 52}, {110, 49}}};
    return drawDog(p);
}

Canvas bark() {
    DogPose p{.turn = 4, .lift = 1, .head = 20, .jaw = 32, .tail = 14,
              .paws = {{38, kGround}, {46, kGround}, {86, kGround}, {94, kGround}}};
    return drawDog(p);
}

Canvas hit() {
    DogPose p{.turn = -6, .lift = -2, .shiftX = 2, .head = 26, .jaw = 14, .tail = 10,
              .paws = {{46, kGround}, {56, kGround - 3}, {90, kGround}, {98, kGround}}, .hurt = true};
    Canvas c = drawDog(p);
    spark(c, 20, 24, 3);
    spark(c, 30, 40, 2);
    spark(c, 12, 36, 1);
    return c;
}

Canvas prep() {
    DogPose p{.turn = -5, .lift = -7, .shiftX = 0, .head = -6, .jaw = 6, .tail = 8,
              .paws = {{38, kGround}, {46, kGround}, {92, kGround}, {100, kGround}}};
    return drawDog(p);
}

const RegisterPicture idlePic({"Gfx\\Bottweiller\\bwIdle.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1,
                               64, 59, [] { return framed(drawDog({}), "bwIdle"); }});
const RegisterPicture walkPic({"Gfx\\Bottweiller\\bwWalk.png", 516, 70, PngKind::Rgba, kWidth, kHeight, 4, 64, 59,
                               walkStrip});
const RegisterPicture attackPic({"Gfx\\Bottweiller\\bwAttack.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight,
                                 1, 64, 59, [] { return framed(attack(), "bwAttack"); }});
const RegisterPicture barkPic({"Gfx\\Bottweiller\\bwBark.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1,
                               64, 59, [] { return framed(bark(), "bwBark"); }});
const RegisterPicture hitPic({"Gfx\\Bottweiller\\bwHit.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1, 64,
                              59, [] { return framed(hit(), "bwHit"); }});
const RegisterPicture prepPic({"Gfx\\Bottweiller\\bwPrep.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1,
                               64, 59, [] { return framed(prep(), "bwPrep"); }});

}  // namespace
