#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rr::framework {

class GameRoutineTask;

// The running routines of a phase by id. Ids only grow and a routine is entered as its id is given,
// so entries are appended in order and found by binary search; removed entries are blanked and swept
// out now and then. Keeps its storage, so steady starting and ending of routines does not allocate.
class ActiveRoutines {
public:
    ActiveRoutines() { entries_.reserve(200); }

    void Add(std::int32_t id, GameRoutineTask* task) { entries_.push_back({id, task}); }

    GameRoutineTask* Find(std::int32_t id) const {
        auto it = Locate(id);
        return it == entries_.end() ? nullptr : it->task;
    }

    bool Remove(std::int32_t id) {
        auto it = Locate(id);
        if (it == entries_.end()) return false;
        entries_[static_cast<std::size_t>(it - entries_.begin())].task = nullptr;
        ++blanks_;
        if (blanks_ > 32 && blanks_ * 2 > entries_.size()) Sweep();
        return true;
    }

    std::size_t Count() const { return entries_.size() - blanks_; }

    // The tasks entered, in id order.
    std::vector<GameRoutineTask*> Tasks() const {
        std::vector<GameRoutineTask*> tasks;
        tasks.reserve(Count());
        for (const Entry& entry : entries_) {
            if (entry.task) tasks.push_back(entry.task);
        }
        return tasks;
    }

    void Clear() {
        entries_.clear();
        blanks_ = 0;
    }

private:
    struct Entry {
        std::int32_t id;
        GameRoutineTask* task; // none once removed
    };

    std::vector<Entry>::const_iterator Locate(std::int32_t id) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& entry, std::int32_t key) { return entry.id < key; });
        if (it == entries_.end() || it->id != id || !it->task) return entries_.end();
        return it;
    }

    void Sweep() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.task == nullptr; });
        blanks_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t blanks_ = 0;
};

} // namespace rr::framework
