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
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

extern char** environ;

namespace Kovrel {

namespace {

using Clock = std::chrono::steady_clock;
using namespace PictureProtocol;

// Unsent: the deadline passed before the request could go (a decoder's start took it).
enum class Outcome { Done, Stopped, Late, Unsent };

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

// waitid's kind for a pidfd (P_PIDFD), which the C library may not name yet.
constexpr idtype_t kByPidfd = static_cast<idtype_t>(3);

// The first line of what a decoder says of a refusal, as much of it as a log line takes.
QString RefusalLine(const QByteArray& said) {
    int end = 0;
    while (end < said.size() && end < kMaxRefusalLineBytes && said[end] != '\n' &&
           said[end] != '\r') {
        ++end;
    }
    return QString::fromUtf8(said.constData(), end);
}

// A decoder that has to be killed is killed and reaped within the call's deadline too: what is
// asked of it ends this much sooner (a tenth of the call, at most this).
constexpr qint64 kStopReserveMs = 100;

// One decoder process, as its reaper finds it. The decoder is held by a pidfd where the kernel
// has them, so that no signal reaches a process that took its number after a host reaping its own
// children freed it, and reaped by a thread of its own the moment it ends, between pictures too.
// Where there are no pidfds (an older kernel, a process under a tool that does not know them) it
// is followed by its number: the reaper first waits for its end without reaping it, and reaps it
// only under lock, which a stop takes to signal it, so that the number signalled is never a freed
// one (unless a host reaps it first, which nothing here can see).
struct CChild {
    ~CChild() {
        if (pidfd >= 0) ::close(pidfd);
    }

    int Wait(siginfo_t& info, int options) const {
        int waited;
        do {
            waited = pidfd >= 0 ? ::waitid(kByPidfd, static_cast<id_t>(pidfd), &info, options)
                                : ::waitid(P_PID, static_cast<id_t>(pid), &info, options);
        } while (waited < 0 && errno == EINTR);
        return waited;
    }

    // Waits for the decoder's end, then reaps it under lock and says how it ended.
    void Reaped() {
        siginfo_t info{};
        const int waited = Wait(info, WEXITED | WNOWAIT);
        bool mine = false;
        {
            std::lock_guard<std::mutex> held(lock);
            siginfo_t reaped{};
            if (waited == 0) Wait(reaped, WEXITED);
            endCode = waited == 0 ? info.si_code : 0;
            endStatus = waited == 0 ? info.si_status : 0;
            ended = true;
            mine = abandoned;
            end.notify_all();
        }
        if (mine) delete this;
    }

    static void* Reap(void* self) {
        static_cast<CChild*>(self)->Reaped();
        return nullptr;
    }

    pid_t pid = -1;
    int pidfd = -1;
    std::mutex lock;  // the reaper reaps, and a stop signals a decoder without a pidfd, under it
    std::condition_variable end;
    std::atomic<bool> ended{false};  // set under lock
    bool abandoned = false;          // under lock: its stop could not wait, the reaper frees it
    int endCode = 0;                 // as the reaper found it, under lock
    int endStatus = 0;
};

class CDecoder {
public:
    ~CDecoder() { Stop(Clock::now() + std::chrono::milliseconds(kPictureDecoderDeadlineMs)); }

