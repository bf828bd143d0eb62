#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include <Kovrel/JSONStruct/ProtocolExport.h>

namespace protocol {

namespace json {
class Reader;
}

// The keys that one record type's reader looks up, in the order it looks them up. Each lookup
// keeps the address of its key text, and each distinct key has one presence bit, so that a read
// records a found key by setting the bit of its lookup.
class KOVREL_PROTOCOL_EXPORT KeyLayout {
public:
    static constexpr uint32_t kNoBit = std::numeric_limits<uint32_t>::max();

    struct Lookup {
        const char* key;  // null for a lookup whose key is never recorded
        uint32_t bit;
    };

    // The key of every lookup of one read, in order; null where the key is not recorded.
    explicit KeyLayout(const std::vector<const char*>& lookups);

    const Lookup* lookups() const { return lookups_.data(); }
    uint32_t lookupCount() const { return static_cast<uint32_t>(lookups_.size()); }
    uint32_t bitCount() const { return static_cast<uint32_t>(names_.size()); }
    const std::string& name(uint32_t bit) const { return names_[bit]; }
    // The bit of key, compared byte for byte, or kNoBit when the record does not declare it.
    uint32_t bitOf(std::string_view key) const;

private:
    std::vector<Lookup> lookups_;
    std::vector<std::string> names_;  // by bit
    std::vector<uint32_t> index_;     // open addressing over names_: bit + 1, 0 for empty
};

// Where one record type keeps its layout. The first complete read of the type learns it; every
// later read, on any thread, uses it. Constant-initialised, so a static one costs no guard, and
// its layout is never destroyed: records may be read until the process ends, and a set read in
// one shared object may be compared or copied in another.
class KOVREL_PROTOCOL_EXPORT KeyTable {
public:
    constexpr KeyTable() = default;
    KeyTable(const KeyTable&) = delete;
    KeyTable& operator=(const KeyTable&) = delete;

    const KeyLayout* layout() const { return layout_.load(std::memory_order_acquire); }
    // Installs the layout of a complete read unless another read installed one first; the
    // layout in force.
    const KeyLayout* publish(const std::vector<const char*>& lookups);

private:
    std::atomic<const KeyLayout*> layout_{nullptr};
};

// The set of keys that a record's FromJSON found, spelled as the record declares them.
//
// A record type declares few keys and its every read fills one of these, so the keys it declares
// are bits over the type's layout (a found key costs one bit), and the set answers questions by
// name from the bits. Keys outside the layout (added by hand, or found by a reader of a record's
// own) are kept as standard strings beside the bits. Keys compare byte for byte.
//
// It answers as a std::unordered_set<std::string> of its keys: lookups, insertion (of one key, a
// range, a list, an emplaced key, with a hint, through std::inserter), erasure, iteration over
// const std::string&, equal_range, swap, size, max_size, clear, == (also against a standard
// set), and assignment from a standard set. As for the standard set, a change may invalidate
// iterators and inserting keeps references valid (but a set's first read moves the keys added
// before it). Iteration yields the declared keys in declaration order, then the others.
//
// The conversion to std::unordered_set<std::string> is explicit: it makes a copy, and a copy
// bound to a const reference would silently miss every key added afterwards.
class KOVREL_PROTOCOL_EXPORT KeySet {
    using Others = std::unordered_set<std::string>;

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        const_iterator() = default;
        reference operator*() const {
            return bit_ < set_->bitEnd() ? set_->layout_->name(bit_) : *other_;
        }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            set_->advance(*this);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            set_->advance(*this);
            return before;
        }
        bool operator==(const const_iterator& o) const {
            return set_ == o.set_ && bit_ == o.bit_ &&
                   (set_ == nullptr || bit_ < set_->bitEnd() || other_ == o.other_);
        }
        bool operator!=(const const_iterator& o) const { return !(*this == o); }

