/*
 * Pictures and sounds are loaded through the headless backend from bytes registered in memory
 * under a name and read back as "incbin::" plus that name. The tests check that PNG colour types
 * decode to the same RGBA bytes, that loaded images carry their size and a handle at the corner,
 * and that every failed load throws AssetError naming the asset. Real Ogg files must decode to
 * sound, and an Ogg header patched to claim an absurd sample rate must be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/sound_data.h"
#include "platform/headless/headless.h"
#include "platform/images/png_decode.h"
#include "platform/images/png_fixture.h"
#include "platform/platform.h"

namespace {

using png_fixture::Grid;
using png_fixture::Kind;

class Loading : public ::testing::Test {
protected:
    // Each test starts on the headless backend, which decodes loaded sounds at once.
    void SetUp() override { headless::Use(); }
};

// Uses QV_SOURCE_DIR as the root, or "." without it. A missing file gives an empty vector rather
// than an error, which callers catch with their size check.
std::vector<unsigned char> ReadSourceFile(const std::string& relative) {
    const char* root = std::getenv("QV_SOURCE_DIR");
    std::string path = std::string(root ? root : ".") + "/" + relative;
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Grid pixels are 0xAARRGGBB. For example 0x8000FF00 must decode to R 0, G 255, B 0, with alpha
// 128 where the kind keeps alpha and 255 where it does not.
TEST_F(Loading, EveryPngColourTypeDecodesToTheSameRgbaPixels) {
    struct Row {
        const char* name;
        Kind kind;
        bool keepsAlpha;
    };
    const Row rows[] = {
        {"RGBA", Kind::Rgba, true},
        {"RGB", Kind::Rgb, false},
        {"palette", Kind::Palette, false},
        {"palette with tRNS", Kind::PaletteWithAlpha, true},
    };
    Grid grid(3, 2);
    grid.at(0, 0) = 0xFFFF0000u;  // opaque red
    grid.at(1, 0) = 0x8000FF00u;  // half-transparent green
    grid.at(2, 0) = 0x00000000u;  // clear
    grid.at(0, 1) = 0xFF123456u;
    grid.at(1, 1) = 0xFFFFFFFFu;
    grid.at(2, 1) = 0x40ABCDEFu;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<unsigned char> bytes = png_fixture::Encode(grid, row.kind);
        platform::Picture picture = platform::DecodePng(bytes.data(), bytes.size());
        ASSERT_EQ(picture.width, 3);
        ASSERT_EQ(picture.height, 2);
        // 3 by 2 pixels at 4 bytes each is 24.
        ASSERT_EQ(picture.rgba.size(), 3u * 2u * 4u);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const uint32_t want = grid.at(x, y);
                const uint8_t* got = picture.PixelAt(x, y);
                // Kinds without alpha must return even the clear pixel 0x00000000 as opaque black.
                const uint32_t alpha = row.keepsAlpha ? want >> 24 : 255u;
                EXPECT_EQ(got[3], alpha) << x << "," << y;
                EXPECT_EQ(got[0], (want >> 16) & 0xFF) << x << "," << y;
                EXPECT_EQ(got[1], (want >> 8) & 0xFF) << x << "," << y;
                EXPECT_EQ(got[2], want & 0xFF) << x << "," << y;
            }
        }
    }
}

TEST_F(Loading, LoadedPicturesKnowTheirSizeAndStartWithTheHandleAtTheCorner) {
    // The name RegisterPng returns is what LoadImageFile is given.
    ImagePtr image = LoadImageFile(png_fixture::RegisterPng("Gfx\\Test\\wide.png", Grid(30, 7, 0xFF000000u)), 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 30);
    EXPECT_EQ(image->height, 7);
    EXPECT_EQ(image->frameCount(), 1);
    EXPECT_EQ(image->handle_x, 0.0f);
    EXPECT_EQ(image->handle_y, 0.0f);
    // Each call makes a new image of its own.
    EXPECT_NE(LoadImageFile("incbin::Gfx\\Test\\wide.png", 0), image);
}

// Each row: how a load goes wrong, and the part of the message that must name the asset.
struct LoadError {
    const char* name;
    std::function<void()> load;
    std::string mentions;
};

TEST_F(Loading, FailedLoadsThrowAssetErrorNamingTheAsset) {
    // good stays registered for the exact-fit strip check after the failures. The others are half
    // of a valid PNG, 300 bytes of 0x5A, no bytes at all, 5000 bytes of 0x4F as Ogg, and a PNG
    // posing as Ogg.
    const std::string good = png_fixture::RegisterPng("Gfx\\Test\\good.png", Grid(4, 4, 0xFF00FF00u));
    std::vector<unsigned char> png = png_fixture::Encode(Grid(16, 16, 0xFF0000FFu));
    png.resize(png.size() / 2);
    png_fixture::RegisterBytes("Gfx\\Test\\truncated.png", png);
    png_fixture::RegisterBytes("Gfx\\Test\\garbage.png", std::vector<unsigned char>(300, 0x5A));
    png_fixture::RegisterBytes("Gfx\\Test\\empty.png", {});
    png_fixture::RegisterBytes("Music/garbage.ogg", std::vector<unsigned char>(5000, 0x4F));
    png_fixture::RegisterBytes("Music/notasound.ogg", png_fixture::Encode(Grid(8, 8)));

    // good is 4 by 4, so it holds four 2 by 2 cells. Starting at cell 1 and asking for 4 needs a
    // fifth cell, a 5-wide cell cannot fit, and a zero size is refused. A name lacking "incbin::"
    // fails even when the asset exists.
    const LoadError rows[] = {
        {"picture never registered", [] { LoadImageFile("incbin::Gfx\\Rooms\\imgNowhere.png", 0); },
         "Gfx\\Rooms\\imgNowhere.png"},
        {"picture name without the prefix", [] { LoadImageFile("Gfx\\Test\\good.png", 0); }, "Gfx\\Test\\good.png"},
        {"truncated PNG", [] { LoadImageFile("incbin::Gfx\\Test\\truncated.png", 0); },
         "cannot decode picture Gfx\\Test\\truncated.png"},
        {"bytes that are no PNG", [] { LoadImageFile("incbin::Gfx\\Test\\garbage.png", 0); },
         "cannot decode picture Gfx\\Test\\garbage.png"},
        {"no bytes at all", [] { LoadImageStrip("incbin::Gfx\\Test\\empty.png", 2, 2, 0, 1, 0); },
         "Gfx\\Test\\empty.png"},
        {"strip asking for more cells than the picture has", [] { LoadImageStrip("incbin::Gfx\\Test\\good.png", 2, 2, 1, 4, 0); },
         "Gfx\\Test\\good.png"},
        {"strip cells larger than the picture", [] { LoadImageStrip("incbin::Gfx\\Test\\good.png", 5, 4, 0, 1, 0); },
         "Gfx\\Test\\good.png"},
        {"strip with a zero cell size", [] { LoadImageStrip("incbin::Gfx\\Test\\good.png", 0, 4, 0, 1, 0); },
         "Gfx\\Test\\good.png"},
        {"sound never registered", [] { LoadSound("incbin::Music/nothing.ogg", 0); }, "Music/nothing.ogg"},
        {"sound name without the prefix", [] { LoadSound("Music/garbage.ogg", 0); }, "Music/garbage.ogg"},
        {"bytes that are no Ogg", [] { LoadSound("incbin::Music/garbage.ogg", 0); },
         "cannot decode sound Music/garbage.ogg"},
        {"a picture where a sound should be", [] { LoadSound("incbin::Music/notasound.ogg", 1); },
         "cannot decode sound Music/notasound.ogg"},
    };
    // A load that returns is a failure. An exception of another type escapes the try and ends the
    // test with an error.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.load();
            ADD_FAILURE() << "no AssetError";
        } catch (const AssetError& e) {
            // Only a substring is required, so the message may carry more text around the asset
            // name.
            EXPECT_NE(std::string(e.what()).find(row.mentions), std::string::npos) << e.what();
        }
    }
    // A strip that fits exactly still loads after all that.
    EXPECT_EQ(LoadImageStrip(good, 2, 2, 0, 4, 0)->frameCount(), 4);
}

TEST_F(Loading, RealOggFilesDecodeToPlausibleSamples) {
    struct Row {
        const char* file;
        const char* name;
    };
    const Row rows[] = {
        {"data/Music/sfxJab.ogg", "Music/sfxJab.ogg"},
        {"data/Music/explosion01.ogg", "Music/explosion01.ogg"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        std::vector<unsigned char> bytes = ReadSourceFile(row.file);
        // An empty read means the file was not found from the current root.
        ASSERT_GT(bytes.size(), 100u) << "run through ctest, which sets QV_SOURCE_DIR";
        // Loaded with 1 as the second argument, and the sound must then report loops.
        SoundPtr sound = LoadSound(png_fixture::RegisterBytes(row.name, bytes), 1);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->name, row.name);
        EXPECT_TRUE(sound->loops);
        const SoundData& data = *sound->data;
        ASSERT_TRUE(data.ready.load());  // the headless backend decodes at once
        EXPECT_EQ(data.rate, 44100);
        EXPECT_TRUE(data.channels == 1 || data.channels == 2);
        // 441 frames at 44100 Hz is 10 ms; the upper bound is 120 seconds.
        EXPECT_GT(data.Frames(), 441u);  // more than 10 ms
        EXPECT_LT(data.Frames(), 44100u * 120u);
        // Samples are interleaved per channel, so their count is a whole multiple of the channel
        // count.
        EXPECT_EQ(data.samples.size() % data.channels, 0u);
        int loud = 0;
        // Counts samples louder than 1000 in magnitude; one is enough to rule out silence.
        for (int16_t s : data.samples) loud += std::abs(s) > 1000 ? 1 : 0;
        EXPECT_GT(loud, 0) << "the sound is not silence";
    }
}

// Ogg pages carry a CRC over the whole page (polynomial 0x04C11DB7, MSB first, the CRC field
// itself read as zero); a patched header must carry a fresh one or libogg drops the page.
void RefreshFirstOggPageCrc(std::vector<unsigned char>& ogg) {
    // An Ogg page header is 27 bytes, with byte 26 giving the segment count and a segment table
    // after it whose entries sum to the body length. For example, segments 255, 255 and 10 give 27
    // + 3 + 520 = 550 bytes.
    const std::size_t segments = ogg[26];
    std::size_t size = 27 + segments;
    for (std::size_t i = 0; i < segments; ++i) size += ogg[27 + i];
    // Bytes 22 to 25 hold the CRC. They are zeroed before summing and then receive the new value
    // low byte first.
    for (int i = 22; i < 26; ++i) ogg[i] = 0;
    uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Each byte enters the top of the register and is shifted out bit by bit, starting from 0
        // with no final XOR.
        crc ^= static_cast<uint32_t>(ogg[i]) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) ogg[22 + i] = static_cast<unsigned char>(crc >> (8 * i));
}

TEST_F(Loading, SoundsClaimingAnAbsurdSampleRateAreRefused) {
    // The Vorbis identification header is packet type 1 followed by "vorbis". After that 7-byte
    // tag come a 4-byte version and a 1-byte channel count, so the rate starts 12 bytes in, stored
    // little-endian.
    std::vector<unsigned char> bytes = ReadSourceFile("data/Music/sfxJab.ogg");
    ASSERT_GT(bytes.size(), 100u) << "run through ctest, which sets QV_SOURCE_DIR";
    const unsigned char tag[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(tag), std::end(tag));
    ASSERT_NE(at, bytes.end());
    const std::size_t rate = static_cast<std::size_t>(at - bytes.begin()) + 12;  // after version, channels

    struct Row {
        uint32_t rate;
        bool loads;
    };
    // 384000 Hz is the highest rate accepted and 384001 is refused. 0xFFFFFFF0 does not fit an
    // int.
    const Row rows[] = {{44100, true}, {384000, true}, {384001, false}, {0xFFFFFFF0u, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rate);
        // Every row patches a fresh copy, so earlier rates never linger.
        std::vector<unsigned char> patched = bytes;
        for (int i = 0; i < 4; ++i) patched[rate + i] = static_cast<unsigned char>(row.rate >> (8 * i));
        // The identification header sits on the first page, so only that page's CRC changes.
        RefreshFirstOggPageCrc(patched);
        // A name per rate, so each row registers its own bytes.
        const std::string name = "Music/rate" + std::to_string(row.rate) + ".ogg";
        if (row.loads) {
            EXPECT_EQ(LoadSound(png_fixture::RegisterBytes(name, patched), 0)->data->rate, static_cast<int>(row.rate));
        } else {
            EXPECT_THROW(LoadSound(png_fixture::RegisterBytes(name, patched), 0), AssetError);
        }
    }
}

}  // namespace
