#include <Kovrel/Managers/PictureDecoderClient.h>
#include <Kovrel/Managers/PictureProtocol.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>

extern char** environ;

namespace Kovrel {

namespace {

using Clock = std::chrono::steady_clock;
using namespace PictureProtocol;

enum class Outcome { Done, Stopped, Late };

// Waits until fd can be read or written, or the deadline passes.
bool Await(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

Outcome Send(int fd, const char* data, qint64 size, Clock::time_point deadline) {
    while (size > 0) {
        if (!Await(fd, POLLOUT, deadline)) return Outcome::Late;
        const ssize_t put =
            ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (put < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (put <= 0) return Outcome::Stopped;
        data += put;
        size -= put;
    }
    return Outcome::Done;
}

Outcome Receive(int fd, char* data, qint64 size, Clock::time_point deadline) {
    while (size > 0) {
        if (!Await(fd, POLLIN, deadline)) return Outcome::Late;
        const ssize_t got = ::recv(fd, data, static_cast<size_t>(size), MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return Outcome::Stopped;
        data += got;
        size -= got;
    }
    return Outcome::Done;
}

// The folder of the shared object that holds the library, as an absolute path: taken when it is
// loaded, before a host can change its working folder (the loader may name it by a relative
// path).
char g_libraryFolder[PATH_MAX] = {};

__attribute__((constructor)) void RememberLibraryFolder() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&DecodeInDecoder), &info) == 0 ||
        info.dli_fname == nullptr || *info.dli_fname == '\0') {
        return;
    }
    std::string name = info.dli_fname;
    if (name.front() != '/') {
        char working[PATH_MAX];
        if (::getcwd(working, sizeof working) == nullptr) return;
        name = std::string(working) + '/' + name;
    }
    const size_t slash = name.rfind('/');
    if (slash >= sizeof g_libraryFolder) return;
    std::memcpy(g_libraryFolder, name.data(), slash);
    g_libraryFolder[slash] = '\0';
}

QString InstalledPath() {
    if (g_libraryFolder[0] == '\0') return QString();
    return QFile::decodeName(g_libraryFolder) + QStringLiteral("/kovrel/kovrel-picture-decoder");
}

class CDecoder {
public:
    ~CDecoder() { Stop(); }

    DecodedPicture Decode(bool vector, const QByteArray& format, const QString& folder,
                          const QByteArray& bytes, const QSize& asked) {
        std::lock_guard<std::mutex> lock(m_mutex);
        QString why;
        // A decoder that was already running may have stopped since (killed, or it crashed on
        // an earlier picture): this picture then gets a fresh one, once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const bool fresh = m_pid < 0;
            if (fresh && !Start(why)) return {QImage(), why};
            DecodedPicture decoded;
            const Outcome outcome = Exchange(vector, format, folder, bytes, asked, decoded);
            if (outcome == Outcome::Done) return decoded;
            if (outcome == Outcome::Late) {
                Stop();
                return {QImage(), QStringLiteral("its decoder gave no answer within %1 ms")
                                      .arg(kPictureDecoderDeadlineMs)};
            }
            why = Stop();
            if (fresh) break;
        }
        return {QImage(), QStringLiteral("its decoder stopped (%1)").arg(why)};
    }

    void Retry() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_startFailure.clear();
    }

    void SetPath(const QString& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Stop();
        m_path = path;
        m_startFailure.clear();
    }

    QString Path() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_path.isEmpty() ? InstalledPath() : m_path;
    }

    qint64 Pid() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pid;
    }

    // A fork copies the mutex as it is: it is taken across the fork, so that no copy of it is
    // left locked by a thread the child does not have. The child's decoder is the parent's, and
    // the child starts one of its own at its first picture.
    void BeforeFork() { m_mutex.lock(); }
    void AfterForkInParent() { m_mutex.unlock(); }
    void AfterForkInChild() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        m_pid = -1;
        m_mutex.unlock();
    }

