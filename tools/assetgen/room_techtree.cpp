// The Technology Tree: a giant tree grown from cables and circuit boards on a rise behind the
// clearing, glowing nodes in its branches. The trail runs through the clearing and out at
// both edges of the floor: left back to the graveyard, right on into the wastes.

#include <algorithm>
#include <cmath>

#include "catalog.h"
#include "rng.h"
#include "room_paint.h"

namespace {

using namespace room;
using namespace pal;

constexpr int W = 400, H = 300;
constexpr int kTrunkX = 200;
constexpr int kRise = 200;  // where the tree's rise meets the clearing

using Point = std::pair<double, double>;

const Ramp kCableColours[] = {
    {gun0, gun1, gun2}, {dusk0, dusk1, dusk2}, {steel0, steel1, steel2}, {rust0, rust1, rust2},
    {toxic0, toxic1, toxic2}, {gun0, gun1, gun2}, {dusk1, dusk2, dusk3}, {steel0, steel1, steel2},
};

void sky(Canvas& c) {
    verticalRamp(c, 0, 0, W - 1, kRise, {ink, night, steel0, steel1}, 0.0, 0.8);
    stars(c, 0, 0, W - 1, 110, 70, 0x7EC);
    // Far off, the server towers of a dead city, still blinking.
    Rng rng(0x5E7);
    for (int x = 0; x < W;) {
        int w = rng.integer(6, 16), h = rng.integer(8, 34), top = 178 - h;
        c.fillRect(x, top, x + w - 1, kRise, steel0);
        c.fillRect(x, top, x, kRise, steel1);
        for (int wy = top + 3; wy < 176; wy += 4)
            for (int wx = x + 2; wx < x + w - 2; wx += 3)
                if (rng.integer(0, 5) == 0) c.set(wx, wy, rng.integer(0, 3) == 0 ? red2 : toxic2);
        x += w + rng.integer(0, 10);
    }
    // The rise the tree grows on, and the trail's edge of the clearing below it.
    Noise n(0x8153);
    for (int x = 0; x < W; ++x) {
        double u = (x - kTrunkX) / 190.0;
        int top = 170 + static_cast<int>(26 * u * u + 6 * n.fbm(x / 20.0, 1.0, 3));
        for (int y = top; y <= kFloorTop; ++y)
            c.set(x, y, y == top ? dusk1 : pick({ink, night, dusk0}, 0.85 - (y - top) * 0.02 + 0.2 * (n.fbm(x / 8.0, y / 4.0, 2) - 0.5), x, y));
    }
}

// One strand from a root in the ground, up the trunk and out along a branch.
struct Strand {
    double offset;  // place across the trunk, px from its middle
    Point root, tip;
    int colour;
    double radius;
};

std::vector<Strand> strands() {
    std::vector<Strand> out;
    Rng rng(0x57A);
    const Point tips[] = {{14, 44}, {40, 12}, {84, 36}, {112, 6}, {150, 30}, {178, 2}, {214, 14}, {250, 30},
                          {280, 6}, {314, 36}, {348, 14}, {386, 48}, {22, 92}, {376, 94}, {128, 64}, {270, 66}};
    const int count = static_cast<int>(std::size(tips));
    for (int i = 0; i < count; ++i) {
        Point tip = tips[i];
        double offset = (tip.first - kTrunkX) / 190.0 * 20 + rng.range(-3, 3);
        Point root = {kTrunkX + offset * 3.2 + rng.range(-6, 6), 206 + rng.range(-2, 4)};
        out.push_back({offset, root, tip, i % 8, rng.range(2.6, 3.8)});
    }
    // Outer strands first: the middle of the trunk is nearest.
    std::stable_sort(out.begin(), out.end(), [](const Strand& a, const Strand& b) {
        return std::abs(a.offset) > std::abs(b.offset);
    });
    return out;
}

std::vector<Point> strandPath(const Strand& s) {
    // From the root flare up the trunk, twisting with its neighbours, then out along a branch.
    std::vector<Point> path = bezier(s.root, {s.root.first, s.root.second - 14},
                                     {kTrunkX + s.offset * 1.3, 186}, {kTrunkX + s.offset, 176});
    for (int y = 175; y >= 104; --y) {
        double twist = std::sin(y / 14.0 + s.offset * 0.3) * 3.0;
        path.push_back({kTrunkX + s.offset * (1.0 - (176 - y) * 0.002) + twist, double(y)});
    }
    Point fork = path.back();
    auto high = bezier(fork, {fork.first + (s.tip.first - fork.first) * 0.15, fork.second - 30},
                       {s.tip.first - (s.tip.first - fork.first) * 0.35, s.tip.second + 18}, s.tip);
    path.insert(path.end(), high.begin(), high.end());
    return path;
}

void circuitLeaf(Canvas& c, int x, int y, int w, int h, Rng& rng, int dim) {
    const Rgba faces[] = {toxic1, toxic0, night}, lits[] = {toxic2, toxic1, toxic0};
    Rgba face = faces[dim], lit = lits[dim], dark = dim ? ink : toxic0;
    c.fillRect(x - 1, y - 1, x + w, y + h, ink);
    bevelBox(c, x, y, x + w - 1, y + h - 1, face, lit, dark);
    // Copper traces and a chip.
    for (int k = 0; k < 2; ++k) {
        int ty = y + 2 + rng.integer(0, std::max(0, h - 4));
        int tx = x + 1 + rng.integer(0, std::max(0, w / 2));
        c.fillRect(tx, ty, std::min(x + w - 2, tx + rng.integer(2, w)), ty, dim ? ochre0 : ochre2);
    }
    if (w > 6 && h > 5) {
        int cx = x + rng.integer(2, w - 5), cy = y + rng.integer(2, h - 4);
        c.fillRect(cx, cy, cx + 2, cy + 1, ink);
        c.set(cx, cy - 1, gun2);
        c.set(cx + 2, cy + 2, gun2);
    }
}

void node(Canvas& c, int x, int y, Rgba core, int r) {
    light(c, x, y, r * 4, r * 4, 2, 0.7);
    c.fillEllipse(x, y, r + 1, r + 1, ink);
    c.fillEllipse(x, y, r, r, core == glow ? steel2 : shade(core, -1));
    c.fillEllipse(x - 1, y - 1, std::max(1, r - 1), std::max(1, r - 1), core);
    c.set(x - 1, y - 1, white);
}

void tree(Canvas& c) {
    const auto all = strands();
    // The thickest strands first, so the thin ones wrap round them.
    for (const Strand& s : all) {
        Ramp ramp = kCableColours[s.colour];
        if (s.offset > 8)  // the trunk's shadowed side
            for (Rgba& col : ramp) col = shade(col, -1);
        const auto path = strandPath(s);
        tube(c, path, s.radius + 1.2, 1.0, ramp);
        // Pulses of data climbing the strand, hidden where nearer strands cross it.
        if (s.colour % 3 == 0)
            for (size_t k = path.size() / 8; k < path.size() * 3 / 4; k += 29) {
                int x = static_cast<int>(std::lround(path[k].first - 1)), y = static_cast<int>(std::lround(path[k].second));
                c.set(x, y, white);
                c.set(x, y + 1, glow);
            }
    }
    // Cable ties binding the trunk.
    for (int y : {122, 148, 168}) {
        c.fillRect(kTrunkX - 25, y, kTrunkX + 25, y + 2, ink);
        c.fillRect(kTrunkX - 24, y, kTrunkX + 24, y + 1, gun1);
        c.fillRect(kTrunkX - 24, y, kTrunkX - 8, y, gun3);
        c.fillRect(kTrunkX + 12, y + 1, kTrunkX + 24, y + 1, gun0);
    }
    // Twigs off every branch, then the circuit-board leaves.
    Rng rng(0x1EAF);
    std::vector<Point> tips;
    for (const Strand& s : all) {
        auto path = strandPath(s);
        for (int k = 0; k < 3; ++k) {
            Point from = path[path.size() * (7 + k) / 10];
            Point to = {from.first + rng.range(-24, 24), from.second - rng.range(6, 22)};
            tube(c, bezier(from, {from.first, from.second - 6}, {to.first, to.second + 4}, to), 1.2, 0.6,
                 kCableColours[(s.colour + k) % 8]);
            tips.push_back(to);
        }
        tips.push_back(s.tip);
    }
    // A dark mass of boards deep in the canopy, so the leaves read as foliage; leaves on the
    // upper left of each clump catch the light, those below and right sit in shade.
    for (Point t : tips) c.fillEllipse(static_cast<int>(t.first) - 3, static_cast<int>(t.second) - 1, 16, 10, ink);
    for (Point t : tips) {
        c.fillEllipse(static_cast<int>(t.first) - 3, static_cast<int>(t.second) - 1, 15, 9, toxic0);
        light(c, static_cast<int>(t.first) + 3, static_cast<int>(t.second) + 3, 14, 8, -1, 1.2);
    }
    for (int pass = 0; pass < 3; ++pass)
        for (Point t : tips)
            for (int k = 0; k < 3; ++k) {
                int w = rng.integer(5, 11), h = rng.integer(4, 7);
                int dx = rng.integer(-16, 8), dy = rng.integer(-11, 5);
                int dim = pass == 0 ? 2 : (dx + dy > 0 ? 1 : 0);
                circuitLeaf(c, static_cast<int>(t.first) + dx, static_cast<int>(t.second) + dy, w, h, rng, dim);
            }
    // Glowing nodes in the canopy.
    Rng nodes(0x90DE);
    for (size_t i = 0; i < tips.size(); i += 2) {
        Point t = tips[i];
        Rgba core = i % 6 == 0 ? yellow : (i % 4 == 0 ? toxic2 : glow);
        node(c, static_cast<int>(t.first) + nodes.integer(-3, 3), static_cast<int>(t.second) + nodes.integer(2, 6), core,
             i % 3 == 0 ? 3 : 2);
    }
    // The biggest node of all, in the fork of the trunk.
    node(c, kTrunkX - 2, 100, glow, 5);
}

// The clearing is paved with the great boards the tree fell from: plates laid in rows that
// grow deeper towards the front, their side seams running back to a point behind the trunk,
// so the floor lies down and recedes like any other room's ground. The far rows are hazy and
// pale, the near ones dark and crisp.
void clearing(Canvas& c) {
    Noise n(0xC1EA);
    constexpr double kHorizon = 168;  // eye level: where the seams would meet
    for (int y = kFloorTop; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double depth = (y - kFloorTop) / double(H - kFloorTop);  // 0 at the back, 1 in front
            double t = 0.62 - 0.38 * depth + 0.22 * (n.fbm(x / (8.0 + 16 * depth), y / (2.0 + 5 * depth), 3) - 0.5);
            c.set(x, y, pick({ink, night, dusk0, dusk1, dusk2}, t, x, y));
        }
    // Rows of plates, each deeper than the one behind it.
    std::vector<int> rows;
    for (double d = kFloorTop + 1 - kHorizon; kHorizon + d < H; d *= 1.32) rows.push_back(static_cast<int>(kHorizon + d));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int y = rows[i];
        for (int x = 0; x < W; ++x) {
            if (i == 0 && bayer(x, y) < 0.5) continue;  // the farthest seam is a hazy line
            c.set(x, y, ink);
            if (y + 1 < H) c.set(x, y + 1, shade(c.get(x, y + 1), 1));  // the next plate's lit lip
        }
    }
    // Side seams, converging on a point behind the trunk, one plate width apart at the front.
    for (int k = -7; k <= 7; ++k) {
        const double frontX = kTrunkX + 64.0 * k + 20;
        for (int y = kFloorTop + 1; y < H; ++y) {
            const double x = kTrunkX + (frontX - kTrunkX) * (y - kHorizon) / (H - kHorizon);
            const int ix = static_cast<int>(std::lround(x));
            if (ix < 0 || ix >= W) continue;
            c.set(ix, y, ink);
            if (ix + 1 < W) c.set(ix + 1, y, shade(c.get(ix + 1, y), 1));
        }
    }
    // Copper traces on the near plates, catching the tree's light.
    Rng traces(0x7ACE);
    for (size_t i = 1; i + 1 < rows.size(); ++i) {
        const int y0 = rows[i] + 3, y1 = rows[i + 1] - 3;
        for (int j = 0; j < 5; ++j) {
            const int x = traces.integer(10, W - 40), len = traces.integer(10, 36), y = traces.integer(y0, std::max(y0, y1));
            for (int dx = 0; dx < len; ++dx) c.set(x + dx, y, dx % 7 == 6 ? ochre1 : ochre0);
            c.set(x + len, y, ochre2);
        }
    }
    // Loose stones and hairline cracks, larger towards the front.
    floorDepth(c, 0, W - 1, kFloorTop + 4, H - 1, 0.5, 0x7EC4);
    // The tree's light spills over the clearing in front of it.
    light(c, kTrunkX, 232, 150, 30, 1, 0.9);
    // Roots of cable snaking out over the ground.
    Rng rng(0x2007);
    for (int i = 0; i < 7; ++i) {
        double x0 = kTrunkX + rng.range(-60, 60);
        double dir = x0 < kTrunkX ? -1 : 1;
        Point a = {x0, 212}, d = {x0 + dir * rng.range(70, 170), rng.range(222, 236)};
        tube(c, bezier(a, {a.first + dir * 20, 220}, {d.first - dir * 30, d.second - 4}, d), 1.8, 0.8,
             kCableColours[i % 8]);
    }
    // Little LEDs sprouting like flowers.
    for (int i = 0; i < 26; ++i) {
        int x = rng.integer(4, W - 5), y = rng.integer(kFloorTop + 4, H - 4);
        if (y > 236 && y < 282) continue;
        c.set(x, y + 1, toxic0);
        c.set(x, y, i % 3 == 0 ? red2 : (i % 3 == 1 ? glow : toxic2));
    }
    // Contact shadow where the rise meets the clearing.
    for (int y = kFloorTop; y < kFloorTop + 5; ++y)
        for (int x = 0; x < W; ++x)
            if (bayer(x, y) < 1.0 - (y - kFloorTop) / 5.0) c.set(x, y, shade(c.get(x, y), -1));
}

