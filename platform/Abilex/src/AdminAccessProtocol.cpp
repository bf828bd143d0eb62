/*
 * Reads a device's list of administration protocols from XML and keeps both the full list and a
 * summary for HTTP and HTTPS. GetAdminAccessProtocol takes the document from the installed source
 * and hands it to Parse, which fills a separate record and replaces the target only after an
 * error-free read. The installed source is shared by all callers and guarded by a mutex.
 */
#include "Abilex/AdminAccessProtocol.h"

#include <QString>
#include <QXmlStreamReader>
#include <mutex>

namespace Abilex {

namespace {

std::mutex& sourceMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hold sourceMutex while using the returned reference. The static is built on first use, so a
// source can be installed even during static initialization.
std::shared_ptr<IDeviceDocumentSource>& sourceSlot() {
    static std::shared_ptr<IDeviceDocumentSource> source;
    return source;
}

// Gives -1 for text that is no number or lies out of range: "8080" with spaces around it yields
// 8080, "0" and "70000" yield -1.
int portOf(const QString& text) {
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    return ok && port >= 1 && port <= 65535 ? port : -1;
}

bool flagOf(const QString& text) {
    return text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// One <AdminAccessProtocol> element; the reader stands on its start.
AdminAccessProtocolXML::Protocol readProtocol(QXmlStreamReader& reader, bool& redirect) {
    AdminAccessProtocolXML::Protocol protocol;
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("protocol")) {
            protocol.protocol = reader.readElementText().trimmed().toStdString();
        } else if (name == QLatin1String("enabled")) {
            protocol.enabled = flagOf(reader.readElementText());
        } else if (name == QLatin1String("port")) {
            protocol.port = portOf(reader.readElementText());
        } else if (name == QLatin1String("redirectHTTP")) {
            redirect = flagOf(reader.readElementText());
        } else {
            // Consumes the unknown element with its children. Otherwise its end tag would make
            // readNextStartElement return false and end the loop before the remaining fields were
            // read.
            reader.skipCurrentElement();
        }
    }
    return protocol;
}

}  // namespace

AdminAccessProtocolXML::AdminAccessProtocolXML(const std::string& xml) {
    if (!xml.empty()) Parse(xml);
}

bool AdminAccessProtocolXML::Parse(const std::string& xml) {
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    if (!reader.readNextStartElement() ||
        reader.name() != QLatin1String("AdminAccessProtocolList")) {
        return false;
    }
    AdminAccessProtocolXML read;
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("AdminAccessProtocol")) {
            reader.skipCurrentElement();
            continue;
        }
        bool redirect = false;
        Protocol protocol = readProtocol(reader, redirect);
        const QString name = QString::fromStdString(protocol.protocol);
        // If a protocol is listed twice, the later entry overwrites the summary while both stay in
        // protocols. The redirect flag counts only on an HTTPS entry.
        if (name.compare(QLatin1String("HTTP"), Qt::CaseInsensitive) == 0) {
            read.iHttpPort = protocol.port;
            read.bHttpEnabled = protocol.enabled;
        } else if (name.compare(QLatin1String("HTTPS"), Qt::CaseInsensitive) == 0) {
            read.iHttpsPort = protocol.port;
            read.bHttpsEnabled = protocol.enabled;
            read.bRedirectToHttps = redirect;
        }
        read.protocols.push_back(std::move(protocol));
    }
    // The loop also stops at malformed XML, so a list that breaks off halfway is caught here,
    // before the record is replaced.
    if (reader.hasError()) return false;
    *this = std::move(read);
    return true;
}

bool AdminAccessProtocolXML::GetAdminAccessProtocol(AdminAccessProtocolXML& record, int& count,
                                                    int userID) {
    count = 0;
    std::shared_ptr<IDeviceDocumentSource> source;
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        // The copied pointer keeps the source alive during the fetch even if another thread
        // replaces it, and the lock is not held while the device answers.
        source = sourceSlot();
    }
    if (!source || userID < 0) return false;
    std::string document;
    try {
        if (!source->GetDeviceDocument(userID, "AdminAccessProtocolList", document)) return false;
    } catch (...) {
        return false;
    }
    if (!record.Parse(document)) return false;
    count = static_cast<int>(record.protocols.size());
    return true;
}

std::shared_ptr<IDeviceDocumentSource> InstallDocumentSource(
    std::shared_ptr<IDeviceDocumentSource> source) {
    std::lock_guard<std::mutex> lock(sourceMutex());
    // After the swap the parameter holds the previous source, which the caller gets back and can
    // install again later.
    sourceSlot().swap(source);
    return source;
}

}  // namespace Abilex
