#pragma once

#include <QByteArray>
#include <QString>

#include "QuorixGUIToolkit/QuorixGUIToolkitGlobal.h"

class QTextCodec;

namespace QuorixGUIToolkit {

// The client's program folder, ending with a separator so that a file name can be appended
// directly. By default the folder of the running executable.
QUORIXGUITOOLKIT_EXPORT QString GetTargetPath();
// Replaces the program folder (tests, or a host that lives elsewhere); an empty path goes back
// to the executable's folder. A missing trailing separator is added.
QUORIXGUITOOLKIT_EXPORT void SetTargetPath(const QString& path);
// The full path of `name` in the program folder; "../name" is the folder above.
QUORIXGUITOOLKIT_EXPORT QString GetTargetPathFile(const QString& name);

// True for a dotted-quad IPv4 address: four decimal parts of one to three digits, each at most
// 255 (leading zeros allowed, so the full form below parses again). Nothing else around it.
QUORIXGUITOOLKIT_EXPORT bool ParseIp4(const QString& text);
// True for a textual IPv6 address (with "::" and an embedded IPv4 tail allowed; no brackets,
// no zone).
QUORIXGUITOOLKIT_EXPORT bool ParseIpv6(const QString& text);
// The full textual form: IPv4 with every part written in three digits ("192.168.001.005"),
// IPv6 with all eight groups in four lower-case digits. Anything else comes back unchanged.
QUORIXGUITOOLKIT_EXPORT QString IPToFullString(const QString& text);

// The text with `length` characters from `position` replaced; both are clamped to the text.
QUORIXGUITOOLKIT_EXPORT QString ReplaceString(QString text, int position, int length,
                                              const QString& replacement);

// Conversion from and to the given codec, or the client's local code page (GBK) when the codec
// is null. A null text gives an empty string.
QUORIXGUITOOLKIT_EXPORT QString ConvertToUnicode(const char* text, QTextCodec* codec = nullptr);
QUORIXGUITOOLKIT_EXPORT QByteArray ConvertFromUnicode(const QString& text,
                                                      QTextCodec* codec = nullptr);

// Processes the calling thread's events for the given time, then returns. Without an
// application object there are no events to process and it only sleeps.
QUORIXGUITOOLKIT_EXPORT void qWait(int milliseconds);

}  // namespace QuorixGUIToolkit
