#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace rr::platform {
class Text;
}

namespace rr::platform::view {

// Labels rendered once into textures (white, tinted when drawn) and kept while they are shown, so a
// label whose text does not change costs a lookup per frame and allocates nothing.
class TextCache {
public:
    struct Entry {
        std::uint32_t texture = 0;
        int width = 0;
        int height = 0;
    };

    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool Init(const char* fontPath, std::string& error);
    // The label's picture at its font size; empty (width 0) for an empty or unrenderable text.
    Entry Get(const Text& label);
    // Drops the textures of labels not shown for a while.
    void EndFrame();

private:
    struct Slot {
        std::string text;
        int size = 0;
        bool rich = false;
        Entry entry;
        std::int64_t lastUsed = 0;
    };
    struct FontDeleter {
        void operator()(TTF_Font* font) const;
    };

    TTF_Font* Font(int size);
    Entry Render(const std::string& text, int size);

    std::string fontPath_;
    bool ttfInitialised_ = false;
    std::map<int, std::unique_ptr<TTF_Font, FontDeleter>> fonts_;
    std::unordered_multimap<std::uint64_t, Slot> slots_;
    std::int64_t frame_ = 0;
};

} // namespace rr::platform::view
