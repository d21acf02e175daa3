/*
 * Replaces shortcodes in a text with emoji symbols. The constructor supplies a default table,
 * DeclareParams may swap it for an authored one, and OnEnter runs the input through Apply and
 * stores the result.
 */
#include "game/actions/TextActions.h"

#include "platform/fsm/FsmParamReader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace rr::game {

ApplyEmojiToString::ApplyEmojiToString()
    : EmojiValues{{"\U0001F198", ":sos:"}, {"\U0001F4B0", ":moneybag:"}, {"\U0001F525", ":fire:"}} {}

void ApplyEmojiToString::DeclareParams(platform::fsm::FsmParamReader& p) {
    p.Param("InputString", InputString);
    p.Param("OutputString", OutputString);
    const auto& list = p.Raw("EmojiValues");
    if (list.is_null()) return;
    if (!list.is_array()) {
        p.Error("EmojiValues", "a list of {\"key\": ..., \"symbol\": ...} is expected");
        return;
    }
    // Collected aside and moved in at the end, so an authored list replaces the defaults instead
    // of extending them. An empty list therefore leaves no entries.
    std::vector<EmojiValue> authored;
    for (const auto& entry : list) {
        // The order matters: key lookups need an object, and indexing a const object needs an
        // existing key. A missing symbol reads as null and fails the text test.
        if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string() ||
            !entry.value("symbol", nlohmann::ordered_json()).is_string()) {
            p.Error("EmojiValues",
                    fmt::format("entry {} needs a \"key\" and a \"symbol\" text", entry.dump()));
            continue;
        }
        authored.push_back({entry["symbol"].get<std::string>(), entry["key"].get<std::string>()});
    }
    EmojiValues = std::move(authored);
}

std::string ApplyEmojiToString::Apply(std::string text, const std::vector<EmojiValue>& emojis) {
    for (const auto& emoji : emojis) {
        // An empty key matches nowhere (and would otherwise match everywhere, forever).
        if (emoji.key.empty()) continue;
        // The search resumes behind the inserted symbol, so a symbol containing its own key ends:
        // with key "a" and symbol "aa", "a" becomes "aa" and the search goes on at 2.
        for (auto at = text.find(emoji.key); at != std::string::npos;
             at = text.find(emoji.key, at + emoji.symbol.size())) {
            text.replace(at, emoji.key.size(), emoji.symbol);
        }
    }
    return text;
}

void ApplyEmojiToString::OnEnter() {
    Finish();
    OutputString.SetValue(Apply(InputString.Value(), EmojiValues));
}

} // namespace rr::game
