/*
 * Lists the advertisement settings for a field visitor under their authored names. Plain fields
 * are passed directly, reactive ones through DeclareCell.
 */
#include "game/ads/AdsConfiguration.h"

namespace rr::game {

namespace {

// A reactive field is authored and copied as its current value.
template <class T>
void DeclareCell(platform::FieldVisitor& f, std::string_view name, platform::rx::ReactiveProperty<T>& cell) {
    // The visitor gets a local it may overwrite. Writing it back through SetValue, not into the
    // cell's storage, keeps the change visible to the reactive property.
    T value = cell.Value();
    f(name, value);
    cell.SetValue(value);
}

} // namespace

void AdsConfiguration::DeclareFields(platform::FieldVisitor& f) {
    f("androidKey", androidKey);
    f("iosKey", iosKey);
    f("bannerSize", bannerSize);
    f("bannerPosition", bannerPosition);
    f("reloadInterstitialDelay", reloadInterstitialDelay);
    DeclareCell(f, "interstitialDelay", interstitialDelay);
    DeclareCell(f, "isInterstitialEnabled", isInterstitialEnabled);
    DeclareCell(f, "isRewardedEnabled", isRewardedEnabled);
    DeclareCell(f, "isBannerEnabled", isBannerEnabled);
}

} // namespace rr::game