void edges(Canvas& c) {
    // Signs of where the trail leads: a leaning railing towards the graveyard on the left,
    // drifted sand and a rusty marker towards the wastes on the right.
    for (int x = 2; x < 34; x += 6) {
        c.fillRect(x, 190 + x / 8, x + 1, 214, ink);
        c.set(x, 190 + x / 8, dusk2);
    }
    c.fillRect(0, 196, 36, 197, ink);
    Noise n(0xD0E);
    for (int x = 330; x < W; ++x) {
        int top = 214 - static_cast<int>((x - 330) * 0.2 + 3 * n.value(x / 8.0, 0.0));
        for (int y = top; y < 236; ++y) c.set(x, y, pick({ochre0, ochre1}, 0.7 - (y - top) * 0.03, x, y));
    }
    c.fillRect(372, 170, 374, 214, rust1);
    c.fillRect(372, 170, 372, 214, rust2);
    bevelBox(c, 364, 166, 388, 178, rust1, rust2, rust0);
    c.fillPolygon({{388, 166}, {394, 172}, {388, 178}}, rust1);
    c.fillRect(368, 171, 382, 172, rust0);
}

Canvas drawTechTree() {
    Canvas c(W, H, ink);
    sky(c);
    edges(c);
    clearing(c);
    tree(c);
    return c;
}

const RegisterPicture techTree({"Gfx\\Rooms\\roomTechTree.png", W, H, PngKind::Rgba, W, H, 1, 0, 0, drawTechTree});

}  // namespace
