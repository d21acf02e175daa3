/*
 * Reads two content files into the resources: the mixer becomes one asset under a fixed path, and
 * the episode cards file is split into one template per entry. The long include list is part of
 * the work, since a component type that only authored data names is registered by including its
 * header.
 */
#include "content/MenuContent.h"

#include "content/GameContent.h"
#include "content/GarageContent.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

// Included so the types register: only authored scenes name them.
#include "ui/effects/BackgroundMovementEffect.h"
#include "ui/effects/Blink.h"
#include "ui/effects/ButtonScaleAnimator.h"
#include "ui/effects/SetCarInChapter.h"
#include "ui/effects/ShopScreenUiView.h"
#include "ui/effects/WidthHeightCopyFromChilds.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/bottompanel/MenuBottomPanelUiView.h"
#include "ui/garage/UpgradeButtonScreenUiView.h"
#include "ui/garage/VehicleUpgradeScreenUiView.h"
#include "ui/idle/OfflineUpgradeScreenUiView.h"
#include "ui/levels/LevelEpisodeView.h"
#include "ui/levels/LevelItemUiView.h"
#include "ui/levels/LevelSelectorView.h"
#include "ui/levels/LevelsScreenUiView.h"
#include "ui/menu/ActivateMenuScreenButton.h"
#include "ui/menu/GameMenuManager.h"
#include "ui/menu/MainMenuCameraMover.h"
#include "ui/menu/MainMenuStateController.h"
#include "ui/menu/MainMenuTapToPlayManager.h"
#include "ui/questlog/QuestLogScreenController.h"
#include "ui/questlog/QuestLogView.h"
#include "ui/resources/ResourceButtonUiView.h"
#include "ui/resources/ResourcePlaceholders.h"
#include "ui/resources/ResourceUiView.h"
#include "ui/resources/ResourcesUiView.h"
#include "ui/selectors/CarouselSelectorView.h"
#include "ui/settings/AudioSlider.h"
#include "ui/settings/SaveUserData.h"
#include "ui/settings/SettingsScreenUiView.h"
#include "ui/toppanel/TopPanelUiView.h"
#include "ui/widgets/StateButtonUiView.h"

namespace rr::content {

void MenuContent::Register() {
    static const bool registered = [] {
        const std::string mixer = GameContent::ReadText(kMixerFile);
        // A missing mixer is logged, and the cards below are still registered.
        if (mixer.empty()) platform::Log::Error(std::string("Content: cannot read ") + kMixerFile);
        platform::Resources::RegisterAssetJson(kMixerPath, mixer);
        // Shares the garage's reader for files that map paths to templates. It reports what does
        // not read, naming the file passed as source, so the text is not checked for emptiness
        // here.
        GarageContent::ForEachTemplate(GameContent::ReadText(kEpisodeCardsFile), kEpisodeCardsFile,
                                       [](const std::string& path, const std::string& json) {
                                           // The path is the key written in the cards file, so
                                           // renaming a key there changes the path under which the
                                           // card has to be loaded.
                                           platform::Resources::RegisterTemplateJson(path, json);
                                       });
        return true;
    }();
    (void)registered;
}

} // namespace rr::content
