#include <Fundra/Log.h>
#include <Kovrel/Managers/PictureDecoderClient.h>
#include <Kovrel/Managers/SkinImage.h>
#include <Kovrel/Managers/SkinPictureCache.h>
#include <Kovrel/Managers/SkinPictureJudgement.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QThread>
#include <atomic>
#include <memory>

namespace Kovrel {

using namespace SkinPictures;

namespace {

bool IsGuiThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

// A refusal without a reason is one the skin's spent budget made: its line is the skin's.
void LogRefusal(const QString& path, const QString& why) {
    if (why.isEmpty() || !Pictures().FirstRefusal(path)) return;
    FUNDRA_LOG_ERROR("The skin picture %s is not shown: %s.", QFile::encodeName(path).constData(),
                     why.toUtf8().constData());
}

// The decoder's work on a picture, within what its budget and its skin's leave of them, and
// charged to both. Past the skin's, the picture is refused without a reason of its own.
DecodedPicture Decode(const PictureKey& key, bool vector, const QByteArray& format,
                      const QString& folder, QByteArray bytes, const QSize& asked) {
    const Budget budget = Pictures().Left(key);
    if (budget.skinSpent) {
        if (Pictures().FirstSkinRefusal()) {
            FUNDRA_LOG_ERROR(
                "The skin's pictures took their decoder the %lld ms a skin may take: the rest of "
                "them are not shown.",
                static_cast<long long>(kSkinBudgetMs));
        }
        return DecodedPicture();
    }
    if (budget.leftMs <= 0) {
        DecodedPicture spent;
        spent.why = QStringLiteral(
                        "it took its decoder the %1 ms a picture may take over all its "
                        "sizes")
                        .arg(kPictureBudgetMs);
        return spent;
    }
    DecodedPicture decoded =
        DecodeInDecoder(vector, format, folder, std::move(bytes), asked, budget.leftMs);
    Pictures().Charge(key, decoded.spentMs);
    return decoded;
}

// The picture's bytes as stored now, judged.
Judged ReadAndJudge(const QString& path) {
    QByteArray bytes;
    Judged judged = ReadPicture(path, bytes);
    if (judged.kind == Kind::Raster) judged = JudgeBytes(bytes, path, 0);
    return judged;
}

// What the look at path finds, with the pixels at the size the picture declares where it is to
// be shown. Pixels and icons are kept on the GUI thread alone; elsewhere only the verdict is.
Kind Load(const QString& path, CPictures::Entry& entry) {
    CPictures::Entry stamp;
    if (Pictures().Find(path, entry, stamp)) {
        if (entry.kind == Kind::Refused) LogRefusal(path, entry.why);
        if (entry.kind == Kind::Missing || entry.kind == Kind::Refused) return entry.kind;
        if (!entry.pixmap.isNull()) return entry.kind;
        // Its pixels were let go, or decoded on another thread: read and judged anew, as the
        // bytes under the path may have changed since; the icon handed out stays its icon.
        stamp.icon = entry.icon;
    }
    Judged judged = ReadAndJudge(path);
    PictureKey key;
    if (judged.kind == Kind::Raster || judged.kind == Kind::Vector) {
        key = KeyOf(judged.bytes);
        // A raster picture's bytes are let go as its pixels come: never both at once.
        DecodedPicture decoded =
            Decode(key, judged.kind == Kind::Vector, judged.format, judged.folder,
                   judged.kind == Kind::Raster ? std::move(judged.bytes) : judged.bytes, QSize());
        if (decoded.busy) {
            // Only this call's wait passed its deadline: the next call tries again.
            LogRefusal(path, decoded.why);
            return Kind::Refused;
        }
        if (decoded.image.isNull()) {
            judged = Refuse(decoded.why);
        } else {
            stamp.pixmap = QPixmap::fromImage(std::move(decoded.image));
        }
    }
    if (judged.kind == Kind::Refused) LogRefusal(path, judged.why);
    stamp.kind = judged.kind;
    stamp.why = judged.why;
    if (judged.kind == Kind::Vector) {
        stamp.bytes = judged.bytes;
        stamp.key = key;
        stamp.folder = judged.folder;
    }
    entry = stamp;
    if (!IsGuiThread()) {
        stamp.pixmap = QPixmap();
        stamp.bytes = QByteArray();
    }
    Pictures().Keep(path, std::move(stamp));
    return judged.kind;
}

// A skin picture's icon holds no pixels or bytes of its own: at the size the picture declares it
// hands out the kept pixmap (a raster picture's, decoded again when it was let go), and each other
// size is drawn when asked and kept with every other picture's pixels, within their one bound. A
// raster picture is scaled from its pixmap; a vector one drawn by the decoder from the bytes
// judged, kept under the same bound, and against the folder they were judged in. Bytes that had to
// go are read again, and drawn only when the path still holds them (never other bytes a later skin
// put there).
struct SkinPicture {
    SkinPicture(QString p, Kind k, PictureKey b, QString f, QSize n)
        : serial(++s_serials),
          key(b),
          path(std::move(p)),
          kind(k),
          folder(std::move(f)),
          natural(n) {}
    ~SkinPicture() { Pictures().DropRendered(serial); }
    SkinPicture(const SkinPicture&) = delete;
    SkinPicture& operator=(const SkinPicture&) = delete;

