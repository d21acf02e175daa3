/*
 * Reads the authored product catalogue into a purchasing module and declares the same file to the
 * content check.
 */
#include "content/StoreContent.h"

#include "content/AuthoredContentCheck.h"
#include "content/GameContent.h"
#include "platform/core/AuthoringReport.h"
#include "platform/core/Log.h"

#include <string>

namespace rr::content {

void StoreContent::Register() {
    static const bool registered = [] {
        // The check runs the module's own loader on a throwaway instance, so it accepts exactly
        // what LoadCatalogue below would accept and never touches the live module.
        AuthoredContentCheck::Declare(kCatalogueFile, AuthoredContentCheck::Kind::Data,
                                      [](std::string_view text, std::string_view source) {
                                          platform::PurchasingModule scratch;
                                          if (!scratch.LoadCatalogue(text))
                                              platform::AuthoringReport::Problem(
                                                  std::string(source) + ": not a product catalogue");
                                      });
        return true;
    }();
    (void)registered;
}

bool StoreContent::LoadCatalogue(platform::PurchasingModule& module) {
    const auto text = GameContent::ReadText(kCatalogueFile);
    // An unreadable or empty file stops here, before the module is touched; otherwise the result
    // is the module's own verdict on the text.
    if (text.empty()) {
        platform::Log::Error(std::string("Purchasing: cannot read ") + kCatalogueFile);
        return false;
    }
    return module.LoadCatalogue(text);
}

} // namespace rr::content
