#pragma once

#include "platform/fsm/FsmAction.h"

#include <string>
#include <vector>

namespace rr::game {

// One shortcode and the symbol that takes its place.
struct EmojiValue {
    std::string symbol;
    std::string key;
};

// OutputString = InputString with every entry's key replaced by its symbol, entry by entry in list
// order (exact, case-sensitive). Authored as "EmojiValues": [{"key": ":fire:", "symbol": "..."}].
class ApplyEmojiToString final : public platform::fsm::FsmAction {
public:
    ApplyEmojiToString();
    void DeclareParams(platform::fsm::FsmParamReader& p) override;
    void OnEnter() override;

    static std::string Apply(std::string text, const std::vector<EmojiValue>& emojis);

    platform::fsm::StringParam InputString;
    std::vector<EmojiValue> EmojiValues;
    platform::fsm::StringParam OutputString;
};

} // namespace rr::game
