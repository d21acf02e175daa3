#pragma once

namespace rr::framework {

// Markers borne by value containers. Typed data contexts keep their slots under IValueContainerStatus;
// both carry no operation.
class IValueContainerStatus {
public:
    virtual ~IValueContainerStatus() = default;
};

class IContainerValueStatus {
public:
    virtual ~IContainerValueStatus() = default;
};

} // namespace rr::framework
