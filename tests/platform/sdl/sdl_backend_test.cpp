// The SDL backend must put the same pixels on the window as the headless backend puts in its
// framebuffer. Runs SDL's offscreen video driver, so no display is needed; skipped where
// that driver is missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/reveal.h"
#include "assets/embedded_files.h"
#include "platform/headless/headless.h"
#include "platform/images/png_fixture.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_capture.h"
#include "platform/window/window_choice.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using png_fixture::Grid;

// The Mesa GL drivers keep some memory of theirs until the process ends, and are unloaded
// before the leak checker of sanitizer builds looks: it could only blame an unknown module.
// Once unloaded, a driver's thread-local block can also crash the checker as it walks the
// threads at exit, so every library loaded with a GL window open stays loaded.
class DriverLeaksIgnored {
public:
#if defined(__SANITIZE_ADDRESS__)
    explicit DriverLeaksIgnored(bool ignore) : ignore_(ignore) {
        if (ignore_) __lsan_disable();
    }
    ~DriverLeaksIgnored() {
        if (ignore_) __lsan_enable();
    }
    void KeepDriversLoaded() const {
        if (!ignore_) return;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void*) {
                if (info->dlpi_name && info->dlpi_name[0] != '\0')
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);  // leaves no handle to close
                return 0;
            },
            nullptr);
    }

private:
    bool ignore_;
#else
    explicit DriverLeaksIgnored(bool) {}
    void KeepDriversLoaded() const {}
#endif
};

uint32_t Rgb(int r, int g, int b, int a = 255) {
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}

void RegisterPictures() {
    Grid markers(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) markers.at(x, y) = Rgb(20 + 60 * x, 30 + 90 * y, 99);
    png_fixture::RegisterPng("test/sdl/markers.png", markers);
    // Columns of rising alpha: clear, faint, just over half, opaque.
    Grid ramp(4, 4);
    const int alphas[] = {0, 64, 140, 255};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) ramp.at(x, y) = Rgb(200, 120 + 30 * y, 40, alphas[x]);
    png_fixture::RegisterPng("test/sdl/ramp.png", ramp);
    png_fixture::RegisterPng("test/sdl/teal.png", Grid(4, 4, Rgb(0, 128, 128)));
}

// One picture exercising placement, mirroring, tint, alpha, every blend mode and text.
void DrawScene() {
    ImagePtr markers = LoadImageFile("incbin::test/sdl/markers.png", 0);
    ImagePtr ramp = LoadImageFile("incbin::test/sdl/ramp.png", 0);
    ImagePtr teal = LoadImageFile("incbin::test/sdl/teal.png", 0);
    ClearScreen();
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetBlend(Blend::ALPHA);
    SetDrawScale(2, 2);
    DrawImageFrame(markers, 100, 50, 0);
    SetImagePivot(markers, 1, 1);
    SetDrawScale(-2, 2);
    DrawImageFrame(markers, 200, 100, 0);
    SetDrawScale(3, -3);
    DrawImageFrame(markers, 300, 100, 0);
    for (int mode = 1; mode <= 5; ++mode) {
        const float x = 100.0f + 60.0f * mode;
        SetDrawScale(10, 10);
        SetColor(255, 255, 255);
        SetAlpha(1);
        SetBlend(Blend::SOLID);
        DrawImageFrame(teal, x, 200, 0);
        SetBlend(mode);
        SetAlpha(0.5f);
        SetColor(255, 200, 100);
        DrawImageFrame(ramp, x, 200, 0);  // at half alpha and tinted
        SetAlpha(1);
        SetColor(255, 255, 255);
        DrawImageFrame(ramp, x, 260, 0);  // at full alpha over black
        DrawImageFrame(teal, x, 320, 0);  // an opaque picture in every mode
    }
    SetBlend(Blend::ALPHA);
    SetAlpha(0.5f);
    SetDrawScale(5, 5);
    DrawImageFrame(teal, 500, 50, 0);  // opaque, but half transparent by the global alpha
    SetAlpha(1);
    SetColor(255, 255, 0);
    SetDrawScale(2, 2);
    DrawString("Quendravox 1-2-3!", 40, 420);
    DrawStringOutline("Ringed 4-5-6?", 40, 460);
    DrawString("Ringed 4-5-6?", 40, 460);
    SetColor(255, 255, 255);
    SetDrawScale(1, 1);
}

int ChannelDifference(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
        int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        worst = std::max(worst, std::abs(d));
    }
    return worst;
}

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_) setenv(name_.c_str(), old_.c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_, old_;
    bool had_ = false;
};

