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

// The four parts of a dotted quad, or false.
bool SplitIp4(const QString& text, int parts[4]) {
    const QStringList fields = text.split(QLatin1Char('.'));
    if (fields.size() != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const QString& field = fields.at(i);
        if (field.isEmpty() || field.size() > 3) return false;
        int value = 0;
        for (const QChar c : field) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
            value = value * 10 + (c.unicode() - '0');
        }
        if (value > 255) return false;
        parts[i] = value;
    }
    return true;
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
        return QString::asprintf("%03d.%03d.%03d.%03d", parts[0], parts[1], parts[2], parts[3]);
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
