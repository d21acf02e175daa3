/*
 * Lets the base class activate the card first, then publishes the card, its index and its episode,
 * which is null until `Initialize` supplies one.
 */
#include "ui/levels/LevelEpisodeView.h"

#include "platform/rx/MessageBroker.h"
#include "ui/levels/EpisodeChangedMessage.h"

namespace rr::ui {

void LevelEpisodeView::BecameActive(int index, bool immediately) {
    ScaledSelectorItemView::BecameActive(index, immediately);
    platform::rx::MessageBroker::Default().Publish(
        EpisodeChangedMessage{platform::Ref<LevelEpisodeView>(this), index, LevelChapterData});
}

} // namespace rr::ui