TEST(SdlBackend, DrawsTheSamePixelsAsTheHeadlessFramebuffer) {
    RegisterPictures();
    std::vector<uint32_t> window;
    int width = 0, height = 0;
    {
        ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
        ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
        ScopedEnv renderer("SDL_RENDER_DRIVER", "software");  // exact blending, the same on every machine
        ScopedEnv surface("SDL_FRAMEBUFFER_ACCELERATION", "0");  // and no OpenGL behind the window
        UseSdlBackend();
        if (!OpenWindow(800, 600, 0, 60, 0)) {
            headless::Use();
            GTEST_SKIP() << "no offscreen SDL video driver here";
        }
        DrawScene();
        ASSERT_TRUE(platform::CaptureSdlScreen(window, width, height));
        headless::Use();
    }
    ASSERT_EQ(width, 800);
    ASSERT_EQ(height, 600);
    DrawScene();
    const std::vector<uint32_t>& expected = headless::Framebuffer();
    int differing = 0, drawn = 0;
    for (int i = 0; i < 800 * 600; ++i) {
        drawn += (expected[i] & 0xFFFFFF) != 0 ? 1 : 0;
        if (ChannelDifference(window[i], expected[i]) > 3) {
            if (++differing <= 5) {
                ADD_FAILURE() << "pixel " << i % 800 << "," << i / 800 << ": window " << std::hex << window[i]
                              << ", headless " << expected[i];
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 20000);  // the scene really drew something
}

// A room as play shows it: the Caves scrolled part way, droids facing both ways with their
// half-transparent shadows, the robot turned about and upside down, a lit spark, and the
// foreground over them all. Everything at scale 2 on even positions, as the art is drawn, so
// every window size shows each art pixel as a whole square.
void DrawRoomScene() {
    registerEmbeddedFiles();
    // A veil large enough to be drawn tile by tile, with bands of every kind of tile: clear,
    // faint, more than half, opaque, and clear and opaque mixed.
    Grid veilPixels(160, 160);
    for (int y = 0; y < 160; ++y) {
        const int alpha = y < 32 ? 0 : y < 64 ? 100 : y < 96 ? 200 : y < 128 ? 255 : ((y / 4 + y % 16) % 2) * 255;
        for (int x = 0; x < 160; ++x) veilPixels.at(x, y) = Rgb(x, 255 - y, (x * y) % 256, alpha);
    }
    ImagePtr veil = LoadImageFile(png_fixture::RegisterPng("test/sdl/veil.png", veilPixels), 0);
    ImagePtr room = LoadImageFile("incbin::Gfx\\Rooms\\imgCaves.png", 0);
    ImagePtr front = LoadImageFile("incbin::Gfx\\Rooms\\imgCavesForeground.png", 0);
    ImagePtr droid = LoadImageFile("incbin::Gfx\\Droid\\droidIdle.png", 0);
    ImagePtr shadow = LoadImageFile("incbin::Gfx\\Droid\\droidShadow.png", 0);
    ImagePtr robot = LoadImageStrip("incbin::Gfx\\Battlebot\\bbWalk.png", 115, 130, 0, 4, 0);
    ClearScreen();
    SetColor(255, 255, 255);
    SetBlend(Blend::ALPHA);
    SetAlpha(1);
    SetDrawScale(2, 2);
    DrawImageFrame(room, -300, 0, 0);
    for (int i = 0; i < 6; ++i) {
        const float x = 40.0f + 126.0f * i, y = 300.0f + 40.0f * (i % 3);
        SetDrawScale(i % 2 ? -2.0f : 2.0f, 2);
        SetAlpha(0.5f);
        DrawImageFrame(shadow, x, y + 160, 0);
        SetAlpha(1);
        DrawImageFrame(droid, x, y, 0);
    }
    SetDrawScale(-2, -2);
    DrawImageFrame(robot, 600, 400, 2);
    SetBlend(Blend::LIGHT);
    SetColor(255, 180, 60);
    SetDrawScale(2, 2);
    DrawImageFrame(shadow, 330, 250, 0);
    SetColor(255, 255, 255);
    SetBlend(Blend::MASK);
    DrawImageFrame(robot, 200, 130, 1);
    SetBlend(Blend::ALPHA);
    DrawImageFrame(front, -300, 0, 0);
    DrawImageFrame(veil, 480, -40, 0);
    SetDrawScale(-2, 2);
    SetBlend(Blend::MASK);
    DrawImageFrame(veil, 320, 280, 0);
    SetBlend(Blend::ALPHA);
    // Bands drawn through clips, edges on whole art pixels: a room copied whole, a foreground
    // tile by tile and a mirrored droid, each cut off part way.
    SetDrawScale(2, 2);
    SetDrawClip(100, 56, 334, 122);
    DrawImageFrame(room, -900, 0, 0);
    DrawImageFrame(front, -100, 40, 0);
    SetDrawScale(-2, 2);
    DrawImageFrame(droid, 420, 100, 0);
    SetDrawClip(0, 450, 800, 4);
    SetDrawScale(2, 2);
    DrawImageFrame(front, -500, 0, 0);
    ClearDrawClip();
    SetDrawScale(1, 1);
}

struct WindowPicture {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

// Draws the scene on an offscreen SDL window drawn by `driver`, the window `artScale` screen
// pixels per art pixel. Empty, with the reason, when that renderer cannot be made here.
std::optional<WindowPicture> DrawOnWindow(const char* driver, int artScale, void (*scene)(), std::string& why) {
    ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    ScopedEnv renderer("SDL_RENDER_DRIVER", driver);
    std::optional<ScopedEnv> surface;
    const bool software = std::string(driver) == "software";
    if (software) surface.emplace("SDL_FRAMEBUFFER_ACCELERATION", "0");  // no OpenGL behind it
    DriverLeaksIgnored leaks(!software);
    const platform::WindowChoice chosen = platform::ChosenWindow();
    platform::ChosenWindow().artScale = artScale;
    UseSdlBackend();
    std::optional<WindowPicture> picture;
    if (!OpenWindow(800, 600, 0, 60, 0)) {
        why = "no offscreen SDL window here";
    } else if (platform::SdlRendererName() != driver) {
        why = std::string("the ") + driver + " renderer cannot be made here";
    } else {
        leaks.KeepDriversLoaded();
        scene();
        picture.emplace();
        if (!platform::CaptureSdlScreen(picture->pixels, picture->width, picture->height)) {
            why = "the window cannot be read back";
            picture.reset();
        }
    }
    headless::Use();
    platform::ChosenWindow() = chosen;
    return picture;
}

struct RendererCase {
    const char* driver;
    int artScale;  // 2: the 800 x 600 window
};

class SdlRenderers : public ::testing::TestWithParam<RendererCase> {};

// Each window pixel shows the headless pixel under it: at art scale a, a window pixel is
// 2 / a pixels of the game's 800 x 600 screen along each side.
TEST_P(SdlRenderers, ShowARoomAsTheHeadlessFramebufferDoesAtEveryWindowSize) {
    const RendererCase& c = GetParam();
    std::string why;
    std::optional<WindowPicture> window = DrawOnWindow(c.driver, c.artScale, DrawRoomScene, why);
    if (!window) GTEST_SKIP() << why;
    ASSERT_EQ(window->width, 400 * c.artScale);
    ASSERT_EQ(window->height, 300 * c.artScale);
    DrawRoomScene();
    const std::vector<uint32_t>& expected = headless::Framebuffer();
    EXPECT_GT(std::count_if(expected.begin(), expected.end(), [](uint32_t p) { return (p & 0xFFFFFF) != 0; }), 400000);
    int differing = 0;
    for (int y = 0; y < window->height; ++y) {
        for (int x = 0; x < window->width; ++x) {
            const uint32_t want = expected[(y * 2 / c.artScale) * 800 + x * 2 / c.artScale];
            const uint32_t got = window->pixels[static_cast<std::size_t>(y) * window->width + x];
            if (ChannelDifference(got, want) > 3 && ++differing <= 5)
                ADD_FAILURE() << "window pixel " << x << "," << y << ": " << std::hex << got << ", headless " << want;
        }
    }
    EXPECT_EQ(differing, 0);
}

class SdlRendererBlends : public ::testing::TestWithParam<const char*> {};

// Text and the odd scales of this scene land on whole pixels only in the 800 x 600 window.
TEST_P(SdlRendererBlends, DrawTheSceneOfEveryBlendModeAsTheHeadlessFramebufferDoes) {
    RegisterPictures();
    std::string why;
    std::optional<WindowPicture> window = DrawOnWindow(GetParam(), 2, DrawScene, why);
    if (!window) GTEST_SKIP() << why;
    DrawScene();
    const std::vector<uint32_t>& expected = headless::Framebuffer();
    int differing = 0;
    for (int i = 0; i < 800 * 600; ++i)
        if (ChannelDifference(window->pixels[i], expected[i]) > 3 && ++differing <= 5)
            ADD_FAILURE() << "pixel " << i % 800 << "," << i / 800 << ": " << std::hex << window->pixels[i]
                          << ", headless " << expected[i];
    EXPECT_EQ(differing, 0);
}

// A picture cleared away and a frame drawn over it: its first picture covers only part of the
// screen with its own opaque pixels, so the window clears only around it. Nothing of what was
// there before may show through, on any side.
void DrawOverAFrameBefore(void (*second)()) {
    registerEmbeddedFiles();
    SetColor(255, 255, 255);
    SetBlend(Blend::ALPHA);
    SetAlpha(1);
    SetDrawScale(2, 2);
    DrawImageFrame(LoadImageFile("incbin::Gfx\\Rooms\\imgCaves.png", 0), -300, 0, 0);
    ClearScreen();
    second();
    SetDrawScale(1, 1);
}

void DrawABoxOfAPage() {
    SetDrawClip(100, 60, 400, 300);
    DrawImageFrame(LoadImageFile("incbin::Gfx\\Intro\\introText.png", 0), 0, 0, 0);
    ClearDrawClip();
    DrawImageFrame(LoadImageFile("incbin::Gfx\\Droid\\droidIdle.png", 0), 440, 300, 0);
}

void DrawARevealFrame() {
    drawRevealFrame(LoadImageFile("incbin::Gfx\\End\\endMessage.png", 0),
                    LoadImageFile("incbin::Gfx\\End\\endFader.png", 0), 300);
}

struct SecondFrameCase {
    const char* what;
    void (*draw)();
    RendererCase window;
};

class SdlSecondFrames : public ::testing::TestWithParam<SecondFrameCase> {};

TEST_P(SdlSecondFrames, ShowNothingOfTheFrameBefore) {
    const SecondFrameCase& c = GetParam();
    static void (*second)() = nullptr;
    second = c.draw;
    const auto scene = [] { DrawOverAFrameBefore(second); };
    std::string why;
    std::optional<WindowPicture> window = DrawOnWindow(c.window.driver, c.window.artScale, scene, why);
    if (!window) GTEST_SKIP() << why;
    scene();
    const std::vector<uint32_t>& expected = headless::Framebuffer();
    int differing = 0;
    for (int y = 0; y < window->height; ++y) {
        for (int x = 0; x < window->width; ++x) {
            const uint32_t want = expected[(y * 2 / c.window.artScale) * 800 + x * 2 / c.window.artScale];
            const uint32_t got = window->pixels[static_cast<std::size_t>(y) * window->width + x];
            if (ChannelDifference(got, want) > 3 && ++differing <= 5)
                ADD_FAILURE() << "window pixel " << x << "," << y << ": " << std::hex << got << ", headless " << want;
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SdlSecondFrames,
    ::testing::Values(SecondFrameCase{"box", DrawABoxOfAPage, {"software", 2}},
                      SecondFrameCase{"box", DrawABoxOfAPage, {"software", 3}},
                      SecondFrameCase{"box", DrawABoxOfAPage, {"opengl", 2}},
                      SecondFrameCase{"box", DrawABoxOfAPage, {"software", 1}},
                      SecondFrameCase{"box", DrawABoxOfAPage, {"opengles2", 1}},
                      SecondFrameCase{"reveal", DrawARevealFrame, {"software", 2}},
                      SecondFrameCase{"reveal", DrawARevealFrame, {"software", 1}},
                      SecondFrameCase{"reveal", DrawARevealFrame, {"opengl", 2}}),
    [](const ::testing::TestParamInfo<SecondFrameCase>& info) {
        return std::string(info.param.what) + "_" + info.param.window.driver + "_art_scale_" +
               std::to_string(info.param.window.artScale);
    });

INSTANTIATE_TEST_SUITE_P(Windows, SdlRenderers,
                         ::testing::Values(RendererCase{"software", 2}, RendererCase{"software", 1},
                                           RendererCase{"software", 3}, RendererCase{"software", 4},
                                           RendererCase{"opengl", 2}, RendererCase{"opengl", 1},
                                           RendererCase{"opengles2", 2}, RendererCase{"opengles2", 1}),
                         [](const ::testing::TestParamInfo<RendererCase>& info) {
                             return std::string(info.param.driver) + "_art_scale_" + std::to_string(info.param.artScale);
                         });
INSTANTIATE_TEST_SUITE_P(Windows, SdlRendererBlends, ::testing::Values("software", "opengl", "opengles2"));

}  // namespace
