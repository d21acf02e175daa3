/*
 * Renders label texts through SDL_ttf into OpenGL textures and hands them out again while text,
 * size and rich flag stay the same. Get finds or creates a slot and stamps it with the current
 * frame; EndFrame advances that frame and drops slots left unstamped too long. Init comes first,
 * and a context must be current wherever textures are made or deleted.
 */
#include "platform/view/TextCache.h"

#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "platform/view/Gl.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <functional>

namespace rr::platform::view {
namespace {

// Labels unseen for this many frames lose their texture.
constexpr std::int64_t kKeepFrames = 120;

std::uint64_t Key(std::string_view text, int size, bool rich) {
    // The shift leaves the lowest bit for the rich flag: size 36 mixes in 72, or 73 in all when
    // rich. Different labels may still share a key, so Get compares the fields themselves.
    return std::hash<std::string_view>{}(text) ^ (static_cast<std::uint64_t>(size) << 1) ^ (rich ? 1u : 0u);
}

} // namespace

void TextCache::FontDeleter::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

TextCache::~TextCache() {
    for (auto& [key, slot] : slots_)
        if (slot.entry.texture != 0) glDeleteTextures(1, &slot.entry.texture);
    // Fonts must close before the library that owns them shuts down.
    fonts_.clear();
    if (ttfInitialised_) TTF_Quit();
}

bool TextCache::Init(const char* fontPath, std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("the font library does not start: ") + TTF_GetError();
        return false;
    }
    ttfInitialised_ = true;
    fontPath_ = fontPath;
    // Opening one size now reports a bad path at start-up rather than at the first label.
    if (!Font(36)) {
        error = "the font " + fontPath_ + " does not open: " + TTF_GetError();
        return false;
    }
    return true;
}

TTF_Font* TextCache::Font(int size) {
    auto it = fonts_.find(size);
    // A font that fails to open is stored as null, so that size is not tried again.
    if (it == fonts_.end())
        it = fonts_.emplace(size, std::unique_ptr<TTF_Font, FontDeleter>(TTF_OpenFont(fontPath_.c_str(), size))).first;
    return it->second.get();
}

TextCache::Entry TextCache::Render(const std::string& text, int size) {
    TTF_Font* font = Font(size);
    if (!font || text.empty()) return {};
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) {
        Log::Warning(std::string("View: a label cannot be drawn: ") + TTF_GetError());
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return {};
    Entry e;
    e.width = rgba->w;
    e.height = rgba->h;
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // SDL may pad its rows; the pitch is in bytes and OpenGL wants pixels, four bytes each. It is
    // reset to 0 after the upload because the setting would affect later ones.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return e;
}

TextCache::Entry TextCache::Get(const Text& label) {
    const std::string& text = label.text();
    if (text.empty()) return {};
    const int size = std::clamp(static_cast<int>(std::lround(label.fontSize)), 4, 256);
    const std::uint64_t key = Key(text, size, label.richText);
    auto [first, last] = slots_.equal_range(key);
    for (auto it = first; it != last; ++it) {
        Slot& slot = it->second;
        if (slot.size == size && slot.rich == label.richText && slot.text == text) {
            slot.lastUsed = frame_;
            return slot.entry;
        }
    }
    Slot slot;
    slot.text = text;
    slot.size = size;
    slot.rich = label.richText;
    slot.lastUsed = frame_;
    // An empty result is kept too, so a label that cannot be drawn does not fail and warn anew
    // every frame.
    slot.entry = Render(label.richText ? label.parsedText() : text, size);
    return slots_.emplace(key, std::move(slot))->second.entry;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = slots_.begin(); it != slots_.end();) {
        // A label last used in frame 10 goes when the counter reaches 131, after 120 frames
        // unseen.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.entry.texture != 0) glDeleteTextures(1, &it->second.entry.texture);
            it = slots_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace rr::platform::view
