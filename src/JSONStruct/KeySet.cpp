#include <Kovrel/JSONStruct/KeySet.h>

#include <cstring>

namespace protocol {

namespace {

// Eight bytes at a time: keys are short.
uint32_t hashOf(std::string_view key) {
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

constexpr uint32_t kLinearLimit = 8;

int countBits(uint64_t word) {
    return __builtin_popcountll(word);
}

}  // namespace

// ---- layout ----

KeyLayout::KeyLayout(const std::vector<const char*>& lookups) {
    lookups_.reserve(lookups.size());
    for (const char* key : lookups) {
        if (key == nullptr) {
            lookups_.push_back(Lookup{nullptr, kNoBit});
            continue;
        }
        // A key looked up twice (by two spellings of a read order) has one bit.
        uint32_t bit = 0;
        while (bit < names_.size() && names_[bit] != key) ++bit;
        if (bit == names_.size()) names_.emplace_back(key);
        lookups_.push_back(Lookup{key, bit});
    }
    if (names_.size() <= kLinearLimit) return;
    size_t size = 16;
    while (size < names_.size() * 2) size <<= 1;
    index_.assign(size, 0);
    const uint32_t mask = static_cast<uint32_t>(size - 1);
    for (uint32_t bit = 0; bit < names_.size(); ++bit) {
        uint32_t i = hashOf(names_[bit]) & mask;
        while (index_[i] != 0) i = (i + 1) & mask;
        index_[i] = bit + 1;
    }
}

uint32_t KeyLayout::bitOf(std::string_view key) const {
    if (index_.empty()) {
        for (uint32_t bit = 0; bit < names_.size(); ++bit) {
            if (names_[bit] == key) return bit;
        }
        return kNoBit;
    }
    const uint32_t mask = static_cast<uint32_t>(index_.size() - 1);
    for (uint32_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
        const uint32_t entry = index_[i];
        if (entry == 0) return kNoBit;
        if (names_[entry - 1] == key) return entry - 1;
    }
}

const KeyLayout* KeyTable::publish(const std::vector<const char*>& lookups) {
    auto* learned = new KeyLayout(lookups);
    const KeyLayout* expected = nullptr;
    if (layout_.compare_exchange_strong(expected, learned, std::memory_order_acq_rel)) {
        return learned;
    }
    delete learned;  // another first read was quicker; both learned the same
    return expected;
}

// ---- set ----

KeySet::KeySet(const KeySet& other)
    : layout_(other.layout_),
      low_(other.low_),
      rest_(other.rest_ ? std::make_unique<Rest>(*other.rest_) : nullptr) {}

KeySet::KeySet(KeySet&& other) noexcept
    : layout_(other.layout_), low_(other.low_), rest_(std::move(other.rest_)) {
    other.low_ = 0;
}

KeySet& KeySet::operator=(const KeySet& other) {
    if (this != &other) {
        std::unique_ptr<Rest> rest = other.rest_ ? std::make_unique<Rest>(*other.rest_) : nullptr;
        layout_ = other.layout_;
        low_ = other.low_;
        rest_ = std::move(rest);
    }
    return *this;
}

KeySet& KeySet::operator=(KeySet&& other) noexcept {
    swap(other);
    return *this;
}

KeySet& KeySet::operator=(const std::unordered_set<std::string>& keys) {
    clear();
    insert(keys.begin(), keys.end());
    return *this;
}

KeySet& KeySet::operator=(std::initializer_list<std::string_view> keys) {
    clear();
    insert(keys);
    return *this;
}

KeySet::~KeySet() = default;

void KeySet::swap(KeySet& other) noexcept {
    std::swap(layout_, other.layout_);
    std::swap(low_, other.low_);
    rest_.swap(other.rest_);
}

KeySet::Rest& KeySet::rest() {
    if (!rest_) rest_ = std::make_unique<Rest>();
    return *rest_;
}

bool KeySet::testBit(uint32_t bit) const {
    if (bit < 64) return (low_ >> bit) & 1;
    const size_t word = (bit - 64) / 64;
    return rest_ && word < rest_->high.size() && ((rest_->high[word] >> (bit % 64)) & 1);
}

void KeySet::setHighBit(uint32_t bit) {
    std::vector<uint64_t>& high = rest().high;
    const size_t word = (bit - 64) / 64;
    if (word >= high.size()) high.resize(word + 1, 0);
    high[word] |= uint64_t{1} << (bit % 64);
}

uint32_t KeySet::nextBit(uint32_t bit) const {
    const uint32_t end = bitEnd();
    while (bit < end) {
        uint64_t word = 0;
        if (bit < 64) {
            word = low_;
        } else if (rest_ && (bit - 64) / 64 < rest_->high.size()) {
            word = rest_->high[(bit - 64) / 64];
        }
        word &= ~uint64_t{0} << (bit % 64);  // the bits from bit on
        if (word != 0) {
            const uint32_t found = bit - bit % 64 + static_cast<uint32_t>(__builtin_ctzll(word));
            return found < end ? found : end;
        }
        bit += 64 - bit % 64;
    }
    return end;
}

KeySet::const_iterator KeySet::past(uint32_t bit) const {
    const uint32_t next = nextBit(bit);
    if (next < bitEnd()) return const_iterator(this, next, Others::const_iterator{});
    return const_iterator(this, bitEnd(),
                          rest_ ? rest_->others.cbegin() : Others::const_iterator{});
}

KeySet::const_iterator KeySet::begin() const {
    return past(0);
}

void KeySet::advance(const_iterator& it) const {
    if (it.bit_ < bitEnd()) {
        it = past(it.bit_ + 1);
    } else {
        ++it.other_;
    }
}

KeySet::const_iterator KeySet::find(std::string_view key) const {
    if (layout_ != nullptr) {
        const uint32_t bit = layout_->bitOf(key);
        if (bit != KeyLayout::kNoBit) {
            return testBit(bit) ? const_iterator(this, bit, Others::const_iterator{}) : end();
        }
    }
    if (!rest_ || rest_->others.empty()) return end();
    return const_iterator(this, bitEnd(), rest_->others.find(std::string(key)));
}

std::pair<KeySet::const_iterator, bool> KeySet::insert(std::string_view key) {
    if (layout_ != nullptr) {
        const uint32_t bit = layout_->bitOf(key);
        if (bit != KeyLayout::kNoBit) {
            const bool added = !testBit(bit);
            setBit(bit);
            return {const_iterator(this, bit, Others::const_iterator{}), added};
        }
    }
    const auto [at, added] = rest().others.emplace(key);
    return {const_iterator(this, bitEnd(), at), added};
}

size_t KeySet::erase(std::string_view key) {
    const const_iterator at = find(key);
    if (at == end()) return 0;
    erase(at);
    return 1;
}

KeySet::const_iterator KeySet::erase(const_iterator pos) {
    if (pos.bit_ < bitEnd()) {
        if (pos.bit_ < 64) {
            low_ &= ~(uint64_t{1} << pos.bit_);
        } else {
            rest_->high[(pos.bit_ - 64) / 64] &= ~(uint64_t{1} << (pos.bit_ % 64));
        }
        return past(pos.bit_ + 1);
    }
    return const_iterator(this, bitEnd(), rest_->others.erase(pos.other_));
}

KeySet::const_iterator KeySet::erase(const_iterator first, const_iterator last) {
    while (first != last) first = erase(first);
    return last;
}

void KeySet::clear() {
    low_ = 0;
    rest_.reset();
}

size_t KeySet::size() const {
    size_t n = static_cast<size_t>(countBits(low_));
    if (rest_) {
        for (uint64_t word : rest_->high) n += static_cast<size_t>(countBits(word));
        n += rest_->others.size();
    }
    return n;
}

bool KeySet::empty() const {
    if (low_ != 0) return false;
    if (!rest_) return true;
    for (uint64_t word : rest_->high) {
        if (word != 0) return false;
    }
    return rest_->others.empty();
}

void KeySet::reserve(size_t n) {
    if (n > bitEnd()) rest().others.reserve(n - bitEnd());
}

void KeySet::adopt(const KeyLayout* layout) {
    if (empty()) {
        layout_ = layout;
        rest_.reset();
        return;
    }
    // Carry every key over, into the new layout's bits where it declares the key.
    const std::vector<std::string> keys(begin(), end());
    layout_ = layout;
    clear();
    for (const std::string& key : keys) insert(key);
}

bool operator==(const KeySet& a, const KeySet& b) {
    if (a.layout_ == b.layout_ && !a.rest_ && !b.rest_) return a.low_ == b.low_;
    if (a.size() != b.size()) return false;
    for (const std::string& key : a) {
        if (!b.contains(key)) return false;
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
