#pragma once

#include "platform/purchasing/PurchasingModule.h"

namespace rr::content {

// The headless purchase module's authored product catalogue ("store/catalogue.json").
class StoreContent {
public:
    // Declares the file to the authored-files check. Idempotent.
    static void Register();
    // Fills the module from the file; a fault is logged and leaves the module as it was.
    static bool LoadCatalogue(platform::PurchasingModule& module);

    static constexpr const char* kCatalogueFile = "store/catalogue.json";
};

} // namespace rr::content
