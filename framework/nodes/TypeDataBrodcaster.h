#pragma once

#include "framework/context/IContextWriter.h"
#include "framework/pools/IPoolable.h"

#include <memory>
#include <vector>

namespace rr::framework {

// Forwards every publish and clean-up to the writers connected to it, in connection order. Writers
// are held weakly: whoever owns a writer decides how long it lives, and a gone writer is skipped.
// A publish or clean-up that comes back to a broadcaster while it is still walking (a cycle of
// writers) is cut with an error.
class TypeDataBrodcaster final : public IPoolable, public IContextWriter {
public:
    // Connects a writer; connecting one twice makes it receive twice. An empty one is ignored.
    void Connect(const std::shared_ptr<IContextWriter>& writer);
    // Disconnects every connection of the writer.
    void Disconnect(const IContextWriter& writer);
    std::size_t WriterCount() const { return _registeredItems.size(); }
    // True while a publish or clean-up walks the writers.
    bool IsWalking() const { return walking_; }

    void PublishValue(const ContextType& type, const void* value) override;
    void CleanUp() override;
    // Disconnects every writer.
    void Release() override;

private:
    std::vector<std::weak_ptr<IContextWriter>> _registeredItems;
    bool walking_ = false;
};

} // namespace rr::framework