    DecodedPicture Decode(bool vector, const QByteArray& format, const QString& folder,
                          QByteArray& bytes, const QSize& asked, qint64 budgetMs) {
        // One deadline for the call: the wait for a decoder that draws another thread's picture,
        // a decoder's start and a decoder's stop all count against it.
        const qint64 allowed = qBound<qint64>(0, budgetMs, kPictureDecoderDeadlineMs);
        const auto deadline = Clock::now() + std::chrono::milliseconds(allowed);
        const auto answerBy =
            deadline - std::chrono::milliseconds(qMin<qint64>(allowed / 10, kStopReserveMs));
        std::unique_lock<std::timed_mutex> lock(m_mutex, std::defer_lock);
        const auto busy = [] {
            DecodedPicture refused;
            refused.why = QStringLiteral("its decoder drew other pictures until its deadline");
            refused.busy = true;
            return refused;
        };
        // Got past its deadline waiting: neither starts a decoder nor stops the one there.
        if (allowed <= 0 || !lock.try_lock_until(answerBy) || Clock::now() >= answerBy) {
            return busy();
        }
        // What the picture cost: everything done for it while it held the decoder (a start it
        // needed included).
        const auto held = Clock::now();
        const auto spentMs = [&held] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - held)
                .count();
        };
        // One that passed its deadline took all the time it had, though its stop was quicker.
        const auto spentAllMs = [&] {
            return qMax<qint64>(
                spentMs(),
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - held).count());
        };
        QString why;
        // A skin has come in since this decoder started, or it ended between pictures (killed,
        // or it crashed on an earlier picture): this picture gets a fresh one.
        if (m_child != nullptr && (m_startedIn != m_wanted.load() || m_child->ended.load())) {
            Stop(deadline);
        }
        // One that ends during this picture's request may have ended before it came: the picture
        // is then tried once more, with a fresh one.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const bool fresh = m_child == nullptr;
            if (fresh) {
                const Outcome started = Start(why, answerBy, deadline, allowed);
                if (started == Outcome::Unsent) {
                    DecodedPicture unsent = busy();
                    unsent.spentMs = spentMs();
                    return unsent;
                }
                if (started == Outcome::Late) return Refusal(why, spentAllMs());
                if (started != Outcome::Done) return Refusal(why, spentMs());
            }
            DecodedPicture decoded;
            bool spent = false;
            const Outcome outcome =
                Exchange(vector, format, folder, bytes, asked, answerBy, decoded, spent);
            // A decoder that ran out of memory serves no other picture: its heap and Qt's caches
            // inside it are what the next picture would meet.
            if (spent) Stop(deadline);
            decoded.spentMs = spentMs();
            if (outcome == Outcome::Done) return decoded;
            if (outcome == Outcome::Unsent) {
                DecodedPicture unsent = busy();
                unsent.spentMs = decoded.spentMs;
                return unsent;
            }
            if (outcome == Outcome::Late) {
                Stop(deadline);
                return Refusal(
                    QStringLiteral("its decoder gave no answer within %1 ms").arg(allowed),
                    spentAllMs());
            }
            why = Stop(deadline);
            if (fresh) break;
        }
        return Refusal(QStringLiteral("its decoder stopped (%1)").arg(why), spentMs());
    }

    // Never waits for a picture in progress: the next picture notices.
    void Retry() { ++m_wanted; }

    // A setting made before pictures are asked: it waits for a picture in progress.
    void SetPath(const QString& path) {
        std::lock_guard<std::timed_mutex> lock(m_mutex);
        Stop(Clock::now() + std::chrono::milliseconds(kPictureDecoderDeadlineMs));
        {
            std::lock_guard<std::mutex> named(m_pathLock);
            m_path = path;
        }
        m_startFailure.clear();
    }

    // Neither waits for a picture in progress.
    QString Path() {
        std::lock_guard<std::mutex> named(m_pathLock);
        return m_path.isEmpty() ? InstalledPath() : m_path;
    }
    qint64 Pid() const { return m_runningPid.load(); }

    // A fork copies the mutex as it is: it is taken across the fork, so that no copy of it is
    // left locked by a thread the child does not have. The child's decoder is the parent's (and
    // its reaper a thread the child does not have), and the child starts one of its own at its
    // first picture.
    // The reaper holds its child's lock only for a moment and never waits under it, so it is
    // taken second.
    void BeforeFork() {
        m_mutex.lock();
        if (m_child != nullptr) m_child->lock.lock();
    }
    void AfterForkInParent() {
        if (m_child != nullptr) m_child->lock.unlock();
        m_mutex.unlock();
    }
    void AfterForkInChild() {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        if (m_child != nullptr) {
            m_child->lock.unlock();
            delete m_child;  // its pidfd with it
            m_child = nullptr;
        }
        m_runningPid = -1;
        m_mutex.unlock();
    }

