#pragma once

// The library's side of the picture decoder process: one process at a time, started at the first
// picture asked and kept for the skin's pictures after it; killed when it passes its deadline, and
// a fresh one started at the next picture after that, after a crash, after a refusal for memory
// and after a skin switch. It ends with this process (see PictureProtocol.h).

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace Kovrel {

// A decoder must answer a picture within this, its start included.
constexpr int kPictureDecoderDeadlineMs = 2000;

struct DecodedPicture {
    QImage image;        // premultiplied ARGB32; null when refused
    QString why;         // for the log, when refused
    qint64 spentMs = 0;  // how long the decoder took over it
    bool busy = false;   // refused only for the wait: the decoder drew other pictures meanwhile
};

// The picture's pixels at the size asked (an empty size: the size it declares); a vector
// picture's relative paths start from folder. The call takes at most budgetMs (and never more
// than kPictureDecoderDeadlineMs) in all: the wait for a decoder busy with another thread's
// picture, a decoder's start and the stop of one that passed its deadline included. The bytes are
// let go as the pixels come. Safe from any thread; one picture is decoded at a time.
DecodedPicture DecodeInDecoder(bool vector, const QByteArray& format, const QString& folder,
                               QByteArray bytes, const QSize& asked,
                               qint64 budgetMs = kPictureDecoderDeadlineMs);

// A decoder that could not be started is not tried again until this is called (at a skin
// switch): a missing one costs one look per skin.
void RetryPictureDecoder();

// Where the decoder is: <folder of the library's shared object, as it was loaded>/kovrel/
// kovrel-picture-decoder, unless a path is set here (a program that links the library's archives
// into itself, such as the library's own tests, names the decoder it ships).
void SetPictureDecoderPath(const QString& path);
QString PictureDecoderPath();

// The running decoder's process id, or -1 (for tests that stop it).
qint64 PictureDecoderProcessId();

}  // namespace Kovrel
