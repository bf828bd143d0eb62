#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace protocol {

// The set of keys that a record's FromJSON found. Every read of every record fills one, so it is
// flat: the key texts packed in one buffer in the order first found, and, once there are more
// than a few, an open-addressing index over them. Keys compare byte for byte.
class KeySet {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view*;
        using reference = std::string_view;

        const_iterator(const KeySet* set, size_t i) : set_(set), i_(i) {}
        std::string_view operator*() const { return set_->at(i_); }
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
        const KeySet* set_;
        size_t i_;
    };
    using value_type = std::string_view;

    KeySet() = default;
    KeySet(std::initializer_list<std::string_view> keys);

    // Adds key unless present; true when it was added.
    bool insert(std::string_view key);
    size_t count(std::string_view key) const { return find(key, hashOf(key)) >= 0 ? 1 : 0; }
    bool contains(std::string_view key) const { return count(key) != 0; }
    size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    void clear();
    // Room for n keys in all, so that filling the set reallocates little.
    void reserve(size_t n);

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, spans_.size()); }

    // Equal when both hold the same keys, whatever the order they were found in.
    friend bool operator==(const KeySet& a, const KeySet& b);
    friend bool operator!=(const KeySet& a, const KeySet& b) { return !(a == b); }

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
    long find(std::string_view key, uint32_t hash) const;
    void rebuildIndex(size_t slots);

    std::string text_;
    std::vector<Span> spans_;
    std::vector<uint32_t> index_;  // position + 1 in spans_, 0 for an empty slot
};

}  // namespace protocol
