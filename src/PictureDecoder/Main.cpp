// The library's picture decoder: a process of its own that turns the bytes of an outside picture
// into pixels. Qt's decoders and its SVG renderer spend what a picture makes them spend, which no
// look at the bytes beforehand bounds; here a picture can take at most this process, under its
// own memory bound, and the library kills it when it does not answer in time.
//
// It serves requests on descriptor 3 until the library closes its end (see PictureProtocol.h), and
// never outlives its client: it ends when the client's end of the channel is gone (even in the
// middle of a picture), when the client's thread that started it ends, and when a picture takes
// more processor time than the client gave it.

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "Managers/PictureProtocol.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KOVREL_DECODER_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KOVREL_DECODER_SANITIZED 1
#endif
#endif

#ifndef KOVREL_DECODER_SANITIZED
// Qt's decoders take a failed allocation for a picture with less in it (an SVG draws what it
// could decode of its images and leaves the rest out): any allocation refused under the memory
// bound refuses the picture.
namespace {
volatile bool g_exhausted = false;
}
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t size) {
    void* block = __libc_malloc(size);
    if (block == nullptr && size != 0) g_exhausted = true;
    return block;
}
void* calloc(size_t count, size_t size) {
    void* block = __libc_calloc(count, size);
    if (block == nullptr && count != 0 && size != 0) g_exhausted = true;
    return block;
}
void* realloc(void* old, size_t size) {
    void* block = __libc_realloc(old, size);
    if (block == nullptr && size != 0) g_exhausted = true;
    return block;
}
}
#define KOVREL_DECODER_EXHAUSTED() g_exhausted
#define KOVREL_DECODER_RESET() (g_exhausted = false)
#else
#define KOVREL_DECODER_EXHAUSTED() false
#define KOVREL_DECODER_RESET() ((void)0)
#endif

namespace {

using namespace Kovrel::PictureProtocol;

constexpr int kChannel = 3;

// The whole of size bytes through read or write, however many calls it takes.
template <class Call, class Bytes>
bool Whole(Call call, Bytes data, qint64 size) {
    while (size > 0) {
        const ssize_t done = call(kChannel, data, static_cast<size_t>(size));
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        data += done;
        size -= done;
    }
    return true;
}

bool ReadAll(char* data, qint64 size) {
    return Whole(::read, data, size);
}

bool WriteAll(const char* data, qint64 size) {
    return Whole(::write, data, size);
}

bool Answer(quint8 status, const QByteArray& head, const uchar* tail = nullptr,
            qint64 tailSize = 0) {
    char length[4];
    qToLittleEndian<quint32>(static_cast<quint32>(1 + head.size() + tailSize), length);
    const char kind = static_cast<char>(status);
    return WriteAll(length, 4) && WriteAll(&kind, 1) && WriteAll(head.constData(), head.size()) &&
           WriteAll(reinterpret_cast<const char*>(tail), tailSize);
}

bool Refuse(const QString& why) {
    return Answer(kRefused, why.toUtf8().left(static_cast<int>(kMaxRefusalBytes)));
}

bool Within(const QSize& size) {
    return size.width() > 0 && size.height() > 0 &&
           qint64(size.width()) * size.height() <= kMaxPixels;
}

QString Dimensions(const QSize& size) {
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The picture may take the processor for the milliseconds its client gives it, rounded up to the
// second the limit counts in, beyond what this process has taken so far: a picture whose client
// has gone and that nothing else stops ends here (SIGXCPU).
void LimitProcessorTime(quint32 milliseconds) {
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    const rlim_t soft = static_cast<rlim_t>(used.tv_sec) + 1 + (milliseconds + 999) / 1000;
    const struct rlimit limit { soft, soft + 1 };
    ::setrlimit(RLIMIT_CPU, &limit);
}

bool Serve(const QByteArray& request) {
    if (request.size() < 2) return Refuse(QStringLiteral("the request is damaged"));
    const quint8 kind = static_cast<quint8>(request[0]);
    const int formatLength = static_cast<quint8>(request[1]);
    if (request.size() < 2 + formatLength + 2)
        return Refuse(QStringLiteral("the request is damaged"));
    const QByteArray format = request.mid(2, formatLength);
    int at = 2 + formatLength;
    // The folder a vector picture's relative paths name pictures in, as the client judged them;
    // none (a resource's) is no folder of the client's, which the client lets no relative path
    // reach.
    const int folderLength = qFromLittleEndian<quint16>(request.constData() + at);
    if (request.size() < at + 2 + folderLength + 8)
        return Refuse(QStringLiteral("the request is damaged"));
    const QString folder = QString::fromUtf8(request.constData() + at + 2, folderLength);
    at += 2 + folderLength;
    QDir::setCurrent(folder.isEmpty() ? QDir::rootPath() : folder);
    if (request.size() < at + 12) return Refuse(QStringLiteral("the request is damaged"));
    const QSize asked(static_cast<int>(qFromLittleEndian<quint32>(request.constData() + at)),
                      static_cast<int>(qFromLittleEndian<quint32>(request.constData() + at + 4)));
    LimitProcessorTime(qFromLittleEndian<quint32>(request.constData() + at + 8));
    at += 12;
    QByteArray bytes = QByteArray::fromRawData(request.constData() + at, request.size() - at);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind == kVector ? QByteArray("svg") : format);
    reader.setAutoTransform(false);
    const QSize declared = reader.size();
    if (declared.isValid() && !Within(declared)) {
        return Refuse(QStringLiteral("it declares %1 pixels").arg(Dimensions(declared)));
    }
    if (!asked.isEmpty()) {
        if (!Within(asked))
            return Refuse(QStringLiteral("%1 pixels are asked").arg(Dimensions(asked)));
        reader.setScaledSize(asked);
    } else if (kind == kVector && !declared.isValid()) {
        return Refuse(QStringLiteral("it declares no size"));
    }
    QImage image;
    KOVREL_DECODER_RESET();
    const bool read = reader.read(&image);
    if (KOVREL_DECODER_EXHAUSTED()) {
        // What ran out of memory here may have left the heap and Qt's caches in any state: the
        // client is told, and the next picture meets a fresh decoder.
        image = QImage();
        Answer(kSpent, QByteArray("it needs more memory than a picture may take"));
        return false;
    }
    if (!read || image.isNull()) {
        return Refuse(QStringLiteral("it cannot be decoded (%1)").arg(reader.errorString()));
    }
    // What a decoder makes may be larger than the header said (a GIF's screen, for one).
    if (!Within(image.size())) {
        return Refuse(QStringLiteral("it decodes to %1 pixels").arg(Dimensions(image.size())));
    }
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (KOVREL_DECODER_EXHAUSTED()) {
        image = QImage();
        Answer(kSpent, QByteArray("it needs more memory than a picture may take"));
        return false;
    }
    if (image.isNull()) return Refuse(QStringLiteral("it cannot be converted"));
    QByteArray head(8, '\0');
    qToLittleEndian<quint32>(static_cast<quint32>(image.width()), head.data());
    qToLittleEndian<quint32>(static_cast<quint32>(image.height()), head.data() + 4);
    // One row after the other, without the padding a row may carry.
    QByteArray pixels;
    const qint64 row = qint64(image.width()) * 4;
    if (image.bytesPerLine() == row) {
        return Answer(kPixels, head, image.constBits(), row * image.height());
    }
    pixels.reserve(static_cast<int>(row * image.height()));
    for (int y = 0; y < image.height(); ++y) {
        pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), static_cast<int>(row));
    }
    return Answer(kPixels, head, reinterpret_cast<const uchar*>(pixels.constData()), pixels.size());
}

