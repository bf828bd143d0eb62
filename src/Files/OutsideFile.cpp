#include <Kovrel/Files/OutsideFile.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <algorithm>
#include <cerrno>

namespace Kovrel {

namespace {

class CDescriptor {
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

OutsideFileStatus ReadOutsideFile(const QString& path, qint64 maxSize, QByteArray& content) {
    content.clear();
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        return errno == ENOENT || errno == ENOTDIR ? OutsideFileStatus::Missing
                                                   : OutsideFileStatus::Unreadable;
    }
    const CDescriptor file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) return OutsideFileStatus::Unreadable;
    if (!S_ISREG(info.st_mode)) return OutsideFileStatus::NotRegular;
    if (info.st_size > maxSize) return OutsideFileStatus::TooLarge;
    // A regular file now: reads must wait for the data (some network file systems honour the
    // flag).
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return OutsideFileStatus::Unreadable;
    }

    // The file may grow or shrink while it is read; one byte over the bound tells the first.
    const qint64 limit = maxSize + 1;
    QByteArray bytes(static_cast<int>(std::min<qint64>(info.st_size + 1, limit)),
                     Qt::Uninitialized);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got == limit) return OutsideFileStatus::TooLarge;
            bytes.resize(static_cast<int>(std::min<qint64>(got * 2, limit)));
        }
        const ssize_t read =
            ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return OutsideFileStatus::Unreadable;
        if (read == 0) break;
        got += read;
    }
    bytes.resize(static_cast<int>(got));
    content.swap(bytes);
    return OutsideFileStatus::Read;
}

OutsideFileStatus ReadOutsideData(const QString& path, qint64 maxSize, QByteArray& content,
                                  const char** why) {
    content.clear();
    const char* ignored = nullptr;
    const char*& reason = why != nullptr ? *why : ignored;
    reason = nullptr;
    if (!path.startsWith(QLatin1Char(':'))) return ReadOutsideFile(path, maxSize, content);
    const QResource resource(path);
    if (!resource.isValid()) return OutsideFileStatus::Missing;
    if (QFileInfo(path).isDir()) return OutsideFileStatus::NotRegular;
    const qint64 size = resource.uncompressedSize();
    if (size < 0) {
        reason = "declares no uncompressed size";
        return OutsideFileStatus::Unreadable;
    }
    if (size > maxSize) return OutsideFileStatus::TooLarge;
    const auto* stored = reinterpret_cast<const char*>(resource.data());
    if (stored == nullptr) return OutsideFileStatus::Unreadable;
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        content = QByteArray(stored, static_cast<int>(size));
        return OutsideFileStatus::Read;
    }
    if (resource.compressionAlgorithm() == QResource::ZlibCompression) {
        // The stream states its inflated size in its first four bytes. Qt inflates into that size
        // and hands out the whole buffer even where the stream filled less of it: inflated here,
        // into that size and never more, and taken only when the stream fills exactly the size
        // stated.
        if (resource.size() < 4) return OutsideFileStatus::Unreadable;
        QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
        uLongf length = static_cast<uLongf>(size);
        if (::uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length,
                         reinterpret_cast<const Bytef*>(stored + 4),
                         static_cast<uLong>(resource.size() - 4)) != Z_OK ||
            length != static_cast<uLongf>(size)) {
            reason = "does not inflate to the size it declares";
            return OutsideFileStatus::Unreadable;
        }
        content.swap(bytes);
        return OutsideFileStatus::Read;
    }
    // Qt inflates any other stream whole when it is opened, into the size the stream states
    // (within the bound, judged above).
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = "cannot be inflated";
        return OutsideFileStatus::Unreadable;
    }
    QByteArray bytes = file.read(size + 1);
    if (bytes.size() != size) {
        reason = "does not inflate to the size it declares";
        return OutsideFileStatus::Unreadable;
    }
    content.swap(bytes);
    return OutsideFileStatus::Read;
}

const char* DescribeOutsideFileStatus(OutsideFileStatus status) {
    switch (status) {
        case OutsideFileStatus::Read:
            return "was read";
        case OutsideFileStatus::Missing:
            return "is missing";
        case OutsideFileStatus::NotRegular:
            return "is not a regular file";
        case OutsideFileStatus::TooLarge:
            return "is larger than its bound";
        case OutsideFileStatus::Unreadable:
            break;
    }
    return "cannot be read";
}

}  // namespace Kovrel
