#pragma once

// What the library and its picture decoder process say to each other over one stream socket.
// Every message is a 32-bit little-endian length and that many bytes:
//
//   request: u8 kind (0 raster, 1 vector), u8 format length, the format's name, u16 folder
//            length, the folder relative paths start from (UTF-8), u32 width, u32 height
//            (0 x 0: the size the picture declares), u32 the milliseconds the picture may take,
//            then the picture's bytes
//   answer:  u8 0, u32 width, u32 height, then width x height premultiplied ARGB32 pixels;
//            or u8 1 and why the decoder refused the picture, in UTF-8 (at most
//            kMaxRefusalBytes); or u8 2 and why, when it refused the picture for memory and ends
//
// The decoder writes one byte when it is ready, before its first request. It is started with
// its client's process id and "main" or "thread" (whether the thread that started it is the
// client's main thread) as its arguments.

#include <QtGlobal>

namespace Kovrel {
namespace PictureProtocol {

constexpr quint8 kRaster = 0;
constexpr quint8 kVector = 1;
constexpr quint8 kPixels = 0;
constexpr quint8 kRefused = 1;
constexpr quint8 kSpent = 2;
constexpr char kReady = 'R';

// Neither side reads a message longer than this: a picture of kMaxSkinPictureBytes with its
// header, or the pixels of a picture at the bound.
constexpr qint64 kMaxPixels = qint64(4096) * 4096;
constexpr qint64 kMaxMessageBytes = qint64(64) * 1024 * 1024 + 1024;
static_assert(kMaxPixels * 4 + 16 <= kMaxMessageBytes, "the pixels at the bound fit a message");

// A refusal is a line of the client's log: a decoder that says more is not one of ours, and only
// the first line of what it says, up to this, is logged.
constexpr quint32 kMaxRefusalBytes = 4096;
constexpr int kMaxRefusalLineBytes = 512;

// The decoder's own bound on what it may map beside its code (RLIMIT_DATA): a picture at the
// bound as read, decoded and converted, with room for the toolkit's own state.
constexpr qint64 kDecoderDataBytes = qint64(256) * 1024 * 1024;

}  // namespace PictureProtocol
}  // namespace Kovrel