    static std::atomic<quint64> s_serials;
    const quint64 serial;
    const PictureKey key;  // of a vector picture's bytes
    const QString path;
    const Kind kind;
    const QString folder;
    const QSize natural;
    std::atomic<bool> refused{false};  // a size refused: no other size is tried in this skin
};
std::atomic<quint64> SkinPicture::s_serials{0};

class CSkinIconEngine : public QIconEngine {
public:
    explicit CSkinIconEngine(std::shared_ptr<SkinPicture> picture)
        : m_picture(std::move(picture)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize natural = m_picture->natural;
        // A raster picture is scaled down, never up, as Qt's own icons do.
        if (m_picture->kind == Kind::Raster && natural.width() <= size.width() &&
            natural.height() <= size.height()) {
            return natural;
        }
        return natural.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QSize wanted = actualSize(size, mode, state);
        if (wanted.isEmpty()) return QPixmap();
        if (qint64(wanted.width()) * wanted.height() > kMaxSkinImagePixels) {
            wanted = wanted.scaled(4096, 4096, Qt::KeepAspectRatio);
        }
        QPixmap pixmap = Draw(wanted);
        if (pixmap.isNull() || mode == QIcon::Normal) return pixmap;
        auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (application == nullptr) return pixmap;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        if (drawn.isNull()) return;
        drawn.setDevicePixelRatio(ratio);
        const QSize shown = drawn.size() / ratio;
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                          (rect.height() - shown.height()) / 2),
                                  shown),
                            drawn);
    }

    QIconEngine* clone() const override { return new CSkinIconEngine(m_picture); }
    QString key() const override { return QStringLiteral("KovrelSkinPicture"); }

private:
    QPixmap Draw(const QSize& size) {
        SkinPicture& picture = *m_picture;
        if (picture.refused) return QPixmap();
        if (picture.kind == Kind::Raster && size == picture.natural) {
            return LoadSkinPixmap(picture.path);
        }
        QPixmap kept = Pictures().Rendered(picture.serial, size);
        if (!kept.isNull()) return kept;
        QPixmap drawn;
        if (picture.kind == Kind::Raster) {
            const QPixmap full = LoadSkinPixmap(picture.path);
            if (full.isNull()) return QPixmap();
            drawn = full.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        } else {
            QByteArray bytes = VectorBytes(picture);
            if (bytes.isNull()) {
                picture.refused = true;
                LogRefusal(picture.path,
                           QStringLiteral("its bytes went to keep a skin's pictures within their "
                                          "bound, and its path holds them no longer"));
                return QPixmap();
            }
            DecodedPicture decoded =
                Decode(picture.key, true, "svg", picture.folder, std::move(bytes), size);
            if (decoded.image.isNull()) {
                if (!decoded.busy) picture.refused = true;
                LogRefusal(picture.path, decoded.why);
                return QPixmap();
            }
            drawn = QPixmap::fromImage(std::move(decoded.image));
        }
        if (IsGuiThread()) Pictures().KeepRendered(picture.serial, size, drawn);
        return drawn;
    }

    // Kept with the picture's entry, or read again where they went under the bound.
    static QByteArray VectorBytes(const SkinPicture& picture) {
        QByteArray bytes = Pictures().VectorBytes(picture.path, picture.key);
        if (!bytes.isNull()) return bytes;
        Judged judged = ReadAndJudge(picture.path);
        if (judged.kind != Kind::Vector || KeyOf(judged.bytes) != picture.key) return QByteArray();
        if (IsGuiThread()) Pictures().KeepVectorBytes(picture.path, picture.key, judged.bytes);
        return judged.bytes;
    }

    std::shared_ptr<SkinPicture> m_picture;
};

}  // namespace

void ForgetSkinPictures() {
    Pictures().Forget();
    RetryPictureDecoder();
}

QPixmap LoadSkinPixmap(const QString& path) {
    CPictures::Entry entry;
    const Kind kind = Load(path, entry);
    return kind == Kind::Raster || kind == Kind::Vector ? entry.pixmap : QPixmap();
}

QIcon LoadSkinIcon(const QString& path) {
    CPictures::Entry entry;
    const Kind kind = Load(path, entry);
    if (kind != Kind::Raster && kind != Kind::Vector) return QIcon();
    // One icon per picture and skin: each new one would put entries of its own into Qt's pixmap
    // cache, and push out what views reuse.
    if (!entry.icon.isNull()) return entry.icon;
    auto picture =
        std::make_shared<SkinPicture>(path, kind, entry.key, entry.folder, entry.pixmap.size());
    // The pixels decoded at the size the picture declares are its first size drawn.
    if (kind == Kind::Vector && IsGuiThread()) {
        Pictures().KeepRendered(picture->serial, entry.pixmap.size(), entry.pixmap);
    }
    const QIcon icon(new CSkinIconEngine(std::move(picture)));
    if (IsGuiThread()) {
        entry.icon = icon;
        Pictures().Keep(path, std::move(entry));
    }
    return icon;
}

}  // namespace Kovrel
