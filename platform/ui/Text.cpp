/*
 * Stores a label's string, counts the writes that change it and derives the visible text by
 * dropping what stands in angle brackets.
 */
#include "platform/ui/Text.h"

namespace rr::platform {

void Text::SetText(std::string_view text) {
    if (text_ == text) return;
    text_.assign(text);
    ++textChanges_;
}

std::string Text::parsedText() const {
    if (!richText) return text_;
    std::string out;
    out.reserve(text_.size());
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == '<') {
            // A tag runs to the next '>'; a lone '<' is shown as it is.
            std::size_t close = text_.find('>', i + 1);
            if (close != std::string::npos) {
                // The loop resumes after the '>', so "a<b>c" gives "ac". Whatever the brackets
                // hold is dropped, whether or not it is a known tag.
                i = close;
                continue;
            }
        }
        out.push_back(text_[i]);
    }
    return out;
}

void Text::DeclareFields(FieldVisitor& f) {
    Graphic::DeclareFields(f);
    f("text", text_);
    f("richText", richText);
    f("fontSize", fontSize);
    f("alignment", alignment);
}

} // namespace rr::platform
