#include "hero_robot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "palette.h"

namespace hero {

namespace {

const Ramp kSteel{{pal::cobalt0, pal::cobalt1, pal::cobalt2, pal::cobalt3}};
const Ramp kGun{{pal::gun0, pal::gun1, pal::gun2, pal::gun3}};
const Ramp kBrass{{pal::brass0, pal::brass1, pal::brass2, pal::brass3}};
const Ramp kRim{{pal::cobalt1, pal::cobalt2, pal::cobalt3, pal::rim}};
// The machinery under the armour sits in the armour's shade.
const Ramp kInnards{{pal::night, pal::gun0, pal::gun1, pal::gun2}};

// Bone lengths, px.
constexpr double kTorso = 30, kUpperArm = 14, kForearm = 13, kThigh = 18, kShin = 19;

struct Limb {
    Vec joint;            // elbow or knee
    Vec end;              // wrist or ankle: the target, or as near as the bones reach
    double upper, lower;  // bone angles
};

// Two bones from `root` towards `target`; `bend` +1 puts the middle joint ahead (knees),
// -1 behind (elbows).
Limb solve(Vec root, Vec target, double a, double b, int bend) {
    const Vec d = target - root;
    const double c = std::clamp(length(d), std::abs(a - b) + 0.01, a + b - 0.01);
    const double cosine = std::clamp((a * a + c * c - b * b) / (2 * a * c), -1.0, 1.0);
    const double upper = angleOf(d) + bend * std::acos(cosine) * 180.0 / 3.14159265358979323846;
    const Vec joint = root + along(upper) * a;
    const double lower = angleOf(target - joint);
    return {joint, joint + along(lower) * b, upper, lower};
}

Part part(Shape shape, Vec origin, double angle, const Ramp& ramp, double bevel, int shift) {
    Part p;
    p.shape = std::move(shape);
    p.origin = origin;
    p.angle = angle;
    p.ramp = &ramp;
    p.bevel = bevel;
    p.shift = shift;
    return p;
}

void glowPixel(Paint& p, Rgba c) {
    p.custom = true;
    p.colour = c;
}

// An arm in three layers: the upper arm with its elbow, the forearm with its fist, and the
// shoulder pad that sits over the upper arm.
struct Arm {
    std::vector<Part> upper, lower, pad;
};

Arm armParts(Vec shoulder, Vec wrist, double fistTurn, double torsoAngle, int shift) {
    const Limb arm = solve(shoulder, wrist, kUpperArm, kForearm, -1);
    Arm parts;
    parts.upper.push_back(part(Shape::bar(-2, kUpperArm, 5, 4.5, 3), shoulder, arm.upper, kInnards, 4.5, shift));
    parts.upper.push_back(part(Shape::ellipse(0, 0, 5, 5), arm.joint, arm.upper, kInnards, 5, shift));

    Part forearm = part(Shape::bar(0, kForearm, 5.5, 8, 3), arm.joint, arm.lower, kSteel, 5.5, shift);
    forearm.detail = [](double, double v, Paint& p) {
        if (v > 9 && v < 10.2) p.level = std::max(0, p.level - 1);  // gauntlet cuff
    };
    parts.lower.push_back(forearm);

    // Big fists with brass knuckles: the warm note that every room sets off.
    Part fist = part(Shape::bar(-1.5, 15, 9.5, 9.5, 5), arm.end, arm.lower + fistTurn, kSteel, 7, shift);
    fist.detail = [](double u, double v, Paint& p) {
        if (v > 9.2) {  // the knuckles, with grooves between the fingers
            p.ramp = &kBrass;
            p.level = std::max(1, p.level);
            if (std::abs(u + 3.3) < 0.55 || std::abs(u - 3.1) < 0.55) p.level = 0;
        } else if (v > 8.2) {
            p.level = 0;
        }
    };
    fist.castsShadow = true;
    parts.lower.push_back(fist);

    // The pad follows the torso more than the arm.
    Part pad = part(Shape::ellipse(0, -1, 10.5, 9), shoulder, (torsoAngle * 2 + arm.upper) / 3, kSteel, 7, shift);
    pad.detail = [](double u, double v, Paint& p) {
        if (v > 5) p.level = std::max(0, p.level - 1);  // the rim rolls under
        if (std::hypot(u - 3.5, v + 3.5) < 1.1) p.level = 3;   // rivet
    };
    pad.castsShadow = true;
    parts.pad.push_back(pad);
    return parts;
}

std::vector<Part> legParts(Vec hipJoint, Vec ankle, double toe, int shift) {
    const Limb leg = solve(hipJoint, ankle, kThigh, kShin, +1);
    std::vector<Part> parts;
    // Thigh plates sit in the shadow of the hips, a shade darker than the greaves.
    parts.push_back(part(Shape::bar(-3, kThigh, 7.5, 6.5, 3.5), hipJoint, leg.upper, kSteel, 6, shift - 1));

    Part foot = part(Shape::polygon({{-6.5, -8}, {-6.5, 13.5}, {-4, 16}, {0.5, 14}, {3.5, 4.5}, {4.5, -4.5}, {1, -9}}),
                     leg.end, 90 - toe, kSteel, 2.5, shift);
    foot.detail = [](double u, double, Paint& p) {
        if (u < -4.6) {  // rubber sole
            p.ramp = &kGun;
            p.level = std::min(p.level, 1);
        }
    };
    parts.push_back(foot);

    // The greave stops short of the ankle so that its corners never poke out under the sole.
    Part shin = part(Shape::bar(0, kShin - 2, 7, 8.5, 3.5), leg.joint, leg.lower, kSteel, 7, shift);
    shin.detail = [](double, double v, Paint& p) {
        if (v > 11 && v < 12.1) p.level = std::max(0, p.level - 1);  // plate seam
    };
    shin.castsShadow = true;
    parts.push_back(shin);
    parts.push_back(part(Shape::ellipse(1, 0, 6, 5.5), leg.joint, leg.upper, kSteel, 5.5, shift));
    return parts;
}

std::vector<Part> headParts(Vec neck, double angle) {
    std::vector<Part> parts;
    // The crest fin, under the helmet's rim.
    parts.push_back(part(Shape::polygon({{-6, -13}, {-4, -21}, {0.5, -20.5}, {3.5, -13}}), neck, angle, kSteel, 2, 0));

    Part head = part(Shape::bar(-17, 0, 9.5, 10, 6, 2), neck, angle, kSteel, 5, 0);
    head.detail = [](double u, double v, Paint& p) {
        if (u > 1.5 && v > -12.5 && v < -6.5) {  // the visor slit
            if (v < -11.5 || v > -7.5 || u < 2.5) p.level = 0, p.ramp = &kGun;
            else if (u > 7 && v < -9.6) glowPixel(p, pal::white);
            else glowPixel(p, u < 4 ? pal::steel3 : pal::glow);
        } else if (u > 4 && (std::abs(v + 4.1) < 0.5 || std::abs(v + 2.1) < 0.5)) {
            p.level = std::max(0, p.level - 1);  // jaw vents
        } else if (std::hypot(u + 3, v + 8) < 2.6) {
            p.ramp = &kGun;  // the ear bolt
            p.level = std::hypot(u + 3.5, v + 8.6) < 1.1 ? 3 : 1;
        }
    };
    head.castsShadow = true;
    parts.push_back(head);
    return parts;
}

Part torsoPart(Vec neck, double angle) {
    Part torso = part(Shape::bar(0, kTorso, 18, 12, 7, 1.5), neck, angle, kSteel, 3, 0);
    torso.detail = [](double u, double v, Paint& p) {
        if (v > 21) {  // the waist: gunmetal bands
            p.ramp = &kInnards;
            if (v > 25 && v < 26) p.level = 0;
        } else if (double r = std::hypot(u - 8.5, v - 9); r < 3.6) {  // the power core
            if (r < 1.3) glowPixel(p, pal::white);
            else if (r < 2.4) glowPixel(p, pal::glow);
            else p.level = 0, p.ramp = &kGun;
        } else if (std::abs(v - 14) < 0.55) {
            p.level = std::max(0, p.level - 1);  // chest plate seam
        }
    };
    return torso;
}

Vec rolled(Vec p, Vec centre, double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    const Vec d = p - centre;
    return centre + Vec{d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
}

Part rolled(Part p, Vec centre, double degrees) {
    p.origin = rolled(p.origin, centre, degrees);
    p.angle += degrees;
    return p;
}

}  // namespace

namespace {

Canvas renderRobot(const Pose& pose, int size, int originX, int originY, double scale) {
    Figure figure(size, size, originX, originY, scale);
    figure.rimLight(&kRim);

    const double torsoAngle = -pose.lean;
    const Vec down = along(torsoAngle), front = ahead(torsoAngle);
    const Vec neck = pose.hip - down * 3 - down * kTorso;
    const Vec nearShoulder = neck + down * 6 - front * 5, farShoulder = neck + down * 5 + front * 6;
    const Vec nearHip = pose.hip + down * 3 - front * 4, farHip = pose.hip + down * 3 + front * 4;

    std::vector<Part> parts;
    auto add = [&](std::vector<Part> more) { parts.insert(parts.end(), more.begin(), more.end()); };
    // The far arm hides behind the body, except its forearm when it is raised before the face.
    const Arm farArm = armParts(farShoulder, pose.farWrist, pose.farFistTurn, torsoAngle, -1);
    add(farArm.upper);
    if (!pose.farArmInFront) add(farArm.lower);
    add(farArm.pad);
    add(legParts(farHip, pose.farAnkle, pose.farToe, -1));
    add(legParts(nearHip, pose.nearAnkle, pose.nearToe, 0));
    parts.push_back(part(Shape::bar(-5, 6, 12, 10, 3.5), pose.hip, torsoAngle, kGun, 6, -1));
    parts.push_back(torsoPart(neck, torsoAngle));
    add(headParts(neck - down * 1, torsoAngle - pose.headTilt));
    if (pose.farArmInFront) add(farArm.lower);
    const Arm nearArm = armParts(nearShoulder, pose.nearWrist, pose.nearFistTurn, torsoAngle, 0);
    add(nearArm.upper);
    add(nearArm.lower);
    add(nearArm.pad);

    if (pose.trail != Pose::Trail::None) {
        const bool near = pose.trail == Pose::Trail::Near;
        const Limb arm = near ? solve(nearShoulder, pose.nearWrist, kUpperArm, kForearm, -1)
                              : solve(farShoulder, pose.farWrist, kUpperArm, kForearm, -1);
        const Vec fist = arm.end + along(arm.lower + (near ? pose.nearFistTurn : pose.farFistTurn)) * 7;
        const Vec motion = along(pose.trailAngle), across = ahead(pose.trailAngle);
        // Just clear of the fist's sides, so that the lines show beside the arm behind it.
        const double offsets[3] = {-11, 11, 14.5}, lengths[3] = {14, 18, 9}, starts[3] = {2, 0, -2};
        for (int i = 0; i < 3; ++i) {
            const Vec head = fist + across * offsets[i] + motion * starts[i];
            figure.streak(rolled(head, pose.hip, pose.roll), rolled(head - motion * lengths[i], pose.hip, pose.roll),
                          i == 1 ? pal::white : pal::steel3);
        }
    }
    for (const Part& p : parts) figure.paint(rolled(p, pose.hip, pose.roll));
    if (pose.charged) {
        const Limb arm = solve(nearShoulder, pose.nearWrist, kUpperArm, kForearm, -1);
        const Vec knuckles = rolled(arm.end + along(arm.lower) * 11, pose.hip, pose.roll);
        figure.light(knuckles, 9.5, {pal::white, pal::white, pal::glow, pal::glow, pal::steel3});
    }

    return figure.render();
}

}  // namespace

Canvas drawRobotLarge(const Pose& pose, double scale) {
    const int size = static_cast<int>(std::ceil(240 * scale));
    return renderRobot(pose, size, size / 2, static_cast<int>(170 * scale), scale);
}

Canvas drawRobot(const Pose& pose, int cellWidth, int cellHeight, int pivotX, int pivotY) {
    constexpr int kSize = 240, kOriginX = 120, kOriginY = 170, kStanceShift = 4;
    const Canvas drawn = renderRobot(pose, kSize, kOriginX, kOriginY, 1.0);
    int minX = kSize, maxX = -1, minY = kSize, maxY = -1;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (drawn.get(x, y).a != 0) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    // The pelvis sits a little behind the pivot, so that a guard stance, whose front foot
    // reaches further than its back heel, straddles the pivot column.
    const int dx = pivotX - kOriginX + kStanceShift, dy = pivotY - pose.lift - maxY;
    if (minX + dx < 1 || maxX + dx > cellWidth - 2 || minY + dy < 1 || maxY + dy > cellHeight - 2)
        throw std::runtime_error("robot pose spills out of its cell: x " + std::to_string(minX + dx) + ".." +
                                 std::to_string(maxX + dx) + ", y " + std::to_string(minY + dy) + ".." +
                                 std::to_string(maxY + dy));
    Canvas cell(cellWidth, cellHeight);
    cell.blit(drawn, dx, dy);
    return cell;
}

}  // namespace hero
