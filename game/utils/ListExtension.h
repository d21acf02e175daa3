/*
 * Offers shuffling, picking and removing at random for vectors, all drawing from one generator, so
 * a given seed and order of calls repeats the same results.
 */
#pragma once

#include "platform/math/Random.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace rr::game {

// Random picks and shuffles from the list helpers' own generator, reseeded by Engine::Reset.
class ListExtension {
public:
    static platform::Random& Random();
    static void Seed(std::uint64_t seed) { Random().Seed(seed); }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t n = list.size();
        // Fills the list from the back. With four items, the first draw is from 0 to 3 and swaps
        // with slot 3, the next from 0 to 2 with slot 2. An item may be swapped with itself, which
        // lets it stay in place.
        while (n > 1) {
            const auto k = static_cast<std::size_t>(Random().Range(0, static_cast<int>(n)));
            --n;
            std::swap(list[k], list[n]);
        }
    }

    template <class T>
    static T GetRandomItem(const std::vector<T>* list) {
        // A null or empty list gives the default value and draws nothing from the generator.
        if (!list || list->empty()) return T{};
        return (*list)[Index(list->size())];
    }
    template <class T>
    static T GetRandomItem(const std::vector<T>& list) {
        return GetRandomItem(&list);
    }

    template <class T>
    static T RemoveRandomItem(std::vector<T>* list) {
        if (!list || list->empty()) return T{};
        T item = (*list)[Index(list->size())];
        // Erases the first item equal to the drawn one. If index 2 is drawn from 5, 7, 5, then 7,
        // 5 remains.
        list->erase(std::find(list->begin(), list->end(), item));
        return item;
    }
    template <class T>
    static T RemoveRandomItem(std::vector<T>& list) {
        return RemoveRandomItem(&list);
    }

private:
    static std::size_t Index(std::size_t count) {
        return static_cast<std::size_t>(Random().Range(0, static_cast<int>(count)));
    }
};

} // namespace rr::game
