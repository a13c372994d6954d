// A frame of the reveal draws only the band above the fader's solid black, and must still show
// exactly what the whole page under the whole fader shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/reveal.h"
#include "assets/embedded_files.h"
#include "platform/headless/headless.h"

namespace {

ImagePtr picture(const char* name) { return LoadImageFile(std::string("incbin::") + name, 0); }

std::vector<uint32_t> pageUnderWholeFader(const ImagePtr& page, const ImagePtr& fader, int edge) {
    ClearScreen();
    DrawImageFrame(page, 0, 0, 0);
    DrawImageFrame(fader, 0, static_cast<float>(edge), 0);
    return headless::Framebuffer();
}

TEST(Reveal, EachFrameShowsThePageUnderTheWholeFader) {
    headless::Use();
    registerEmbeddedFiles();
    SetColor(255, 255, 255);
    SetBlend(Blend::ALPHA);
    SetAlpha(1);
    SetDrawScale(2, 2);
    const ImagePtr fader = picture("Gfx\\End\\endFader.png");
    for (const char* name : {"Gfx\\Intro\\introText.png", "Gfx\\End\\endMessage.png"}) {
        const ImagePtr page = picture(name);
        for (int edge : {0, 2, 84, 86, 300, 516, 518, 598, 600}) {
            const std::vector<uint32_t> expected = pageUnderWholeFader(page, fader, edge);
            drawRevealFrame(page, fader, edge);
            ASSERT_EQ(headless::Framebuffer(), expected) << name << " with the fader's edge at " << edge;
        }
    }
    // The clip is gone again for whatever is drawn next.
    SetBlend(Blend::SOLID);
    SetDrawScale(400, 300);
    DrawImageFrame(picture("Gfx\\Intro\\introText.png"), 0, 0, 0);
    SetDrawScale(1, 1);
    SetBlend(Blend::ALPHA);
    EXPECT_NE(headless::Pixel(400, 599), 0xFF000000u);
}

}  // namespace
