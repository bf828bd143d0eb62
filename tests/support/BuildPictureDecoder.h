#pragma once

// Test programs and benches link the library's archives into themselves instead of loading the
// installed package, so the library cannot find its picture decoder beside itself: they name the
// decoder of the build tree at start. A program that draws no picture does not link the call; a
// host test, built against the installed package, names none (the library finds its own).

#include <QString>

namespace Kovrel {
void SetPictureDecoderPath(const QString& path) __attribute__((weak));
}  // namespace Kovrel

namespace KovrelTest {

inline void UseBuildPictureDecoder() {
#ifdef KOVREL_TEST_PICTURE_DECODER
    if (&Kovrel::SetPictureDecoderPath != nullptr) {
        Kovrel::SetPictureDecoderPath(QStringLiteral(KOVREL_TEST_PICTURE_DECODER));
    }
#endif
}

}  // namespace KovrelTest
