#include "platform/sdl/sdl_frame.h"

#include <algorithm>
#include <cstring>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/images/png_decode.h"

namespace platform {

void SdlRenderer::KeepWithinBudget() {
    if (heldBytes <= budgetBytes) return;
    std::erase_if(holders, [](const std::weak_ptr<SdlFrame>& holder) { return holder.expired(); });
    std::vector<std::shared_ptr<SdlFrame>> frames;
    for (const auto& holder : holders)
        if (auto frame = holder.lock()) frames.push_back(std::move(frame));
    std::sort(frames.begin(), frames.end(),
              [](const auto& a, const auto& b) { return a->LastDrawn() < b->LastDrawn(); });
    // What the frame being drawn already uses stays, even over the budget.
    for (const auto& frame : frames) {
        if (heldBytes <= budgetBytes || frame->LastDrawn() >= frameNumber) break;
        frame->DropTextures();
    }
}

void SdlRenderer::FrameShown() {
    ++frameNumber;
#if defined(__GLIBC__)
    // Textures come and go as the rooms change. Their pixels are freed into the heap, where
    // malloc would keep them; once a few megabytes are let go they are given back. (Sending
    // every large block back as it is freed instead would also send back the renderer's own
    // buffers of each frame, and fetching them again every frame costs more than drawing.)
    if (droppedBytes >= kGiveBackBytes) {
        malloc_trim(0);
        droppedBytes = 0;
    }
#endif
    if (decodedInFrame_ + 1 < frameNumber) {
        decodedPng_ = nullptr;
        decoded_ = Picture{};
    }
}

const Picture* SdlRenderer::Decoded(const PictureOrigin& origin) {
    decodedInFrame_ = frameNumber;
    if (decodedPng_ == origin.png) return &decoded_;
    decodedPng_ = nullptr;
    decoded_ = Picture{};
    try {
        decoded_ = DecodePng(origin.png, origin.size);
    } catch (const std::exception&) {
        return nullptr;  // it decoded when loaded: the bytes cannot have changed
    }
    decodedPng_ = origin.png;
    return &decoded_;
}

void SdlRenderer::Keep(const PictureOrigin& origin, Picture&& picture) {
    if (!origin.png) return;
    decodedInFrame_ = frameNumber;
    decoded_ = std::move(picture);
    decodedPng_ = origin.png;
}

void SdlRenderer::DropAllTextures() {
    for (const auto& holder : holders)
        if (auto frame = holder.lock()) frame->DropTextures();
    holders.clear();
}

SdlFrame::SdlFrame(const Picture& picture, const CellRect& cell, const PictureOrigin& origin)
    : origin_(origin), cell_(cell), width_(cell.width), height_(cell.height) {
    const std::uint8_t* first = picture.PixelAt(cell.x, cell.y);
    const int pitch = picture.width * 4;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::uint8_t a = first[static_cast<std::size_t>(y) * pitch + x * 4 + 3];
            if (a != 255) opaque_ = false;
            if (a != 0) clear_ = false;
            if (a != 0 && a != 255) partialAlpha_ = true;
        }
    }
    tiles_ = FindAlphaTiles(first, pitch, width_, height_);
    if (origin_.png) return;
    rgba_.resize(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y)
        std::copy_n(first + static_cast<std::size_t>(y) * pitch, width_ * 4,
                    rgba_.data() + static_cast<std::size_t>(y) * width_ * 4);
}

SdlFrame::~SdlFrame() { DropTextures(); }

std::size_t SdlFrame::DropTextures() {
    auto owner = owner_.lock();
    std::size_t freed = 0;
    for (const Made& made : made_) freed += made.bytes;
    // Without a renderer its textures are gone already.
    if (owner && owner->renderer) {
        for (const Made& made : made_) SDL_DestroyTexture(made.texture);
        owner->heldBytes -= std::min(owner->heldBytes, freed);
        owner->droppedBytes += freed;
    }
    made_.clear();
    return freed;
}

std::size_t SdlFrame::TextureBytes() const {
    std::size_t bytes = 0;
    for (const Made& made : made_) bytes += made.bytes;
    return bytes;
}

