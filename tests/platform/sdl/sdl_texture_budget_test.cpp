// The window keeps the textures it made for the pictures within a budget: over it, those of
// the frames drawn longest ago go first, and a new scale of the picture makes them all go.
// Runs SDL's offscreen video driver with the software renderer, so no display is needed;
// skipped where that driver is missing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/images/png_fixture.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_capture.h"
#include "platform/window/window_choice.h"

namespace {

using png_fixture::Grid;

// A 16 x 16 picture drawn at scale 2 in the 800 x 600 window: a 32 x 32 texture.
constexpr std::size_t kTextureBytes = 32 * 32 * 4;

class OffscreenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [name, value] : {std::pair{"SDL_VIDEODRIVER", "offscreen"}, std::pair{"SDL_AUDIODRIVER", "dummy"},
                                          std::pair{"SDL_RENDER_DRIVER", "software"},
                                          std::pair{"SDL_FRAMEBUFFER_ACCELERATION", "0"}}) {
            if (const char* old = std::getenv(name)) saved_[name] = old;
            setenv(name, value, 1);
        }
        chosen_ = platform::ChosenWindow();
        platform::ChosenWindow().artScale = 2;
        UseSdlBackend();
        if (!OpenWindow(800, 600, 0, 60, 0)) GTEST_SKIP() << "no offscreen SDL window here";
        for (const char* name : {"a", "b", "c", "d"}) {
            const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(name[0]) << 16;
            pictures_[name] = LoadImageFile(png_fixture::RegisterPng(std::string("test/budget/") + name + ".png",
                                                                     Grid(16, 16, colour)),
                                            0);
        }
    }

    void TearDown() override {
        pictures_.clear();  // their textures go with the window
        headless::Use();
        platform::ChosenWindow() = chosen_;
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"}) {
            if (auto found = saved_.find(name); found != saved_.end()) setenv(name, found->second.c_str(), 1);
            else unsetenv(name);
        }
    }

    // One frame on the window showing these pictures ("ab": a and b) side by side.
    void Show(const std::string& names) {
        ClearScreen();
        SetBlend(Blend::ALPHA);
        SetDrawScale(2, 2);
        float x = 40;
        for (char name : names) {
            DrawImageFrame(pictures_.at(std::string(1, name)), x, 50, 0);
            x += 50;
        }
        SetDrawScale(1, 1);
        PresentFrame(PresentSync::AT_ONCE);
    }

    // The pictures that have a texture now, e.g. "acd".
    std::string Held() {
        std::string held;
        for (const auto& [name, image] : pictures_)
            if (platform::SdlTextureBytes(image, 0) > 0) held += name;
        return held;
    }

    std::map<std::string, ImagePtr> pictures_;

private:
    std::map<std::string, std::string> saved_;
    platform::WindowChoice chosen_;
};

struct BudgetCase {
    const char* name;
    int budgetTextures;
    std::vector<std::string> frames;  // what each frame shows, in order
    std::string held;                 // the pictures with textures at the end
};

class TextureBudget : public OffscreenWindow, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(TextureBudget, LetsTheTexturesDrawnLongestAgoGoFirst) {
    const BudgetCase& c = GetParam();
    ASSERT_TRUE(platform::SetSdlTextureBudget(c.budgetTextures * kTextureBytes));
    for (const std::string& frame : c.frames) Show(frame);
    EXPECT_EQ(Held(), c.held);
    EXPECT_EQ(platform::SdlTextureBytes(), c.held.size() * kTextureBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Window, TextureBudget,
    ::testing::Values(
        // a was drawn again after b and c: b is the one drawn longest ago, not a made first.
        BudgetCase{"least_recently_drawn_goes", 3, {"a", "b", "c", "a", "d"}, "acd"},
        BudgetCase{"as_many_go_as_needed", 2, {"a", "b", "c", "d"}, "cd"},
        BudgetCase{"one_let_go_is_made_again_when_drawn", 2, {"a", "b", "c", "a"}, "ac"},
        BudgetCase{"within_the_budget_all_stay", 4, {"a", "b", "c", "d", "a"}, "abcd"},
        // What the frame being drawn uses stays, even over the budget; older ones go.
        BudgetCase{"the_frame_being_drawn_keeps_all_it_uses", 2, {"a", "bcd"}, "bcd"}),
    [](const ::testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

struct ResizeCase {
    int width, height;
    std::size_t textureBytes;  // of the picture on the last frame, redrawn at the window's new size
    std::string held;
};

class WindowResize : public OffscreenWindow, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(WindowResize, DropsEveryTextureWhenThePictureChangesScale) {
    const ResizeCase& c = GetParam();
    Show("ab");
    Show("a");
    ASSERT_EQ(Held(), "ab");
    ASSERT_TRUE(platform::ResizeSdlWindow(c.width, c.height));
    PollEvents();  // the game looks at its window
    EXPECT_EQ(Held(), c.held);
    EXPECT_EQ(platform::SdlTextureBytes(pictures_.at("a"), 0), c.textureBytes);
    EXPECT_EQ(platform::SdlTextureBytes(), c.held.size() * c.textureBytes);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowResize,
                         ::testing::Values(
                             // 3 and 1 screen pixels per art pixel: only the last frame's
                             // picture has a texture again, made at the new size.
                             ResizeCase{1200, 900, 48 * 48 * 4, "a"}, ResizeCase{400, 300, 16 * 16 * 4, "a"},
                             // Larger, but still 2 screen pixels per art pixel: all stay.
                             ResizeCase{900, 700, kTextureBytes, "ab"}),
                         [](const ::testing::TestParamInfo<ResizeCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A reset graphics device (a driver update or crash, a remote session taking over) loses every
// texture: the window lets them all go, and the last frame is shown again at once, its own
// pictures made afresh.
TEST_F(OffscreenWindow, AResetGraphicsDeviceHasTheLastFrameShownAgainWithTexturesMadeAfresh) {
    Show("ab");
    Show("a");
    ASSERT_EQ(Held(), "ab");
    std::vector<std::uint32_t> before, after;
    int width = 0, height = 0;
    ASSERT_TRUE(platform::CaptureSdlScreen(before, width, height));
    ASSERT_TRUE(platform::ResetSdlGraphicsDevice());
    PollEvents();  // the game looks at its window
    EXPECT_EQ(Held(), "a");
    ASSERT_TRUE(platform::CaptureSdlScreen(after, width, height));
    EXPECT_TRUE(after == before) << "the last frame is not on the window again";
}

}  // namespace
