#include "QuorixGUIToolkit/ToolkitUtil.h"

#include <arpa/inet.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTextCodec>
#include <QThread>
#include <QTimer>
#include <algorithm>

namespace QuorixGUIToolkit {

namespace {

QMutex g_pathMutex;
QString g_targetPath;  // empty: the executable's folder

QString WithSeparator(QString path) {
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

QString ExecutableFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section('/', 0, -2);
}

QTextCodec* LocalCodec() {
    static QTextCodec* const codec = [] {
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        return gbk ? gbk : QTextCodec::codecForLocale();
    }();
    return codec;
}

// The four parts of a dotted quad, or false: four fields of one to three digits, each at most
// 255. Read in place, since the device tree asks this of every device row.
bool SplitIp4(const QString& text, int parts[4]) {
    const QChar* c = text.constData();
    const QChar* const end = c + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (c == end || *c != QLatin1Char('.')) return false;
            ++c;
        }
        int value = 0;
        int digits = 0;
        for (; c != end && *c != QLatin1Char('.'); ++c, ++digits) {
            if (*c < QLatin1Char('0') || *c > QLatin1Char('9') || digits == 3) return false;
            value = value * 10 + (c->unicode() - '0');
        }
        if (digits == 0 || value > 255) return false;
        parts[i] = value;
    }
    return c == end;
}

bool ParseIpv6Bytes(const QString& text, unsigned char bytes[16]) {
    if (text.isEmpty() || text.size() > 45) return false;
    const QByteArray latin = text.toLatin1();
    if (QString::fromLatin1(latin) != text) return false;  // nothing outside ASCII
    return inet_pton(AF_INET6, latin.constData(), bytes) == 1;
}

}  // namespace

QString GetTargetPath() {
    QMutexLocker lock(&g_pathMutex);
    return WithSeparator(g_targetPath.isEmpty() ? ExecutableFolder() : g_targetPath);
}

void SetTargetPath(const QString& path) {
    QMutexLocker lock(&g_pathMutex);
    g_targetPath = path;
}

QString GetTargetPathFile(const QString& name) {
    return QDir::cleanPath(GetTargetPath() + name);
}

bool ParseIp4(const QString& text) {
    int parts[4];
    return SplitIp4(text, parts);
}

bool ParseIpv6(const QString& text) {
    unsigned char bytes[16];
    return ParseIpv6Bytes(text, bytes);
}

QString IPToFullString(const QString& text) {
    int parts[4];
    if (SplitIp4(text, parts)) {
        QString full(15, QLatin1Char('.'));
        QChar* out = full.data();
        for (int i = 0; i < 4; ++i, out += 4) {
            out[0] = QLatin1Char(static_cast<char>('0' + parts[i] / 100));
            out[1] = QLatin1Char(static_cast<char>('0' + parts[i] / 10 % 10));
            out[2] = QLatin1Char(static_cast<char>('0' + parts[i] % 10));
        }
        return full;
    }
    unsigned char bytes[16];
    if (ParseIpv6Bytes(text, bytes)) {
        QStringList groups;
        for (int i = 0; i < 16; i += 2) {
            groups << QString::asprintf("%02x%02x", bytes[i], bytes[i + 1]);
        }
        return groups.join(QLatin1Char(':'));
    }
    return text;
}

QString ReplaceString(QString text, int position, int length, const QString& replacement) {
    position = std::clamp(position, 0, text.size());
    length = std::clamp(length, 0, text.size() - position);
    return text.replace(position, length, replacement);
}

QString ConvertToUnicode(const char* text, QTextCodec* codec) {
    if (!text) return QString();
    return (codec ? codec : LocalCodec())->toUnicode(text);
}

QByteArray ConvertFromUnicode(const QString& text, QTextCodec* codec) {
    return (codec ? codec : LocalCodec())->fromUnicode(text);
}

void qWait(int milliseconds) {
    if (milliseconds <= 0) {
        if (QCoreApplication::instance()) QCoreApplication::processEvents();
        return;
    }
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace QuorixGUIToolkit
