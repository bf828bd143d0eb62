#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace protocol {

// The set of keys that a record's FromJSON found. Every read of every record fills one, so it is
// flat: the key texts packed in one buffer in the order first found and, once there are more
// than a few, an open-addressing index over them. Keys compare byte for byte.
//
// It answers everything a caller asks of a set of standard strings (find, count, contains,
// insert, erase, iteration over const std::string&, size, empty, clear, ==), and converts to
// std::unordered_set<std::string> where a caller needs that very type. The standard strings that
// iteration yields are made on the first iteration after a change, so reading pays nothing for
// them; a change invalidates iterators and the references they gave.
class KeySet {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        const_iterator() = default;
        reference operator*() const { return set_->keyAt(i_); }
        pointer operator->() const { return &set_->keyAt(i_); }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_ && set_ == o.set_; }
        bool operator!=(const const_iterator& o) const { return !(*this == o); }

    private:
        friend class KeySet;
        const_iterator(const KeySet* set, size_t i) : set_(set), i_(i) {}
        const KeySet* set_ = nullptr;
        size_t i_ = 0;
    };
    using iterator = const_iterator;
    using key_type = std::string;
    using value_type = std::string;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const std::string&;
    using const_reference = const std::string&;

    KeySet() = default;
    KeySet(std::initializer_list<std::string_view> keys);
    template <class It>
    KeySet(It first, It last) {
        insert(first, last);
    }
    explicit KeySet(const std::unordered_set<std::string>& keys)
        : KeySet(keys.begin(), keys.end()) {}

    // Adds key unless present; the position of the key, and whether it was added.
    std::pair<const_iterator, bool> insert(std::string_view key);
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(std::string_view(*first));
    }
    // Removes key; the number of keys removed (0 or 1).
    size_t erase(std::string_view key);
    // Removes the key at pos; the position of the key that followed it.
    const_iterator erase(const_iterator pos);

    const_iterator find(std::string_view key) const {
        const long i = locate(key);
        return i >= 0 ? const_iterator(this, static_cast<size_t>(i)) : end();
    }
    size_t count(std::string_view key) const { return locate(key) >= 0 ? 1 : 0; }
    bool contains(std::string_view key) const { return count(key) != 0; }
    size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    void clear();
    // Room for n keys in all, so that filling the set reallocates little.
    void reserve(size_t n);

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, spans_.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    operator std::unordered_set<std::string>() const {
        std::unordered_set<std::string> copy;
        for (size_t i = 0; i < spans_.size(); ++i) copy.emplace(at(i));
        return copy;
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
    static constexpr size_t kLinearLimit = 8;

    struct Span {
        uint32_t offset;
        uint32_t length;
    };

    static uint32_t hashOf(std::string_view key);
    std::string_view at(size_t i) const {
        return std::string_view(text_.data() + spans_[i].offset, spans_[i].length);
    }
    const std::string& keyAt(size_t i) const;
    // The position of key, or -1; hashes only once the index exists.
    long locate(std::string_view key) const;
    long probe(std::string_view key, uint32_t hash) const;
    void rebuildIndex(size_t slots);

    std::string text_;
    std::vector<Span> spans_;
    std::vector<uint32_t> index_;  // position + 1 in spans_, 0 for an empty slot
    // The keys as standard strings, for iteration; valid while its size equals spans_'s.
    mutable std::vector<std::string> strings_;
};

}  // namespace protocol
