#pragma once

namespace rr::framework {

// A screen or widget view: redraws on request.
template <class TModel>
class IUiView {
public:
    virtual ~IUiView() = default;
    virtual void UpdateView() = 0;
};

} // namespace rr::framework
