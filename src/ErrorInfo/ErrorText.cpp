#include <Kovrel/ErrorInfo/ErrorText.h>

#include <QCoreApplication>
#include <QLatin1String>

#include <Kovrel/ErrorInfo/ErrorTables.h>

namespace Kovrel {
namespace ErrorInfo {

const char kOwnContext[] = "Kovrel::CErrorInfoMgr";

namespace {

QString Translate(const char* key, bool ownContext) {
    return QCoreApplication::translate(ownContext ? kOwnContext : "QObject", key, nullptr, -1);
}

QString Filled(const QString& text, const MessageArg& arg) {
    switch (arg.kind) {
        case ArgKind::Text:
            return text.arg(QString::fromUtf8(arg.text));
        case ArgKind::Number:
            return text.arg(arg.number);
        case ArgKind::Key:
            return text.arg(Translate(arg.text, false));
        case ArgKind::None:
            break;
    }
    return text;
}

// The device HTTP API's status codes are unsigned; a negative code is shown as its 32-bit pattern.
QString UpperHex(int32_t code) {
    return QLatin1String("0x") + QString::number(static_cast<uint32_t>(code), 16).toUpper();
}

const MessageRow* FindRow(const MessageTable& table, int32_t code) {
    for (const MessageTable* t = &table; t != nullptr; t = t->base) {
        // The last row that starts at or below the code is the only one that can hold it.
        std::size_t low = 0;
        std::size_t high = t->count;
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (t->rows[mid].first <= code) {
                low = mid + 1;
            } else {
                high = mid;
            }
        }
        if (low > 0 && code <= t->rows[low - 1].last) {
            return &t->rows[low - 1];
        }
    }
    return nullptr;
}

}  // namespace

QString ComposeMessage(const Message& message) {
    QString text;
    for (int i = 0; i < message.count; ++i) {
        const MessageKey& part = message.keys[i];
        QString piece = Translate(part.key, part.ownContext);
        for (int a = 0; a < part.argCount; ++a) {
            piece = Filled(piece, part.args[a]);
        }
        if (part.blankBefore) {
            text += QLatin1Char(' ');
        }
        text += piece;
    }
    return text;
}

QString TableText(const MessageTable& table, int32_t code) {
    if (const MessageRow* row = FindRow(table, code)) {
        return ComposeMessage(row->message);
    }
    switch (table.fallback) {
        case Fallback::Common:
            return TableText(kCommonTable, code);
        case Fallback::DecimalCode:
            return QString::number(code);
        case Fallback::HexCode:
            return UpperHex(code);
        case Fallback::Empty:
            break;
    }
    return QString();
}

QString CodeMessage(int32_t module, int32_t code) {
    const ModuleEntry* entry = FindModule(module);
    if (entry == nullptr || entry->table == nullptr) {
        return QString();
    }
    return TableText(*entry->table, code);
}

bool IsProcessModule(int32_t module) {
    const ModuleEntry* entry = FindModule(module);
    return entry != nullptr && entry->kind == ModuleKind::Process;
}

QString ModuleName(int32_t module, const QVariant& appName, int brandFlag) {
    const ModuleEntry* entry = FindModule(module);
    if (entry == nullptr) {
        return QString();
    }
    const QString name = QString::fromLatin1(entry->name);
    if (entry->kind == ModuleKind::Library) {
        return name;
    }
    if (!appName.isNull()) {
        // The customised name is text up to its first zero byte.
        return QString::fromUtf8(appName.toByteArray().constData()) + name;
    }
    return QLatin1String(brandFlag == 1 ? "Stellwood" : "Corvane") + name;
}

// The code texts are filled in one pass, so a '%' in a customised application name stays as it is.
QString OnLineText(int32_t module, int32_t code, const QString& name) {
    QString codeText;
    if (module == 68) {
        codeText = QStringLiteral(" %1[%2].").arg(name, UpperHex(code));
    } else if (module == 72) {
        codeText = QStringLiteral(" %1[0x%2].").arg(name, QString::number(code, 16));
    } else {
        codeText = QStringLiteral(" %1[%2].").arg(name, QString::number(code));
    }
    const QString labelled = Translate("ErrorCode", false) + codeText;
    const QString message = CodeMessage(module, code);
    if (message.isEmpty()) {
        return labelled;
    }
    return message + QLatin1Char('(') + labelled + QLatin1Char(')');
}

QString OffLineText(int32_t module, int32_t code, const QString& name) {
    const QString codeText = module == 72
                                 ? QStringLiteral("%1[0x%2].").arg(name, QString::number(code, 16))
                                 : QStringLiteral("%1[%2].").arg(name, QString::number(code));
    const QString message = CodeMessage(module, code);
    if (message.isEmpty()) {
        return QLatin1Char('(') + codeText + QLatin1Char(')');
    }
    return QLatin1Char(' ') + message + QLatin1Char('(') + codeText + QLatin1Char(')');
}

QString MessageWithCode(int32_t module, int32_t code, const QString& name) {
    return CodeMessage(module, code) + QStringLiteral("(%1[%2])").arg(name, QString::number(code));
}

}  // namespace ErrorInfo
}  // namespace Kovrel