// The client's end of the channel closes when the client ends, however it ends: a thread that
// watches for that ends the decoder then, whatever picture it is drawing.
void* WatchClient(void*) {
    for (;;) {
        pollfd p{kChannel, POLLRDHUP, 0};
        const int ready = ::poll(&p, 1, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready != 0) ::_exit(0);
    }
}

// A parent-death signal comes when the thread that started this process ends: asked for only
// when that is the client's main thread (a worker of the client may end long before it), and the
// parent checked after it, for a client that ended before the signal was asked for.
bool FollowClient(int argc, char** argv) {
    if (argc < 3) return false;
    const pid_t client = static_cast<pid_t>(std::strtol(argv[1], nullptr, 10));
    if (std::strcmp(argv[2], "main") == 0) ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (client <= 0 || ::getppid() != client) return false;
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 64 * 1024);
    pthread_t watcher;
    const bool started = ::pthread_create(&watcher, &attributes, WatchClient, nullptr) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

void Bound() {
    const struct rlimit noCore { 0, 0 };
    ::setrlimit(RLIMIT_CORE, &noCore);
#ifndef KOVREL_DECODER_SANITIZED
    // Sanitizers map terabytes of shadow memory up front: there, the deadline alone holds.
    const struct rlimit data {
        static_cast<rlim_t>(kDecoderDataBytes), static_cast<rlim_t>(kDecoderDataBytes)
    };
    ::setrlimit(RLIMIT_DATA, &data);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing of the host but the channel: descriptors it left open stay with it.
    ::close_range(kChannel + 1, ~0U, 0);
    if (!FollowClient(argc, argv)) return 1;
    Bound();
    // Fonts and painting need a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What Qt would say of a picture goes nowhere: the library logs the refusal itself.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication application(argc, argv);
    if (!WriteAll(&kReady, 1)) return 1;
    // It ends when the library closes its end, or is killed: it has nothing to write back or
    // tidy away, so it leaves at once, without the toolkit's teardown.
    for (;;) {
        char length[4];
        if (!ReadAll(length, 4)) ::_exit(0);
        const quint32 size = qFromLittleEndian<quint32>(length);
        if (size > kMaxMessageBytes) ::_exit(1);
        QByteArray request(static_cast<int>(size), Qt::Uninitialized);
        if (!ReadAll(request.data(), size) || !Serve(request)) ::_exit(0);
    }
}
