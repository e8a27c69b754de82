// A list of item records held by shared ownership, read like a list of records. The catalog keeps
// its categories' lists and its flat list in this form so that both hold the very same record
// objects: a change made through a flat-list lookup is seen through the categories and the other
// way round. Each record lives in its own cell, so a list that grows or is rebuilt never moves a
// record, and a record stays valid while any list still holds it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "src/items/inventory/inventoryInfo.h"

class sharedInventoryInfoList {
    using Cells = std::vector<std::shared_ptr<inventoryInfo>>;

    template <typename Record, typename CellIterator>
    class recordIterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = inventoryInfo;
        using difference_type = std::ptrdiff_t;
        using pointer = Record*;
        using reference = Record&;

        recordIterator() = default;
        explicit recordIterator(CellIterator cell) : cell_(cell) {}
        reference operator*() const { return **cell_; }
        pointer operator->() const { return cell_->get(); }
        recordIterator& operator++() {
            ++cell_;
            return *this;
        }
        recordIterator operator++(int) {
            recordIterator before = *this;
            ++cell_;
            return before;
        }
        bool operator==(const recordIterator& other) const { return cell_ == other.cell_; }

      private:
        CellIterator cell_{};
    };

  public:
    using iterator = recordIterator<inventoryInfo, Cells::iterator>;
    using const_iterator = recordIterator<const inventoryInfo, Cells::const_iterator>;

    sharedInventoryInfoList() = default;
    // New records, copies of the given ones.
    sharedInventoryInfoList(std::initializer_list<inventoryInfo> records);
    sharedInventoryInfoList& operator=(std::initializer_list<inventoryInfo> records);

    std::size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }
    inventoryInfo& operator[](std::size_t index) { return *cells_[index]; }
    const inventoryInfo& operator[](std::size_t index) const { return *cells_[index]; }
    inventoryInfo& front() { return *cells_.front(); }
    inventoryInfo& back() { return *cells_.back(); }

    // Appends a new record, a copy of `record`.
    void push_back(const inventoryInfo& record);
    // Appends this very record, shared with whoever else holds it; a null record is ignored.
    void pushShared(std::shared_ptr<inventoryInfo> record);
    // The shared cell of entry `index`, for another list to hold the same record.
    const std::shared_ptr<inventoryInfo>& shared(std::size_t index) const { return cells_[index]; }
    // Removes entry `index` (nothing when out of range); other lists keep the record.
    void erase(std::size_t index);
    void clear() { cells_.clear(); }

    iterator begin() { return iterator(cells_.begin()); }
    iterator end() { return iterator(cells_.end()); }
    const_iterator begin() const { return const_iterator(cells_.begin()); }
    const_iterator end() const { return const_iterator(cells_.end()); }

  private:
    Cells cells_;
};
