// The Eyedroid: a squat rust-orange robot with one huge red eye, stubby legs and a piston arm.

#include <cmath>
#include <tuple>

#include "catalog.h"
#include "enemy_paint.h"

namespace {

using namespace enemy;

constexpr int kWidth = 113, kHeight = 85;          // single pictures
constexpr int kPunchCellW = 112, kPunchCellH = 84;  // cells of the punch strip
constexpr int kGround = 78;

struct DroidPose {
    double lean = 0;        // degrees about the hips; positive leans back, away from the foe
    double drop = 0;        // hips lowered, px
    Pt fist{34, 55};        // piston fist, in body coordinates
    Pt backFist{78, 62};
    double toeLift = 0;     // degrees the front foot tips up on its heel
    double lid = 0;         // 0 eye open .. 1 shut
    bool dim = false;       // eye powered down
    double antenna = 0;     // degrees the antenna is bent back
    bool cracked = false;
};

// A stubby leg from the hip to a flat foot on the ground.
void leg(Figure& f, Pt hip, double ankleX, double toeLift, int shift) {
    const double ankleY = kGround - 7;
    f.add(limb({}, hip.first, hip.second, ankleX, ankleY, 5.5, 4.5), kGun, {.bevel = 4, .shift = shift});
    f.add(ellipse({}, (hip.first * 2 + ankleX) / 3 , (hip.second * 2 + ankleY) / 3 + 2, 4, 3.5), kGun,
          {.bevel = 3, .shift = shift});
    Pose foot = Pose::turn(toeLift, ankleX + 7, kGround);
    f.add(polygon(foot, {{ankleX - 12, kGround}, {ankleX - 10, kGround - 5}, {ankleX - 4, kGround - 8},
                         {ankleX + 6, kGround - 8}, {ankleX + 8, kGround - 4}, {ankleX + 8, kGround}}),
          kRust, {.bevel = 3, .shift = shift});
    auto [sx, sy] = foot.map(ankleX - 10, kGround - 1);
    Canvas& c = f.canvas();
    c.line(static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(foot.map(ankleX + 6, kGround - 1).first),
           static_cast<int>(foot.map(ankleX + 6, kGround - 1).second), shift < 0 ? pal::ink : pal::rust0);
}

// The piston arm: a heavy housing at the shoulder, a bright rod, and a ram-headed fist.
void pistonArm(Figure& f, const Pose& body, Pt shoulder, Pt fist, int shift) {
    double dx = fist.first - shoulder.first, dy = fist.second - shoulder.second;
    double len = std::max(1.0, std::hypot(dx, dy));
    double ux = dx / len, uy = dy / len;
    double housing = std::min(len * 0.55, 16.0);
    Pt housingEnd{shoulder.first + ux * housing, shoulder.second + uy * housing};
    // A telescoping rod: a thick first stage, a thin second one when the arm is thrown far.
    Pt rodEnd{fist.first - ux * 4, fist.second - uy * 4};
    Pt stage{(housingEnd.first + rodEnd.first) / 2, (housingEnd.second + rodEnd.second) / 2};
    f.add(limb(body, stage.first, stage.second, rodEnd.first, rodEnd.second, 1.8, 1.8), kGun,
          {.bevel = 2, .shift = shift + 1});
    f.add(limb(body, housingEnd.first, housingEnd.second, stage.first, stage.second, 2.8, 2.8), kGun,
          {.bevel = 2, .shift = shift});
    f.add(limb(body, shoulder.first, shoulder.second, housingEnd.first, housingEnd.second, 5.5, 4.5), kRust,
          {.bevel = 4, .shift = shift});
    f.add(ellipse(body, housingEnd.first, housingEnd.second, 3, 3), kGun, {.bevel = 2, .shift = shift});
    // The ram: a block squared to the arm, its striking face towards the foe.
    const double nx = -uy, ny = ux;
    auto corner = [&](double along, double across) {
        return Pt{fist.first + ux * along + nx * across, fist.second + uy * along + ny * across};
    };
    f.add(polygon(body, {corner(-5, -6), corner(3, -6), corner(6, -4), corner(6, 4), corner(3, 6), corner(-5, 6)}),
          kRust, {.bevel = 3, .shift = shift});
    f.add(polygon(body, {corner(4, -5), corner(7, -4), corner(7, 4), corner(4, 5)}), kGun,
          {.bevel = 2, .shift = shift});
    f.add(ellipse(body, shoulder.first, shoulder.second, 5.5, 5.5), kGun, {.bevel = 4, .shift = shift});
}

Canvas drawDroid(const DroidPose& p) {
    Figure f(kWidth, kHeight);
    Canvas& c = f.canvas();
    const Pose body = Pose::turn(p.lean, 55, 62) * Pose::move(0, p.drop);

    // Far side first: the back arm and the back leg, a shade darker.
    pistonArm(f, body, {70, 46}, p.backFist, -1);
    leg(f, body.map(64, 60), 65, 0, -1);

    // The antenna and the back pack.
    {
        Pose tip = Pose::turn(p.antenna, 64, 16);
        Pt base = body.map(64, 16), end = body.map(tip.map(69, 5));
        c.line(static_cast<int>(base.first), static_cast<int>(base.second), static_cast<int>(end.first),
               static_cast<int>(end.second), pal::gun2, 2);
        f.add(ellipse({}, end.first, end.second, 2, 2), p.dim ? kDeep : kRed, {.bevel = 2});
    }
    f.add(box(body, 74, 26, 87, 48), kGun, {.bevel = 3, .shift = -1});
    f.add(box(body, 85, 29, 89, 45), kRust, {.bevel = 2, .shift = -1});

    // Hips and the shell.
    f.add(box(body, 40, 56, 72, 64), kDeep, {.bevel = 2});
    f.add(both(ellipse(body, 56, 38, 27, 25),
               polygon(body, {{30, 38}, {83, 38}, {82, 54}, {75, 62}, {37, 62}, {30, 54}})),
          kRust, {.bevel = 9});
    seam(c, static_cast<int>(body.map(31, 52).first), static_cast<int>(body.map(31, 52).second),
         static_cast<int>(body.map(82, 52).first), static_cast<int>(body.map(82, 52).second), kRust);
    for (int x = 50; x <= 78; x += 7) {
        Pt r = body.map(x, 56);
        rivet(c, static_cast<int>(r.first), static_cast<int>(r.second), kRust);
    }
    f.add(ellipse(body, 58, 14, 9, 3), kGun, {.bevel = 2});

    // The eye: a heavy socket, a red lens, the pupil and a glint.
    f.add(ellipse(body, 40, 35, 15, 16), kGun, {.bevel = 4});
    const Ramp lens = p.dim ? Ramp{{pal::ink, pal::red0, pal::red0, pal::red1}} : kRed;
    for (double deg : {-60.0, 30.0, 120.0, 210.0}) {
        double r = deg * 3.14159265 / 180;
        Pt b = body.map(40 + 13.5 * std::cos(r), 35 + 14.5 * std::sin(r));
        rivet(c, static_cast<int>(b.first), static_cast<int>(b.second), kGun);
    }
    f.add(ellipse(body, 39, 35, 11, 12), lens, {.bevel = 6});
    Pt pupil = body.map(35, 36);
    c.fillEllipse(static_cast<int>(pupil.first), static_cast<int>(pupil.second), 3, 5, p.dim ? pal::ink : pal::red0);
    c.fillEllipse(static_cast<int>(pupil.first), static_cast<int>(pupil.second), 1, 3, pal::ink);
    if (!p.dim) {
        Pt g = body.map(33, 28);
        int gx = static_cast<int>(g.first), gy = static_cast<int>(g.second);
        c.fillRect(gx, gy, gx + 2, gy + 1, pal::white);
        c.set(gx, gy + 2, pal::white);
        c.set(gx + 8, gy + 13, pal::red2);
        c.set(gx + 9, gy + 12, pal::red2);
    }
    if (p.cracked) {
        Pt a = body.map(32, 39), b = body.map(37, 44), d = body.map(44, 40);
        c.line(static_cast<int>(a.first), static_cast<int>(a.second), static_cast<int>(b.first),
               static_cast<int>(b.second), pal::white);
        c.line(static_cast<int>(b.first), static_cast<int>(b.second), static_cast<int>(d.first),
               static_cast<int>(d.second), pal::rust3);
    }
    if (p.lid > 0) {
        // The brow plate slides down over the lens.
        double bottom = 19 + 32 * p.lid;
        f.add(within(ellipse(body, 40, 35, 14, 15), box(body, 20, 15, 60, bottom)), kRust, {.bevel = 3});
    }
    // The brow over the eye.
    f.add(polygon(body, {{25, 23}, {32, 16}, {46, 14}, {54, 18}, {46, 19}, {33, 21}}), kRust, {.bevel = 3});

    // Near side: the front leg and the piston arm.
    leg(f, body.map(47, 60), 46, p.toeLift, 0);
    pistonArm(f, body, {62, 44}, p.fist, 0);
    return f.done();
}

Canvas punchStrip() {
    Canvas strip(225, 85);
    DroidPose windUp{.lean = 7, .fist = {88, 36}, .backFist = {80, 60}};
    DroidPose strike{.lean = -8, .fist = {15, 52}, .backFist = {84, 52}, .toeLift = 0};
    Canvas struck = drawDroid(strike);
    // Speed lines trail the ram.
    for (auto [x0, y0, len] : {std::tuple{19, 44, 6}, std::tuple{21, 60, 5}, std::tuple{24, 47, 3}}) {
        struck.line(x0, y0, x0 + len, y0, pal::gun3);
        struck.line(x0 + len + 1, y0, x0 + len + 3, y0, pal::gun2);
    }
    placeCell(strip, drawDroid(windUp).region(0, 0, kPunchCellW, kPunchCellH), kPunchCellW, kPunchCellH, 0);
    placeCell(strip, struck.region(0, 0, kPunchCellW, kPunchCellH), kPunchCellW, kPunchCellH, 1);
    return strip;
}

Canvas punched() {
    DroidPose p{.lean = 14, .fist = {86, 22}, .backFist = {92, 46}, .toeLift = 14, .lid = 0.45, .cracked = true};
    Canvas c = drawDroid(p);
    spark(c, 22, 30, 3);
    spark(c, 30, 18, 2);
    spark(c, 17, 44, 1);
    return c;
}

Canvas recovering() {
    DroidPose p{.lean = -14, .drop = 8, .fist = {32, 57}, .backFist = {74, 66}, .lid = 0.3, .dim = true,
                .antenna = 40};
    return drawDroid(p);
}

Canvas shadow() {
    Canvas c(kWidth, kHeight);
    // A soft ellipse: dense core, dithered rim. Every enemy stands on it, so it is as long as
    // the Bottweiller's stride (its hind paws reach 37 px behind its pivot) and the boss's feet.
    const int cx = 55, cy = kGround;
    for (int y = -5; y <= 5; ++y)
        for (int x = -41; x <= 41; ++x) {
            double d = (x * x) / (41.5 * 41.5) + (y * y) / (5.5 * 5.5);
            if (d > 1.0) continue;
            uint8_t a = d < 0.45 ? 200 : d < 0.75 ? 150 : ((x + y) & 1) ? 110 : 0;
            if (a) c.set(cx + x, cy + y, pal::rgb(pal::night.r, pal::night.g, pal::night.b, a));
        }
    return c;
}

const RegisterPicture idle({"Gfx\\Droid\\droidIdle.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight, 1,
                            55, 78, [] { return framed(drawDroid({}), "droidIdle"); }});
const RegisterPicture punchedPic({"Gfx\\Droid\\droidPunched.png", kWidth, kHeight, PngKind::Rgba, kWidth,
                                  kHeight, 1, 55, 78, [] { return framed(punched(), "droidPunched"); }});
const RegisterPicture punch({"Gfx\\Droid\\droidPunch01.png", 225, 85, PngKind::Rgba, kPunchCellW, kPunchCellH,
                             2, 55, 78, punchStrip});
const RegisterPicture recoveringPic({"Gfx\\Droid\\droidRecovering.png", kWidth, kHeight, PngKind::Rgba, kWidth,
                                     kHeight, 1, 55, 78, [] { return framed(recovering(), "droidRecovering"); }});
const RegisterPicture shadowPic({"Gfx\\Droid\\droidShadow.png", kWidth, kHeight, PngKind::Rgba, kWidth, kHeight,
                                 1, 55, 78, [] { return framed(shadow(), "droidShadow"); }});

}  // namespace
