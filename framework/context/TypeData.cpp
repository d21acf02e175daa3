#include "framework/context/TypeData.h"

namespace rr::framework {

void TypeData::Release() {
    // Subscribers completed here may publish or release again: the walk covers the slots there were
    // when it began, and stops early if a nested release emptied the table.
    const std::size_t count = _contextValues.size();
    for (std::size_t i = 0; i < count && i < _contextValues.size(); ++i) {
        auto slot = _contextValues[i];
        slot.type->Release(*slot.value);
    }
    _contextValues.clear();
}

void TypeData::PublishValue(const ContextType& type, const void* value) {
    // Copied: a subscriber may release the context while it is notified.
    auto slot = _contextValues[GetData(type)].value;
    type.Publish(*slot, value);
}

std::shared_ptr<IValueContainerStatus> TypeData::ReceiveSlot(const ContextType& type) {
    return _contextValues[GetData(type)].value;
}

const void* TypeData::GetValue(const ContextType& type) {
    return type.Value(*_contextValues[GetData(type)].value);
}

std::size_t TypeData::GetData(const ContextType& type) {
    for (std::size_t i = 0; i < _contextValues.size(); ++i) {
        if (_contextValues[i].type == &type) return i;
    }
    _contextValues.push_back({&type, type.Create()});
    return _contextValues.size() - 1;
}

} // namespace rr::framework