SDL_Texture* SdlFrame::Texture(const std::shared_ptr<SdlRenderer>& renderer, const FrameLook& wanted) {
    if (!renderer || !renderer->renderer || width_ <= 0 || height_ <= 0) return nullptr;
    FrameLook look = wanted;
    look.mask = look.mask && partialAlpha_;  // alpha of only 0 and 1 is its own mask
    lastDrawn_ = renderer->frameNumber;
    for (const Made& made : made_)
        if (made.look == look) return made.texture;
    if (owner_.lock() != renderer) {
        DropTextures();
        owner_ = renderer;
    }
    SDL_Texture* texture = Make(*renderer, look);
    if (!texture) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(width_) * look.scaleX * height_ * look.scaleY * 4;
    if (made_.empty()) renderer->holders.push_back(weak_from_this());
    made_.push_back(Made{look, texture, bytes});
    renderer->heldBytes += bytes;
    renderer->KeepWithinBudget();
    return texture;
}

void SdlRenderer::ChooseTextureFormats(Uint32 screenFormat) {
    SDL_RendererInfo info{};
    textureFormat = opaqueFormat = SDL_PIXELFORMAT_RGBA32;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return;
    const auto takes = [&info](Uint32 format) {
        return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
               info.texture_formats + info.num_texture_formats;
    };
    // Every renderer SDL has takes ARGB8888, and it is what a window's screen mostly is: the
    // software renderer then blends texture pixels straight onto the screen's.
    if (takes(SDL_PIXELFORMAT_ARGB8888)) textureFormat = opaqueFormat = SDL_PIXELFORMAT_ARGB8888;
    if (screenFormat == SDL_PIXELFORMAT_RGB888 && takes(SDL_PIXELFORMAT_RGB888)) opaqueFormat = SDL_PIXELFORMAT_RGB888;
}

namespace {

// One pixel of a picture (R, G, B, A bytes) in the texture's format: RGBA32, or ARGB8888 and
// RGB888, which lay their colours out alike.
inline std::uint32_t TexturePixel(const std::uint8_t* rgba, bool argb) {
    std::uint32_t pixel;
    if (!argb) {
        std::memcpy(&pixel, rgba, 4);
        return pixel;
    }
    return static_cast<std::uint32_t>(rgba[3]) << 24 | static_cast<std::uint32_t>(rgba[0]) << 16 |
           static_cast<std::uint32_t>(rgba[1]) << 8 | rgba[2];
}

}  // namespace

SDL_Texture* SdlFrame::Make(SdlRenderer& renderer, const FrameLook& look) const {
    const std::uint8_t* first = rgba_.data();
    std::size_t pitch = static_cast<std::size_t>(width_) * 4;
    if (origin_.png) {
        const Picture* picture = renderer.Decoded(origin_);
        if (!picture) return nullptr;
        first = picture->PixelAt(cell_.x, cell_.y);
        pitch = static_cast<std::size_t>(picture->width) * 4;
    }
    const int width = width_ * look.scaleX, height = height_ * look.scaleY;
    const Uint32 format = opaque_ && !look.mask ? renderer.opaqueFormat : renderer.textureFormat;
    SDL_Texture* texture = SDL_CreateTexture(renderer.renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
    const bool argb = format != SDL_PIXELFORMAT_RGBA32;
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);  // pixel art keeps hard edges
    // Filled a band of rows at a time, so a large texture needs no second copy of itself.
    constexpr int kBandRows = 32;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(width) * std::min(height, kBandRows) * 4);
    for (int top = 0; top < height; top += kBandRows) {
        const int rows = std::min(kBandRows, height - top);
        std::uint32_t* out = reinterpret_cast<std::uint32_t*>(band.data());
        for (int y = top; y < top + rows; ++y) {
            const int sourceY = look.mirrorY ? height_ - 1 - y / look.scaleY : y / look.scaleY;
            const std::uint8_t* in = first + sourceY * pitch;
            for (int x = 0; x < width; ++x) {
                const int sourceX = look.mirrorX ? width_ - 1 - x / look.scaleX : x / look.scaleX;
                std::uint8_t rgba[4];
                std::memcpy(rgba, in + static_cast<std::size_t>(sourceX) * 4, 4);
                if (look.mask) rgba[3] = rgba[3] >= 128 ? 255 : 0;
                *out++ = TexturePixel(rgba, argb);
            }
        }
        const SDL_Rect rect{0, top, width, rows};
        SDL_UpdateTexture(texture, &rect, band.data(), width * 4);
    }
    return texture;
}

}  // namespace platform
