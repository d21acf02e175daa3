#pragma once

#include "platform/ui/Graphic.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rr::platform {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// A text label. With `richText` the text may hold markup tags ("<b>", "<color=#f00>", ...);
// `parsedText()` is what would be shown, tags removed. `Text` is the plain label (rich text off by
// default); `RichTextLabel` the rich one.
class Text : public Graphic {
    RR_COMPONENT(Text)

public:
    bool richText = false;
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Left;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    // The text without its markup tags when `richText` is on, else the text.
    std::string parsedText() const;

    // Records: writes that changed the text.
    std::int64_t textChangeCount() const { return textChanges_; }

    void DeclareFields(FieldVisitor& f) override;

private:
    std::string text_;
    std::int64_t textChanges_ = 0;
};

class RichTextLabel final : public Text {
    RR_COMPONENT(RichTextLabel)

public:
    RichTextLabel() { richText = true; }
};

} // namespace rr::platform
