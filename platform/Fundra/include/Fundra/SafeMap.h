#pragma once

#include <map>
#include <mutex>

namespace Fundra {

// A map that any thread may use; every operation holds the lock for its whole run.
template <class K, class V>
class CSafeMap {
public:
    CSafeMap() = default;
    ~CSafeMap() = default;
    CSafeMap(const CSafeMap&) = delete;
    CSafeMap& operator=(const CSafeMap&) = delete;

    // Copies the value of key into value; leaves value alone and returns false when key is absent.
    bool Find(V& value, K key) const {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto it = m_map.find(key);
        if (it == m_map.end()) {
            return false;
        }
        value = it->second;
        return true;
    }

    // Inserts, or replaces the present value.
    void ForceStorage(K key, V value) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_map.insert_or_assign(std::move(key), std::move(value));
    }

    // Inserts only when key is absent; returns whether it did.
    bool Storage(K key, V value) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_map.emplace(std::move(key), std::move(value)).second;
    }

    void Remove(K key) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_map.erase(key);
    }

private:
    std::map<K, V> m_map;
    mutable std::mutex m_mutex;
};

}  // namespace Fundra
