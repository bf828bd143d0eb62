#include <Kovrel/JSONStruct/KeySet.h>

#include <cstring>
#include <mutex>

namespace protocol {

// Eight bytes at a time: keys are short, and this runs for every key of every record read.
uint32_t KeySet::hashOf(std::string_view key) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
    size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, key.data() + i, 8);
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    uint64_t tail = 0;
    if (i < key.size()) std::memcpy(&tail, key.data() + i, key.size() - i);
    h ^= tail;
    // Full avalanche, so that keys differing only near their end spread over the low bits.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return static_cast<uint32_t>(h);
}

KeySet::KeySet(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) insert(key);
}

const std::string& KeySet::keyAt(size_t i) const {
    // Several threads may iterate one const set at once (a record shared for reading): the first
    // of them after a change builds the strings, under a lock all sets share, since iteration is
    // rare next to reading and a lock per set would cost every record its size.
    static std::mutex building;
    std::lock_guard<std::mutex> lock(building);
    if (strings_.size() != spans_.size()) {
        strings_.clear();
        strings_.reserve(spans_.size());
        for (size_t k = 0; k < spans_.size(); ++k) strings_.emplace_back(at(k));
    }
    return strings_[i];
}

long KeySet::locate(std::string_view key) const {
    if (index_.empty()) {
        for (size_t i = 0; i < spans_.size(); ++i) {
            if (at(i) == key) return static_cast<long>(i);
        }
        return -1;
    }
    return probe(key, hashOf(key));
}

long KeySet::probe(std::string_view key, uint32_t hash) const {
    const uint32_t mask = static_cast<uint32_t>(index_.size() - 1);
    for (uint32_t i = hash & mask;; i = (i + 1) & mask) {
        const uint32_t slot = index_[i];
        if (slot == 0) return -1;
        if (at(slot - 1) == key) return static_cast<long>(slot - 1);
    }
}

void KeySet::rebuildIndex(size_t slots) {
    index_.assign(slots, 0);
    const uint32_t mask = static_cast<uint32_t>(slots - 1);
    for (size_t k = 0; k < spans_.size(); ++k) {
        uint32_t i = hashOf(at(k)) & mask;
        while (index_[i] != 0) i = (i + 1) & mask;
        index_[i] = static_cast<uint32_t>(k + 1);
    }
}

std::pair<KeySet::const_iterator, bool> KeySet::insert(std::string_view key) {
    const bool indexed = !index_.empty();
    const uint32_t hash = indexed ? hashOf(key) : 0;
    const long found = indexed ? probe(key, hash) : locate(key);
    if (found >= 0) return {const_iterator(this, static_cast<size_t>(found)), false};
    spans_.push_back(Span{static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(key.size())});
    text_.append(key.data(), key.size());
    if (!strings_.empty()) strings_.clear();
    if (!indexed) {
        if (spans_.size() > kLinearLimit) {
            size_t slots = 32;
            while (slots < spans_.capacity() * 2) slots <<= 1;
            rebuildIndex(slots);
        }
    } else if (spans_.size() * 2 > index_.size()) {
        rebuildIndex(index_.size() * 2);  // keep the index at most half full
    } else {
        const uint32_t mask = static_cast<uint32_t>(index_.size() - 1);
        uint32_t i = hash & mask;
        while (index_[i] != 0) i = (i + 1) & mask;
        index_[i] = static_cast<uint32_t>(spans_.size());
    }
    return {const_iterator(this, spans_.size() - 1), true};
}

size_t KeySet::erase(std::string_view key) {
    const long found = locate(key);
    if (found < 0) return 0;
    erase(const_iterator(this, static_cast<size_t>(found)));
    return 1;
}

KeySet::const_iterator KeySet::erase(const_iterator pos) {
    // Callers rarely erase: repacking the rest in found order and rebuilding the index is simplest.
    std::string text;
    std::vector<Span> spans;
    text.reserve(text_.size());
    spans.reserve(spans_.size());
    for (size_t k = 0; k < spans_.size(); ++k) {
        if (k == pos.i_) continue;
        spans.push_back(Span{static_cast<uint32_t>(text.size()), spans_[k].length});
        text.append(at(k));
    }
    text_.swap(text);
    spans_.swap(spans);
    strings_.clear();
    if (!index_.empty()) rebuildIndex(index_.size());
    return const_iterator(this, pos.i_);
}

void KeySet::reserve(size_t n) {
    spans_.reserve(n);
    text_.reserve(n * 16);
    if (n <= kLinearLimit) return;
    size_t slots = 32;
    while (slots < n * 2) slots <<= 1;
    if (slots > index_.size()) rebuildIndex(slots);
}

void KeySet::clear() {
    text_.clear();
    spans_.clear();
    index_.clear();
    strings_.clear();
}

bool operator==(const KeySet& a, const KeySet& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!b.contains(a.at(i))) return false;
    }
    return true;
}

bool operator==(const KeySet& a, const std::unordered_set<std::string>& b) {
    if (a.size() != b.size()) return false;
    for (const std::string& key : b) {
        if (!a.contains(key)) return false;
    }
    return true;
}

}  // namespace protocol
