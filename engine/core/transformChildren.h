// A transform's children, in sibling order. Up to two are held in place, more in an array of
// their own: most transforms (the bones of a skeleton above all) have one or two children, so a
// walk down a hierarchy reads each transform's children with its own first line instead of a
// separate allocation, one miss fewer per level of a cold hierarchy.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace engine {

class Transform;

class TransformChildren {
  public:
    TransformChildren() : inPlace_{nullptr, nullptr} {}
    TransformChildren(const TransformChildren& other) : TransformChildren() { *this = other; }
    TransformChildren& operator=(const TransformChildren& other) {
        if (this == &other) return *this;
        clear();
        reserve(other.size_);
        std::copy_n(other.data(), other.size_, data());
        size_ = other.size_;
        return *this;
    }
    ~TransformChildren() { release(); }

    std::span<Transform* const> view() const { return {data(), size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Transform* operator[](std::size_t i) const { return data()[i]; }
    Transform* back() const { return data()[size_ - 1]; }
    Transform* const* begin() const { return data(); }
    Transform* const* end() const { return data() + size_; }

    void push_back(Transform* child) { insert(size_, child); }
    // Inserts at `index` (at most size()), the later children moving up one.
    void insert(std::size_t index, Transform* child) {
        reserve(size_ + 1);
        Transform** d = data();
        std::memmove(d + index + 1, d + index, (size_ - index) * sizeof(Transform*));
        d[index] = child;
        ++size_;
    }
    // Removes `child` (a transform is listed once by its parent), keeping the others' order.
    // The search runs from the end, so removing the last child takes constant time: a teardown
    // that removes children last first, as destruction does, is linear in their number.
    void remove(const Transform* child) {
        Transform** d = data();
        for (std::size_t i = size_; i-- > 0;)
            if (d[i] == child) {
                std::memmove(d + i, d + i + 1, (size_ - i - 1) * sizeof(Transform*));
                --size_;
                return;
            }
    }
    void clear() {
        release();
        size_ = 0;
        capacity_ = kInPlace;
        inPlace_[0] = inPlace_[1] = nullptr;
    }
    // Every child equal to `from` becomes `to`.
    void replace(const Transform* from, Transform* to) {
        Transform** d = data();
        std::replace(d, d + size_, const_cast<Transform*>(from), to);
    }

  private:
    static constexpr std::uint32_t kInPlace = 2;

    Transform* const* data() const { return capacity_ > kInPlace ? heap_ : inPlace_; }
    Transform** data() { return capacity_ > kInPlace ? heap_ : inPlace_; }
    void reserve(std::size_t wanted) {
        if (wanted <= capacity_) return;
        const std::size_t capacity = std::max<std::size_t>(wanted, std::size_t{capacity_} * 2);
        auto** grown = new Transform*[capacity];
        std::copy_n(data(), size_, grown);
        release();
        heap_ = grown;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }
    void release() {
        if (capacity_ > kInPlace) delete[] heap_;
    }

    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInPlace;
    union {
        Transform* inPlace_[kInPlace];
        Transform** heap_;
    };
};

}  // namespace engine
