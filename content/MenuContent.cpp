#include "content/MenuContent.h"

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
#include "ui/menu/ActivateMenuScreenButton.h"
#include "ui/menu/MainMenuCameraMover.h"
#include "ui/resources/ResourceButtonUiView.h"
#include "ui/resources/ResourcePlaceholders.h"
#include "ui/resources/ResourceUiView.h"
#include "ui/resources/ResourcesUiView.h"
#include "ui/toppanel/TopPanelUiView.h"
#include "ui/widgets/StateButtonUiView.h"

namespace rr::content {

void MenuContent::Register() {}

} // namespace rr::content
