/*
 * Reads a Qt resource whole into a byte array while holding the size it declares to the caller's
 * bound. The path forks on how the resource is stored: plain bytes are copied, zlib data goes
 * through the local Inflate, and other compressions are left to Qt by way of QFile. On each path
 * the size is compared with the bound before a buffer is made for it, and content is filled only
 * just before Read is returned, so a failure leaves it empty.
 */
#include <Kovrel/Files/OutsideResource.h>
#include <zlib.h>

#include <QFile>
#include <QResource>
#include <QtEndian>
#include <climits>

namespace Kovrel {

namespace {

// A zlib stream after its 32-bit size word, inflated into exactly that many bytes: one byte more
// from the stream, or fewer at its end, and it is refused.
bool Inflate(const uchar* data, qint64 size, qint64 declared, QByteArray& out) {
    // zlib counts its input in a 32-bit uInt, so a larger size would be cut short by the cast
    // below.
    if (size > UINT_MAX) return false;
    // The spare byte exposes a stream that is too long: with 10 declared the buffer holds 11, a
    // longer stream fills it, and produced is then 11 instead of 10.
    out = QByteArray(static_cast<int>(declared + 1), Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int result;
    do {
        result = inflate(&stream, Z_FINISH);
    } while (result == Z_OK && stream.avail_out > 0 && stream.avail_in > 0);
    const qint64 produced = out.size() - qint64(stream.avail_out);
    inflateEnd(&stream);
    // The count alone is not enough: a stream cut off just before its checksum can yield the
    // declared size without reaching Z_STREAM_END.
    if (result != Z_STREAM_END || produced != declared) return false;
    out.resize(static_cast<int>(declared));
    return true;
}

}  // namespace

OutsideFileStatus ReadOutsideResource(const QString& path, qint64 maxSize, QByteArray& content,
                                      const char** why) {
    content.clear();
    const char* ignored = nullptr;
    // Bound to the caller's pointer or to a local one, so the returns below can set a reason
    // without testing why.
    const char*& reason = why != nullptr ? *why : ignored;
    reason = nullptr;
    const QResource resource(path);
    if (!resource.isValid()) return OutsideFileStatus::Missing;
    const auto* data = resource.data();
    const qint64 size = resource.size();
    switch (resource.compressionAlgorithm()) {
        case QResource::NoCompression:
            if (size > maxSize) return OutsideFileStatus::TooLarge;
            if (data == nullptr) return OutsideFileStatus::Unreadable;
            content = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size));
            return OutsideFileStatus::Read;
        case QResource::ZlibCompression: {
            if (data == nullptr || size < 4) return OutsideFileStatus::Unreadable;
            const qint64 declared = qFromBigEndian<quint32>(data);
            if (declared > maxSize) return OutsideFileStatus::TooLarge;
            QByteArray bytes;
            if (!Inflate(data + 4, size - 4, declared, bytes)) {
                reason = "does not inflate to the size it declares";
                return OutsideFileStatus::Unreadable;
            }
            content.swap(bytes);
            return OutsideFileStatus::Read;
        }
        default:
            break;
    }
    // Qt's own inflater for the other kinds: it takes the size the resource declares, which must
    // be known and within the bound first.
    const qint64 declared = resource.uncompressedSize();
    if (declared < 0) {
        reason = "declares no uncompressed size";
        return OutsideFileStatus::Unreadable;
    }
    if (declared > maxSize) return OutsideFileStatus::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = "cannot be inflated";
        return OutsideFileStatus::Unreadable;
    }
    // One byte more than declared is asked for, so that longer data shows up as a wrong size.
    QByteArray bytes = file.read(declared + 1);
    if (bytes.size() != declared) {
        reason = "does not inflate to the size it declares";
        return OutsideFileStatus::Unreadable;
    }
    content.swap(bytes);
    return OutsideFileStatus::Read;
}

}  // namespace Kovrel
