#pragma once

// What the tests that run a host process of their own share.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace KovrelTest {

// For a host that leaves what it holds to the process's end on purpose: the leak checker of a
// sanitized build must not call that the host's failure.
inline void LeaveLeaksUnchecked(QProcess& host) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       options + (options.isEmpty() ? "" : ":") + "detect_leaks=0");
    host.setProcessEnvironment(environment);
}

}  // namespace KovrelTest
