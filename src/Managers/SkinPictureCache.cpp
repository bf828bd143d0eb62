#include <Kovrel/Managers/SkinPictureCache.h>

#include <QResource>

namespace Kovrel {
namespace SkinPictures {

namespace {

qint64 Bytes(const QPixmap& pixmap) {
    return pixmap.isNull() ? 0
                           : qint64(pixmap.width()) * pixmap.height() * qMax(1, pixmap.depth() / 8);
}

// What an entry holds against the bound: its pixels and a vector picture's bytes.
qint64 Bytes(const CPictures::Entry& entry) {
    return Bytes(entry.pixmap) + entry.bytes.size();
}

quint64 SizeKey(const QSize& size) {
    return (quint64(quint32(size.width())) << 32) | quint32(size.height());
}

}  // namespace

bool CPictures::Find(const QString& path, Entry& found, Entry& stamp) {
    stamp = Entry();
    const bool isResource = path.startsWith(QLatin1Char(':'));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        stamp.generation = m_generation;
        const auto it = m_entries.constFind(path);
        if (it != m_entries.constEnd() && it->generation == m_generation &&
            (!isResource || it->kind == Kind::Missing)) {
            found = *it;
            return true;
        }
    }
    if (!isResource) return false;
    QResource resource(path);
    if (!resource.isValid() || resource.data() == nullptr) return false;
    stamp.data = resource.data();
    stamp.size = resource.size();
    QIcon stale;  // let go after the mutex
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(path);
    if (it == m_entries.end()) {
        stamp.hash = Hash(stamp);
        return false;
    }
    if (it->data == stamp.data && it->size == stamp.size && it->generation == m_generation) {
        found = *it;
        return true;
    }
    // Registered anew, or another skin's: the same bytes keep their verdict and pixels, but the
    // icon is this skin's own.
    stamp.hash = Hash(stamp);
    if (it->hash != stamp.hash || it->size != stamp.size || it->kind == Kind::Missing) {
        return false;
    }
    it->data = stamp.data;
    if (it->generation != m_generation) {
        stale = std::move(it->icon);
        it->icon = QIcon();
    }
    it->generation = m_generation;
    found = *it;
    return true;
}

void CPictures::Keep(const QString& path, Entry entry) {
    QList<QIcon> gone;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (entry.generation != m_generation) return;  // judged across a skin switch
        const auto old = m_entries.constFind(path);
        if (old != m_entries.constEnd()) {
            m_heldBytes -= Bytes(*old);
            gone.append(old->icon);
        }
        m_heldBytes += Bytes(entry);
        // Kept on the GUI thread alone.
        const bool held = !entry.pixmap.isNull() || !entry.bytes.isNull();
        m_entries.insert(path, std::move(entry));
        if (held) Shed();
    }
    // An icon is let go outside the mutex: its end drops the sizes it drew here.
    gone.clear();
}

QByteArray CPictures::VectorBytes(const QString& path, const PictureKey& key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_entries.constFind(path);
    if (it == m_entries.constEnd() || it->kind != Kind::Vector || it->key != key) {
        return QByteArray();
    }
    return it->bytes;
}

void CPictures::KeepVectorBytes(const QString& path, const PictureKey& key,
                                const QByteArray& bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_entries.find(path);
    if (it == m_entries.end() || it->kind != Kind::Vector || it->key != key ||
        !it->bytes.isNull()) {
        return;
    }
    it->bytes = bytes;
    m_heldBytes += bytes.size();
    Shed();
}

QPixmap CPictures::Rendered(quint64 icon, const QSize& size) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rendered.value(qMakePair(icon, SizeKey(size)));
}

void CPictures::KeepRendered(quint64 icon, const QSize& size, const QPixmap& pixmap) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto key = qMakePair(icon, SizeKey(size));
    m_heldBytes -= Bytes(m_rendered.value(key));
    m_heldBytes += Bytes(pixmap);
    m_rendered.insert(key, pixmap);
    Shed();
}

void CPictures::DropRendered(quint64 icon) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_rendered.begin(); it != m_rendered.end();) {
        if (it.key().first == icon) {
            m_heldBytes -= Bytes(it.value());
            it = m_rendered.erase(it);
        } else {
            ++it;
        }
    }
}

bool CPictures::FirstRefusal(const QString& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_logged.contains(path)) return false;
    m_logged.insert(path);
    return true;
}

void CPictures::Forget() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_generation;
    m_logged.clear();
    m_spentMs.clear();
    m_skinSpentMs = 0;
    m_skinLogged = false;
}

PictureKey KeyOf(const QByteArray& bytes) {
    return qMakePair(qHash(bytes), bytes.size());
}

Budget CPictures::Left(const PictureKey& picture) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Budget budget;
    const qint64 skin = kSkinBudgetMs - m_skinSpentMs;
    budget.leftMs = qMin(kPictureBudgetMs - m_spentMs.value(picture), skin);
    budget.skinSpent = skin <= 0;
    return budget;
}

void CPictures::Charge(const PictureKey& picture, qint64 ms) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_spentMs[picture] += ms;
    m_skinSpentMs += ms;
}

bool CPictures::FirstSkinRefusal() {
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool first = !m_skinLogged;
    m_skinLogged = true;
    return first;
}

quint64 CPictures::Generation() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_generation;
}

qint64 CPictures::HeldBytes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_heldBytes;
}

uint CPictures::Hash(const Entry& entry) {
    return qHash(QByteArray::fromRawData(reinterpret_cast<const char*>(entry.data),
                                         static_cast<int>(entry.size)));
}

// Past the bound, pixels and bytes that no one else holds any longer go; those still in use cost
// nothing more for being kept. An icon holds no pixels or bytes of its own (it asks for them
// here), so a picture keeps its icon, and its place, when they go: they are read and decoded
// again when asked for. Called with the mutex held.
void CPictures::Shed() {
    if (m_heldBytes <= kMaxKeptPixmapBytes) return;
    for (auto it = m_rendered.begin(); it != m_rendered.end();) {
        if (it->isDetached()) {
            m_heldBytes -= Bytes(*it);
            it = m_rendered.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (!it->pixmap.isNull() && it->pixmap.isDetached()) {
            m_heldBytes -= Bytes(it->pixmap);
            it->pixmap = QPixmap();
        }
        if (!it->bytes.isNull() && it->bytes.isDetached()) {
            m_heldBytes -= it->bytes.size();
            it->bytes = QByteArray();
        }
    }
}

// Never destroyed: icons a host still holds at exit reach it as they go, and pixels must not be let
// go after the application object.
CPictures& Pictures() {
    static CPictures* const s_pictures = new CPictures;
    return *s_pictures;
}

}  // namespace SkinPictures
}  // namespace Kovrel