private:
    bool Start(QString& why) {
        if (!m_startFailure.isEmpty()) {
            why = m_startFailure;
            return false;
        }
        const QString path = m_path.isEmpty() ? InstalledPath() : m_path;
        const QByteArray name = QFile::encodeName(path);
        struct stat info {};
        if (path.isEmpty() || ::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
            m_startFailure = QStringLiteral("its decoder %1 is missing").arg(path);
            why = m_startFailure;
            return false;
        }
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            why = QStringLiteral("no channel to its decoder: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 3);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        // It follows this process (see PictureProtocol.h): a parent-death signal only where the
        // thread that starts it lives as long as the process.
        QByteArray client = QByteArray::number(qint64(::getpid()));
        QByteArray thread = ::gettid() == ::getpid() ? "main" : "thread";
        char* const argv[] = {const_cast<char*>(name.constData()), client.data(), thread.data(),
                              nullptr};
        pid_t pid = -1;
        const int failed =
            ::posix_spawn(&pid, name.constData(), &actions, &attributes, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(ends[1]);
        if (failed != 0) {
            ::close(ends[0]);
            m_startFailure = QStringLiteral("its decoder %1 cannot be started: %2")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(failed)));
            why = m_startFailure;
            return false;
        }
        m_pid = pid;
        m_fd = ends[0];
        char ready = 0;
        const Outcome outcome = Receive(
            m_fd, &ready, 1, Clock::now() + std::chrono::milliseconds(kPictureDecoderStartMs));
        if (outcome != Outcome::Done || ready != kReady) {
            const QString stopped = Stop();
            m_startFailure =
                outcome == Outcome::Late
                    ? QStringLiteral("its decoder %1 did not start within %2 ms")
                          .arg(path)
                          .arg(kPictureDecoderStartMs)
                    : QStringLiteral("its decoder %1 did not start (%2)").arg(path, stopped);
            why = m_startFailure;
            return false;
        }
        return true;
    }

    // Kills the decoder and says how it ended.
    QString Stop() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        if (m_pid < 0) return QString();
        ::kill(m_pid, SIGKILL);
        int status = 0;
        pid_t waited;
        do {
            waited = ::waitpid(m_pid, &status, 0);
        } while (waited < 0 && errno == EINTR);
        m_pid = -1;
        if (waited < 0) return QStringLiteral("it ended");
        if (WIFSIGNALED(status)) return QStringLiteral("signal %1").arg(WTERMSIG(status));
        return QStringLiteral("exit status %1").arg(WEXITSTATUS(status));
    }

    Outcome Exchange(bool vector, const QByteArray& format, const QString& folder,
                     const QByteArray& bytes, const QSize& asked, DecodedPicture& decoded) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(kPictureDecoderDeadlineMs);
        const QByteArray where = folder.toUtf8().left(0xffff);
        QByteArray head(4 + 2 + format.size() + 2 + where.size() + 12, '\0');
        qToLittleEndian<quint32>(static_cast<quint32>(head.size() - 4 + bytes.size()), head.data());
        head[4] = static_cast<char>(vector ? kVector : kRaster);
        head[5] = static_cast<char>(format.size());
        char* at = head.data() + 6;
        std::memcpy(at, format.constData(), static_cast<size_t>(format.size()));
        at += format.size();
        qToLittleEndian<quint16>(static_cast<quint16>(where.size()), at);
        std::memcpy(at + 2, where.constData(), static_cast<size_t>(where.size()));
        at += 2 + where.size();
        qToLittleEndian<quint32>(static_cast<quint32>(qMax(0, asked.width())), at);
        qToLittleEndian<quint32>(static_cast<quint32>(qMax(0, asked.height())), at + 4);
        qToLittleEndian<quint32>(static_cast<quint32>(kPictureDecoderDeadlineMs), at + 8);
        Outcome outcome = Send(m_fd, head.constData(), head.size(), deadline);
        if (outcome == Outcome::Done)
            outcome = Send(m_fd, bytes.constData(), bytes.size(), deadline);
        if (outcome != Outcome::Done) return outcome;
        char answerHead[5];
        outcome = Receive(m_fd, answerHead, 5, deadline);
        if (outcome != Outcome::Done) return outcome;
        const quint32 length = qFromLittleEndian<quint32>(answerHead);
        if (length < 1 || length > kMaxMessageBytes) return Outcome::Stopped;
        if (static_cast<quint8>(answerHead[4]) == kRefused) {
            QByteArray why(static_cast<int>(length - 1), Qt::Uninitialized);
            outcome = Receive(m_fd, why.data(), why.size(), deadline);
            decoded.why = QString::fromUtf8(why);
            return outcome;
        }
        char size[8];
        if (length < 9) return Outcome::Stopped;
        outcome = Receive(m_fd, size, 8, deadline);
        if (outcome != Outcome::Done) return outcome;
        const qint64 width = qFromLittleEndian<quint32>(size);
        const qint64 height = qFromLittleEndian<quint32>(size + 4);
        if (width <= 0 || height <= 0 || width * height > kMaxPixels ||
            qint64(length) != 9 + width * height * 4) {
            return Outcome::Stopped;
        }
        // The pixels go straight into the picture: no second copy of them.
        QImage image(static_cast<int>(width), static_cast<int>(height),
                     QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) return Outcome::Stopped;
        outcome =
            Receive(m_fd, reinterpret_cast<char*>(image.bits()), width * height * 4, deadline);
        if (outcome == Outcome::Done) decoded.image = std::move(image);
        return outcome;
    }

    std::mutex m_mutex;
    QString m_path;
    QString m_startFailure;
    pid_t m_pid = -1;
    int m_fd = -1;
};

CDecoder& Decoder() {
    static CDecoder* s_decoder = [] {
        static CDecoder decoder;
        ::pthread_atfork([] { Decoder().BeforeFork(); }, [] { Decoder().AfterForkInParent(); },
                         [] { Decoder().AfterForkInChild(); });
        return &decoder;
    }();
    return *s_decoder;
}

}  // namespace

DecodedPicture DecodeInDecoder(bool vector, const QByteArray& format, const QString& folder,
                               const QByteArray& bytes, const QSize& asked) {
    return Decoder().Decode(vector, format, folder, bytes, asked);
}

void RetryPictureDecoder() {
    Decoder().Retry();
}

void SetPictureDecoderPath(const QString& path) {
    Decoder().SetPath(path);
}

QString PictureDecoderPath() {
    return Decoder().Path();
}

qint64 PictureDecoderProcessId() {
    return Decoder().Pid();
}

}  // namespace Kovrel
