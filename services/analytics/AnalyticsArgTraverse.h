#pragma once

#include "services/analytics/AnalyticsArg.h"

#include <memory>
#include <vector>

namespace rr::services {

// Depth-first (pre-order) walk of a parameter forest. Each node goes through `mapper` and the
// result straight to `consumer`, so nothing is collected up front.
class AnalyticsArgTraverse final {
public:
    template <class Mapper, class Consumer>
    static void Linear(const AnalyticsArg& node, Mapper&& mapper, Consumer&& consumer) {
        consumer(mapper(node));
        Linear(node.Nodes(), mapper, consumer);
    }

    template <class Mapper, class Consumer>
    static void Linear(const std::vector<AnalyticsArg>& nodes, Mapper&& mapper, Consumer&& consumer) {
        for (const auto& node : nodes)
            Linear(node, mapper, consumer);
    }

    // An absent child list yields nothing.
    template <class Mapper, class Consumer>
    static void Linear(const std::shared_ptr<std::vector<AnalyticsArg>>& nodes, Mapper&& mapper,
                       Consumer&& consumer) {
        if (nodes) Linear(*nodes, mapper, consumer);
    }
};

} // namespace rr::services
