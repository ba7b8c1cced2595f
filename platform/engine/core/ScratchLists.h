#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace engine {

// Reusable lists for walks that copy what they visit first (a callback may change the list they
// walk), one list per nesting depth (a callback may start another walk), each keeping its
// capacity so that a warm walk allocates nothing. A deque, so taking a deeper list never moves
// the ones already lent out. Main thread only.
template <class T> class ScratchLists {
public:
    // An empty list, lent until the lease ends (which empties it again).
    class Lease {
    public:
        Lease(ScratchLists& owner, std::vector<T>& list) : owner(owner), list(list) {}
        ~Lease() {
            list.clear();
            --owner.depth;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<T>& operator*() { return list; }

    private:
        ScratchLists& owner;
        std::vector<T>& list;
    };

    Lease Take() {
        if (depth == lists.size()) {
            lists.emplace_back();
        }
        return Lease(*this, lists[depth++]);
    }

    // The lists of one element type, shared by every walk over it. Made at start-up (and at the
    // latest on first use), with room for a first walk: a type's first walk in play allocates
    // nothing.
    static ScratchLists& Shared() {
        static auto* shared = new ScratchLists(); // never destroyed: walks run until process exit
        (void)&madeAtStartUp;
        return *shared;
    }

private:
    static constexpr size_t ReservedRoom = 64; // elements of the outermost walk's list

    ScratchLists() { lists.emplace_back().reserve(ReservedRoom); }

    static inline ScratchLists* const madeAtStartUp = &Shared();

    std::deque<std::vector<T>> lists;
    size_t depth = 0;
};

} // namespace engine
