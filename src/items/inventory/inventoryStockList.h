// A stock of item records whose records can be shared: a bank's or a vendor's stock and the
// shop screen's list hold the same record objects, so a purchase that lowers a shown record's
// amount lowers the stock's. It reads like a list of records (iteration and indexing give the
// records themselves); `shared` and `pushShared` hand records between lists.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "src/items/inventory/inventoryInfo.h"

class inventoryStockList {
  public:
    using Shared = std::shared_ptr<inventoryInfo>;

    class iterator {
      public:
        using Inner = std::vector<Shared>::const_iterator;
        using difference_type = std::ptrdiff_t;
        using value_type = inventoryInfo;
        explicit iterator(Inner at) : at_(at) {}
        inventoryInfo& operator*() const { return **at_; }
        inventoryInfo* operator->() const { return at_->get(); }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const iterator& other) const { return at_ == other.at_; }

      private:
        Inner at_;
    };

    inventoryStockList() = default;
    inventoryStockList(std::initializer_list<inventoryInfo> records) {
        for (const inventoryInfo& record : records) push_back(record);
    }
    inventoryStockList& operator=(std::initializer_list<inventoryInfo> records) {
        clear();
        for (const inventoryInfo& record : records) push_back(record);
        return *this;
    }

    // A new record holding a copy of `record`.
    void push_back(const inventoryInfo& record) {
        records_.push_back(std::make_shared<inventoryInfo>(record));
    }
    // Appends the record object itself (shared with the list it came from).
    void pushShared(Shared record) {
        if (record) records_.push_back(std::move(record));
    }
    const Shared& shared(size_t index) const { return records_[index]; }
    void erase(size_t index) { records_.erase(records_.begin() + static_cast<long>(index)); }
    // Removes the record object (when present) from this list only.
    void remove(const inventoryInfo* record) {
        for (size_t i = 0; i < records_.size(); ++i)
            if (records_[i].get() == record) {
                erase(i);
                return;
            }
    }
    void clear() { records_.clear(); }
    size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    inventoryInfo& operator[](size_t index) const { return *records_[index]; }
    inventoryInfo& front() const { return *records_.front(); }
    inventoryInfo& back() const { return *records_.back(); }
    iterator begin() const { return iterator(records_.begin()); }
    iterator end() const { return iterator(records_.end()); }

  private:
    std::vector<Shared> records_;
};
