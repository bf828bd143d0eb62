#pragma once

// What was judged and decoded of each skin picture, for the skin registered now, with the pixels
// and icons kept while they are in use, within one bound for them all.

#include <Kovrel/Managers/SkinPictureJudgement.h>

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <mutex>

namespace Kovrel {
namespace SkinPictures {

// Qt's pixmap cache keeps at most 10 MiB, less than one picture at the bound, which would then be
// decoded anew at every request: pixels are kept here instead, up to this. It is the one bound on
// what a skin's pictures hold in the client, the bytes of vector pictures (drawn again at each
// size an icon is asked) included; their icons hold nothing of their own. With the bytes or the
// pixels of one picture at the bound on their way in, under 300 MB.
constexpr qint64 kMaxKeptPixmapBytes = qint64(160) * 1024 * 1024;

// What the decoder may spend on one picture, over all its sizes and every path that holds the same
// bytes, and on all a skin's pictures: past it a picture is refused with its line, and past the
// skin's, every picture still to be drawn with one line for the skin.
constexpr qint64 kPictureBudgetMs = 2000;
constexpr qint64 kSkinBudgetMs = 10000;

// A picture by its bytes, for its budget.
using PictureKey = QPair<uint, int>;
PictureKey KeyOf(const QByteArray& bytes);

struct Budget {
    qint64 leftMs = 0;       // for the picture's next request
    bool skinSpent = false;  // nothing left because the skin's budget is gone
};

// A resource's verdict holds for the bytes it was judged on: they are hashed once per
// registration (where Qt holds them, and how long), not at each request. A file's holds until the
// skin changes. Pixels and icons are kept on the GUI thread alone, where alone Qt lets them be
// shared.
class CPictures {
public:
    struct Entry {
        quint64 generation = 0;
        const uchar* data = nullptr;
        qint64 size = 0;
        uint hash = 0;
        Kind kind = Kind::Missing;
        QString why;       // a refused picture's, logged again in each skin that refuses it
        QPixmap pixmap;    // at the size the picture declares
        QIcon icon;        // the one icon handed out for it in this skin
        QByteArray bytes;  // a vector picture's, drawn again at each size an icon is asked
        PictureKey key;    // a vector picture's, for the bytes it was judged on
        QString folder;    // where its relative paths start
    };

    // The entry kept for path, when it still holds; stamp receives what a new one is kept with.
    bool Find(const QString& path, Entry& found, Entry& stamp);
    void Keep(const QString& path, Entry entry);

    // The bytes kept of the vector picture at path, when they are still the ones of key (in any
    // skin); null when they were let go under the bound. Kept again where they were let go.
    QByteArray VectorBytes(const QString& path, const PictureKey& key);
    void KeepVectorBytes(const QString& path, const PictureKey& key, const QByteArray& bytes);

    // The pixels of a vector icon at one size, by the icon's serial number.
    QPixmap Rendered(quint64 icon, const QSize& size);
    void KeepRendered(quint64 icon, const QSize& size, const QPixmap& pixmap);
    void DropRendered(quint64 icon);

    // One line per path and skin: rows may ask for a picture thousands of times, and off the GUI
    // thread too.
    bool FirstRefusal(const QString& path);

    // What the decoder may still spend on a picture in this skin, and what it spent.
    Budget Left(const PictureKey& picture);
    void Charge(const PictureKey& picture, qint64 ms);
    // One line per skin for the pictures its spent budget refuses.
    bool FirstSkinRefusal();

    // A skin has come in. A resource's verdict and pixels stay with its bytes, found again by
    // their hash.
    void Forget();
    quint64 Generation();

    // What is counted against kMaxKeptPixmapBytes now.
    qint64 HeldBytes();

private:
    static uint Hash(const Entry& entry);
    void Shed();

    std::mutex m_mutex;
    quint64 m_generation = 1;
    QHash<QString, Entry> m_entries;
    QHash<QPair<quint64, quint64>, QPixmap> m_rendered;
    QSet<QString> m_logged;
    qint64 m_heldBytes = 0;
    QHash<PictureKey, qint64> m_spentMs;
    qint64 m_skinSpentMs = 0;
    bool m_skinLogged = false;
};

CPictures& Pictures();

}  // namespace SkinPictures
}  // namespace Kovrel
