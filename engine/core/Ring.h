#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

// The newest `capacity` values, oldest first. A value added to a full ring takes the oldest one's place, and its
// slot is reused as it stands (assigning into it keeps a string's or a list's room), so once the ring has been full
// once, adding allocates nothing. The room for all of them is taken on the first add.
template <typename T>
class Ring final {
public:
    explicit Ring(size_t room)
        : capacity(room > 0 ? room : 1)
    {
    }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    size_t Capacity() const { return capacity; }

    const T& operator[](size_t index) const
    {
        ENGINE_ASSERT(index < count);
        return slots[(first + index) % slots.size()];
    }
    const T& front() const { return (*this)[0]; }
    const T& back() const { return (*this)[count - 1]; }

    // The slot of a new newest value: a fresh one while the ring fills, then the oldest one's, as it was.
    T& Add()
    {
        if (slots.capacity() < capacity)
            slots.reserve(capacity);
        // Until the ring is full the oldest value sits in slot 0, and slots past the newest are free (kept by clear).
        if (count < slots.size())
            return slots[count++];
        if (slots.size() < capacity) {
            ++count;
            return slots.emplace_back();
        }
        T& slot = slots[first];
        first = (first + 1) % capacity;
        return slot;
    }

    // Forgets every value; the slots stay for the next ones.
    void clear()
    {
        first = 0;
        count = 0;
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        const_iterator() = default;
        const_iterator(const Ring* of, size_t at)
            : ring(of)
            , index(at)
        {
        }
        reference operator*() const { return (*ring)[index]; }
        pointer operator->() const { return &(*ring)[index]; }
        const_iterator& operator++()
        {
            ++index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++index;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index == other.index; }

    private:
        const Ring* ring = nullptr;
        size_t index = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, count); }

private:
    size_t capacity;
    std::vector<T> slots;
    size_t first = 0; // The oldest value's slot.
    size_t count = 0;
};

} // namespace engine