private:
    static DecodedPicture Refusal(const QString& why, qint64 spentMs) {
        DecodedPicture refused;
        refused.why = why;
        refused.spentMs = spentMs;
        return refused;
    }

    // Done, Unsent (no time was left to start one), Late (it did not start in the call's time,
    // which says nothing of the next call's) or Stopped (it cannot be started in this skin).
    Outcome Start(QString& why, Clock::time_point answerBy, Clock::time_point deadline,
                  qint64 allowedMs) {
        const quint64 generation = m_wanted.load();
        if (!m_startFailure.isEmpty() && m_failedIn == generation) {
            why = m_startFailure;
            return Outcome::Stopped;
        }
        m_startFailure.clear();
        const Outcome started = Spawn(why, answerBy, deadline, allowedMs);
        if (started == Outcome::Stopped) {
            m_startFailure = why;
            m_failedIn = generation;
        }
        if (started == Outcome::Done) m_startedIn = generation;
        return started;
    }

    Outcome Spawn(QString& why, Clock::time_point answerBy, Clock::time_point deadline,
                  qint64 allowedMs) {
        const QString path = Path();
        const QByteArray name = QFile::encodeName(path);
        struct stat info {};
        if (path.isEmpty() || ::stat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
            why = QStringLiteral("its decoder %1 is missing").arg(path);
            return Outcome::Stopped;
        }
        if (Clock::now() >= answerBy) return Outcome::Unsent;
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            why = QStringLiteral("no channel to its decoder: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return Outcome::Stopped;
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
            why = QStringLiteral("its decoder %1 cannot be started: %2")
                      .arg(path, QString::fromLocal8Bit(std::strerror(failed)));
            return Outcome::Stopped;
        }
        m_fd = ends[0];
        if (!Follow(pid)) {
            why = QStringLiteral("its decoder %1 cannot be followed: %2")
                      .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return Outcome::Stopped;
        }
        char ready = 0;
        const Outcome outcome = Receive(m_fd, &ready, 1, answerBy);
        if (outcome == Outcome::Done && ready == kReady) return Outcome::Done;
        // Half started: ended and reaped within the call's deadline, like a decoder that passed
        // it drawing.
        const QString stopped = Stop(deadline);
        if (outcome == Outcome::Late) {
            why = QStringLiteral("its decoder %1 did not start within %2 ms")
                      .arg(path)
                      .arg(allowedMs);
            return Outcome::Late;
        }
        why = QStringLiteral("its decoder %1 did not start (%2)").arg(path, stopped);
        return Outcome::Stopped;
    }

    // Follows the decoder just started (see CChild). One that cannot be followed is killed and
    // reaped at once: it has done nothing yet that would keep it from ending.
    bool Follow(pid_t pid) {
        auto* child = new CChild;
        child->pid = pid;
        // Without a pidfd (none in this kernel, or none to be had now) it is followed by its
        // number.
        child->pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        // Still this process's child: not reaped by a host between the start and the pidfd.
        siginfo_t probe{};
        bool ours = child->Wait(probe, WEXITED | WNOHANG | WNOWAIT) == 0;
        if (!ours && child->pidfd >= 0 && errno == EINVAL) {
            // A kernel with pidfds that waitid does not take yet.
            ::close(child->pidfd);
            child->pidfd = -1;
            ours = child->Wait(probe, WEXITED | WNOHANG | WNOWAIT) == 0;
        }
        int error = errno;
        if (ours) {
            pthread_attr_t attributes;
            pthread_attr_init(&attributes);
            pthread_attr_setstacksize(&attributes, 64 * 1024);
            error = ::pthread_create(&m_reaper, &attributes, &CChild::Reap, child);
            pthread_attr_destroy(&attributes);
            if (error == 0) {
                m_child = child;
                m_runningPid = pid;
                return true;
            }
            if (child->pidfd >= 0)
                ::syscall(SYS_pidfd_send_signal, child->pidfd, SIGKILL, nullptr, 0);
            else
                ::kill(pid, SIGKILL);
            siginfo_t reaped{};
            child->Wait(reaped, WEXITED);
        }
        delete child;
        ::close(m_fd);
        m_fd = -1;
        errno = error;
        return false;
    }

    // Kills the decoder and says how it ended. Its end is waited for until the deadline; one that
    // has not ended by then is left to its reaper, which reaps it when it does.
    QString Stop(Clock::time_point deadline) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
        if (m_child == nullptr) return QString();
        CChild* const child = m_child;
        m_child = nullptr;
        m_runningPid = -1;
        std::unique_lock<std::mutex> lock(child->lock);
        if (child->pidfd >= 0)
            ::syscall(SYS_pidfd_send_signal, child->pidfd, SIGKILL, nullptr, 0);
        else if (!child->ended)
            ::kill(child->pid, SIGKILL);
        if (!child->end.wait_until(lock, deadline, [child] { return child->ended.load(); })) {
            child->abandoned = true;
            lock.unlock();
            ::pthread_detach(m_reaper);
            return QStringLiteral("it did not end in time");
        }
        const int code = child->endCode;
        const int status = child->endStatus;
        lock.unlock();
        ::pthread_join(m_reaper, nullptr);
        delete child;
        switch (code) {
            case CLD_EXITED:
                return QStringLiteral("exit status %1").arg(status);
            case CLD_KILLED:
            case CLD_DUMPED:
                return QStringLiteral("signal %1").arg(status);
            default:
                return QStringLiteral("it ended");
        }
    }

    Outcome Exchange(bool vector, const QByteArray& format, const QString& folder,
                     QByteArray& bytes, const QSize& asked, Clock::time_point deadline,
                     DecodedPicture& decoded, bool& spent) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Outcome::Unsent;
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
        qToLittleEndian<quint32>(static_cast<quint32>(left), at + 8);
        Outcome outcome = Send(m_fd, head.constData(), head.size(), deadline);
        if (outcome == Outcome::Done)
            outcome = Send(m_fd, bytes.constData(), bytes.size(), deadline);
        if (outcome != Outcome::Done) return outcome;
        char answerHead[5];
        outcome = Receive(m_fd, answerHead, 5, deadline);
        if (outcome != Outcome::Done) return outcome;
        const quint32 length = qFromLittleEndian<quint32>(answerHead);
        if (length < 1 || length > kMaxMessageBytes) return Outcome::Stopped;
        const quint8 status = static_cast<quint8>(answerHead[4]);
        if (status == kRefused || status == kSpent) {
            if (length - 1 > kMaxRefusalBytes) return Outcome::Stopped;
            QByteArray why(static_cast<int>(length - 1), Qt::Uninitialized);
            outcome = Receive(m_fd, why.data(), why.size(), deadline);
            decoded.why = RefusalLine(why);
            spent = status == kSpent;
            return outcome;
        }
        if (status != kPixels) return Outcome::Stopped;
        // Answered: the bytes are not sent again, and need not stay beside the pixels.
        bytes = QByteArray();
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

    std::timed_mutex m_mutex;
    std::mutex m_pathLock;  // held only to read or write m_path
    QString m_path;
    QString m_startFailure;
    quint64 m_failedIn = 0;   // the skin the start failed in: tried again in the next
    quint64 m_startedIn = 0;  // the skin the running decoder started in
    std::atomic<quint64> m_wanted{1};
    CChild* m_child = nullptr;  // the running decoder
    pthread_t m_reaper{};       // its reaper
    std::atomic<qint64> m_runningPid{-1};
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
                               QByteArray bytes, const QSize& asked, qint64 budgetMs) {
    return Decoder().Decode(vector, format, folder, bytes, asked, budgetMs);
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
