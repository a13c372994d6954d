// The SDL backend must put the same pixels on the window as the headless backend puts in its
// framebuffer. Runs SDL's offscreen video driver, so no display is needed; skipped where
// that driver is missing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/png_fixture.h"
#include "platform/sdl_capture.h"

namespace {

using png_fixture::Grid;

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
    SetBlend(3);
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
        SetBlend(2);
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
    SetBlend(3);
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

}  // namespace
