/*
 * Writes one resource model into the icon and text widgets. A change of amount, limit or resource
 * asks for a redraw through UpdateView, and OnUpdateView then reads all values afresh from the
 * model, so it does not matter which of them changed.
 */
#include "ui/resources/ResourceUiView.h"

#include "framework/lifetime/RxLifetimeExtension.h"
#include "framework/views/UiValueExtensions.h"
#include "ui/widgets/UiTextFormat.h"

namespace rr::ui {

using framework::StringComparison;
using framework::UiValueExtensions;

// A null model gets no subscriptions but still reaches the base class. The subscriptions are tied
// to LifeTime().
void ResourceUiView::OnInitialize(const std::shared_ptr<IResourceUiModel>& model) {
    if (model) {
        const auto redraw = [this](const auto&) { UpdateView(); };
        framework::RxLifetimeExtension::AddTo(model->Amount().Subscribe(redraw), LifeTime());
        framework::RxLifetimeExtension::AddTo(model->Limit().Subscribe(redraw), LifeTime());
        framework::RxLifetimeExtension::AddTo(model->Resource().Subscribe(redraw), LifeTime());
    }
    UiView::OnInitialize(model);
}

framework::Routine ResourceUiView::OnUpdateView() {
    const auto& model = *ModelValue();
    // Without a map, or without an entry for this resource, the icon is given null.
    const ResourceIcon* entry = iconsMap ? iconsMap->GetIcon(model.Resource().Value()) : nullptr;
    UiValueExtensions::SetValue(icon, entry ? entry->Icon : nullptr);
    UiValueExtensions::SetValue(title, model.Title().Value(), StringComparison::OrdinalIgnoreCase);
    const std::int32_t shownLimit = model.Limit().Value();
    // With the default template, amount 3 and limit 10 give "3/10" in the amount label, and the
    // limit label is not written. With limit 0 both labels are written separately.
    if (useTemplate && !template_.empty() && shownLimit > 0) {
        UiValueExtensions::SetValue(amount, UiTextFormat::Format(template_, model.Amount().Value(), shownLimit),
                                    StringComparison::OrdinalIgnoreCase);
    } else {
        UiValueExtensions::SetValue(amount, model.Amount().Value());
        UiValueExtensions::SetValue(limit, shownLimit);
    }
    co_return;
}

void ResourceUiView::DeclareFields(platform::FieldVisitor& f) {
    UiView::DeclareFields(f);
    f("iconsMap", iconsMap);
    f("icon", icon);
    f("amount", amount);
    f("limit", limit);
    f("title", title);
    f("template", template_);
    f("useTemplate", useTemplate);
}

} // namespace rr::ui
