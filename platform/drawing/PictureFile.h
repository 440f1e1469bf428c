#pragma once
// Reading pictures without the image-format plugins: asking Qt to detect a
// file's format loads and probes every installed plugin, which costs more than
// decoding the program's own small pictures. The format is taken from the
// file's suffix first, detection only when that fails; a binary PPM or PAM built
// into the program is used where it lies, without decoding or copying.
#include "platform/drawing/RunPicture.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace PictureFile {

// A binary PPM (P6) or PAM (P7: RGB or RGB_ALPHA) of 255 levels, over bytes
// that outlive the picture; null when the bytes are not one or are cut short.
QImage InPlace(const uchar* data, qsizetype size);

// An uncompressed 24- or 32-bit BMP of the plain layout (file header, a
// 40-byte info header, no colour table, the rows at once) as RGB32; null for
// any other bytes, which Qt's reader is left to read, and for a picture over
// the allocation limit of Qt's readers.
QImage FromBmp(const uchar* data, qsizetype size);

// A picture of the given size whose pixels are not yet written (RGB32 and
// other formats of four bytes a pixel). Where the system offers large pages,
// its pixels lie in them: a window-sized picture written for the first time
// otherwise takes one page fault per 4 KB, which costs more than writing it.
// Once the heap is in large pages (ProgramHeap), it is an ordinary picture.
QImage Blank(QSize size, QImage::Format format);

// Takes at once every page of a picture about to be written whole (a window's
// buffer before its first paint) instead of one page fault per 4 KB as it is
// written; false where the system does not offer it. The pixels are unchanged.
bool Prefault(const QImage& image);
// The same for a picture about to be read whole, such as one built into the
// program that has not been read yet.
bool PrefaultForReading(const QImage& image);

// A built-in resource (":/...") that is a run picture, used where it lies;
// null for anything else.
RunPicture Runs(const QString& path);

// A picture file larger than this is not read: far beyond any picture the
// programs show (Qt's readers refuse a picture of a quarter of it), while a
// damaged or hostile file of gigabytes would be held whole in memory.
constexpr qint64 kLargestFile = qint64(512) << 20;

// The picture in a file or built-in resource (":/..."); null when unreadable,
// and without a word for a path that is no regular file (a folder) or a file
// larger than kLargestFile.
// A run picture (a resource, or a file named *.runs) is read as 24-bit.
// A BMP that FromBmp takes is read by it from the file's bytes. A 32-bit BMP
// is opaque unless its bit fields give an alpha that some pixel uses.
QImage Read(const QString& path);

// Reads a built-in run picture or a BMP file now, to be used by the next Runs
// or Read of the same path where its bytes are still the same: start-up reads
// its pictures while it waits for the fonts. Anything else is left alone.
void ReadAhead(const QString& path);

// Its size, read from the header only; empty when unreadable, and for what
// Read refuses unread.
QSize Size(const QString& path);

} // namespace PictureFile
