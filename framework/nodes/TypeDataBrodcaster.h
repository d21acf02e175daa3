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
    // Disconnects every connection of the writer. During a walk the connections are only blanked, so
    // the walk reaches every writer after them; they are swept out when it ends.
    void Disconnect(const IContextWriter& writer);
    // Connections to writers that still exist.
    std::size_t WriterCount() const;
    // True while a publish or clean-up walks the writers.
    bool IsWalking() const { return walking_; }

    void PublishValue(const ContextType& type, const void* value) override;
    void CleanUp() override;
    // Disconnects every writer.
    void Release() override;

private:
    class WalkGuard;

    std::vector<std::weak_ptr<IContextWriter>> _registeredItems;
    // A disconnection during the walk under way blanked connections.
    bool sweep_ = false;
    bool walking_ = false;
};

} // namespace rr::framework
