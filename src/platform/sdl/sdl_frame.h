#pragma once
// A frame for the SDL window. Textures are made when the frame is first drawn at a size,
// already at that size (and mirrored, if drawn so), so the renderer only ever copies them pixel
// for pixel instead of scaling while it blends. The pixels they are made from are decoded again
// from the frame's PNG when needed; only pictures made in memory keep theirs.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/images/alpha_tiles.h"
#include "platform/images/png_decode.h"

namespace platform {

class SdlFrame;

// One look of a frame: whole-number scales and mirroring, and whether alpha is cut at one half.
struct FrameLook {
    int scaleX = 1, scaleY = 1;
    bool mirrorX = false, mirrorY = false;
    bool mask = false;

    bool operator==(const FrameLook&) const = default;
};

// The renderer, shared by the backend and its frames so a frame outliving it does not touch
// it, and the account of every texture made for the frames: when they hold more than the
// budget, the textures of the frames drawn longest ago are let go.
struct SdlRenderer {
    SDL_Renderer* renderer = nullptr;
    // The pixel format textures are made in: the renderer's own where it has one, so that
    // drawing copies pixels instead of converting each one.
    Uint32 textureFormat = SDL_PIXELFORMAT_RGBA32;
    // Pictures without a see-through pixel are made in the screen's own format where that is
    // ARGB8888's without its alpha: the software renderer then copies them row by row.
    Uint32 opaqueFormat = SDL_PIXELFORMAT_RGBA32;
    void ChooseTextureFormats(Uint32 screenFormat);
    std::size_t budgetBytes = 20u << 20;
    std::size_t heldBytes = 0;
    std::size_t droppedBytes = 0;  // let go since the heap was last given back to the system
    std::uint64_t frameNumber = 0;  // presents so far
    std::vector<std::weak_ptr<SdlFrame>> holders;
    static constexpr std::size_t kGiveBackBytes = 4u << 20;

    void KeepWithinBudget();
    void DropAllTextures();  // e.g. when the window's scale changed and other sizes are wanted
    void FrameShown();       // after each present

    // The picture of that PNG, just decoded elsewhere, kept as though Decoded() had decoded it.
    void Keep(const PictureOrigin& origin, Picture&& picture);

    // The picture of that PNG; the last one decoded is kept while frames are being made from it
    // (all the cells of a strip). Null when it cannot be decoded.
    const Picture* Decoded(const PictureOrigin& origin);

private:
    const unsigned char* decodedPng_ = nullptr;
    Picture decoded_;
    std::uint64_t decodedInFrame_ = 0;
};

class SdlFrame : public FrameData, public std::enable_shared_from_this<SdlFrame> {
public:
    SdlFrame(const Picture& picture, const CellRect& cell, const PictureOrigin& origin);
    ~SdlFrame() override;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Opaque() const { return opaque_; }  // every pixel's alpha is 1
    bool Clear() const { return clear_; }    // every pixel's alpha is 0
    const AlphaTiles& Tiles() const { return tiles_; }

    // The texture of this look, made now if need be. Null when none can be made.
    SDL_Texture* Texture(const std::shared_ptr<SdlRenderer>& renderer, const FrameLook& look);
    std::size_t DropTextures();  // the bytes let go
    std::size_t TextureBytes() const;
    std::uint64_t LastDrawn() const { return lastDrawn_; }

private:
    SDL_Texture* Make(SdlRenderer& renderer, const FrameLook& look) const;

    struct Made {
        FrameLook look;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
    };
    std::weak_ptr<SdlRenderer> owner_;
    std::vector<Made> made_;
    PictureOrigin origin_;
    CellRect cell_;
    std::vector<std::uint8_t> rgba_;  // the pixels, when there is no PNG to decode them from
    AlphaTiles tiles_;
    int width_ = 0;
    int height_ = 0;
    bool partialAlpha_ = false;  // some alpha strictly between 0 and 1
    bool opaque_ = true;
    bool clear_ = true;
    std::uint64_t lastDrawn_ = 0;
};

}  // namespace platform