    private:
        friend class KeySet;
        const_iterator(const KeySet* set, uint32_t bit, Others::const_iterator other)
            : set_(set), bit_(bit), other_(other) {}
        const KeySet* set_ = nullptr;
        uint32_t bit_ = 0;                // a declared key's bit; bitEnd() once past them
        Others::const_iterator other_{};  // past the declared keys: the other key
    };
    using iterator = const_iterator;
    using key_type = std::string;
    using value_type = std::string;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using hasher = std::hash<std::string>;
    using key_equal = std::equal_to<std::string>;
    using reference = const std::string&;
    using const_reference = const std::string&;
    using pointer = const std::string*;
    using const_pointer = const std::string*;

    KeySet() = default;
    KeySet(std::initializer_list<std::string_view> keys) { insert(keys); }
    template <class It>
    KeySet(It first, It last) {
        insert(first, last);
    }
    explicit KeySet(const std::unordered_set<std::string>& keys)
        : KeySet(keys.begin(), keys.end()) {}
    KeySet(const KeySet& other);
    KeySet(KeySet&& other) noexcept;
    KeySet& operator=(const KeySet& other);
    KeySet& operator=(KeySet&& other) noexcept;
    KeySet& operator=(const std::unordered_set<std::string>& keys);
    KeySet& operator=(std::initializer_list<std::string_view> keys);
    ~KeySet();

    // Adds key unless present; the position of the key, and whether it was added.
    std::pair<const_iterator, bool> insert(std::string_view key);
    // The hint is not needed; the position of the key.
    const_iterator insert(const_iterator /*hint*/, std::string_view key) {
        return insert(key).first;
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(std::string_view(*first));
    }
    void insert(std::initializer_list<std::string_view> keys) { insert(keys.begin(), keys.end()); }
    template <class... Args>
    std::pair<const_iterator, bool> emplace(Args&&... args) {
        return insert(std::string(std::forward<Args>(args)...));
    }
    template <class... Args>
    const_iterator emplace_hint(const_iterator /*hint*/, Args&&... args) {
        return emplace(std::forward<Args>(args)...).first;
    }

    // Removes key; the number of keys removed (0 or 1).
    size_t erase(std::string_view key);
    // Removes the key at pos; the position of the key that followed it.
    const_iterator erase(const_iterator pos);
    const_iterator erase(const_iterator first, const_iterator last);
    void clear();

    const_iterator find(std::string_view key) const;
    size_t count(std::string_view key) const { return find(key) != end() ? 1 : 0; }
    bool contains(std::string_view key) const { return count(key) != 0; }
    std::pair<const_iterator, const_iterator> equal_range(std::string_view key) const {
        const const_iterator at = find(key);
        return {at, at == end() ? at : std::next(at)};
    }

    size_t size() const;
    bool empty() const;
    size_t max_size() const { return std::numeric_limits<uint32_t>::max(); }
    // Room for n keys beside the declared ones.
    void reserve(size_t n);

    void swap(KeySet& other) noexcept;
    friend void swap(KeySet& a, KeySet& b) noexcept { a.swap(b); }

    const_iterator begin() const;
    const_iterator end() const {
        return const_iterator(this, bitEnd(),
                              rest_ ? rest_->others.cend() : Others::const_iterator{});
    }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    explicit operator std::unordered_set<std::string>() const {
        return std::unordered_set<std::string>(begin(), end());
    }

    // Equal when both hold the same keys, whatever the order they were found in.
    friend bool operator==(const KeySet& a, const KeySet& b);
    friend bool operator!=(const KeySet& a, const KeySet& b) { return !(a == b); }
    friend bool operator==(const KeySet& a, const std::unordered_set<std::string>& b);
    friend bool operator==(const std::unordered_set<std::string>& a, const KeySet& b) {
        return b == a;
    }
    friend bool operator!=(const KeySet& a, const std::unordered_set<std::string>& b) {
        return !(a == b);
    }
    friend bool operator!=(const std::unordered_set<std::string>& a, const KeySet& b) {
        return !(b == a);
    }

private:
    friend class json::Reader;

    // What few sets need: the bits past the first 64, and the keys outside the layout.
    struct Rest {
        std::vector<uint64_t> high;
        Others others;
    };

    uint32_t bitEnd() const { return layout_ != nullptr ? layout_->bitCount() : 0; }
    bool testBit(uint32_t bit) const;
    // The first set bit at or after bit, or bitEnd().
    uint32_t nextBit(uint32_t bit) const;
    void advance(const_iterator& it) const;
    const_iterator past(uint32_t bit) const;
    Rest& rest();

    // For the reader: the bits of a read refer to layout from now on.
    void useLayout(const KeyLayout* layout) {
        if (layout != layout_) adopt(layout);
    }
    void adopt(const KeyLayout* layout);
    void setBit(uint32_t bit) {
        if (bit < 64) {
            low_ |= uint64_t{1} << bit;
        } else {
            setHighBit(bit);
        }
    }
    void setHighBit(uint32_t bit);

    const KeyLayout* layout_ = nullptr;  // whose keys the bits stand for
    uint64_t low_ = 0;                   // bits 0 to 63
    std::unique_ptr<Rest> rest_;
};

}  // namespace protocol
