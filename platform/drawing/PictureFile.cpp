#include "platform/drawing/PictureFile.h"

#include "platform/drawing/ProgramHeap.h"
#include "platform/drawing/RunPicture.h"
#include "platform/files/WholeRead.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QResource>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace PictureFile {

namespace {

bool isSpace(uchar c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The next header number of a PPM, past white space and comments.
bool headerNumber(const uchar* data, qsizetype size, qsizetype& at, qint64& value) {
    for (;;) {
        while (at < size && isSpace(data[at]))
            ++at;
        if (at < size && data[at] == '#') {
            while (at < size && data[at] != '\n' && data[at] != '\r')
                ++at;
            continue;
        }
        break;
    }
    const qsizetype start = at;
    value = 0;
    while (at < size && data[at] >= '0' && data[at] <= '9' && value <= 0xFFFFFF)
        value = value * 10 + (data[at++] - '0');
    return at > start && at < size && isSpace(data[at]);
}

// The uncompressed bytes of a built-in resource, or none.
bool resourceBytes(const QString& path, const uchar*& data, qsizetype& size) {
    if (!path.startsWith(QLatin1Char(':'))) return false;
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return false;
    data = resource.data();
    size = resource.size();
    return data != nullptr;
}

quint32 le32(const uchar* p) {
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const uchar* p) {
    return quint16(p[0] | p[1] << 8);
}

// A file Read may open: a regular one (a folder opened would have Qt's readers
// warn on the terminal, and a pipe would hold the program) no larger than
// kLargestFile. Built-in resources are checked where they are used.
bool readableFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.size() <= kLargestFile;
}

bool isBmp(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
}

// Pictures read ahead, each kept for the next read of its file: a run
// picture for the same bytes where they lie, a BMP for the same bytes.
class ReadAheadPictures {
public:
    // A path read ahead again replaces what was kept for it.
    void keep(const QString& path, const uchar* data, qsizetype size, const RunPicture& runs) {
        const QMutexLocker lock(&m_mutex);
        std::erase_if(m_runs, [&](const Runs& kept) { return kept.path == path; });
        m_runs.push_back({path, data, size, runs});
    }
    void keep(const QString& path, const QByteArray& bytes, const QImage& image) {
        const QMutexLocker lock(&m_mutex);
        std::erase_if(m_bmps, [&](const Bmp& kept) { return kept.path == path; });
        m_bmps.push_back({path, bytes, image});
    }
    std::optional<RunPicture> takeRuns(const QString& path, const uchar* data, qsizetype size) {
        const QMutexLocker lock(&m_mutex);
        for (auto it = m_runs.begin(); it != m_runs.end(); ++it) {
            if (it->path != path) continue;
            const Runs kept = std::move(*it);
            m_runs.erase(it);
            if (kept.data == data && kept.size == size) return kept.runs;
            break;
        }
        return std::nullopt;
    }
    QImage takeBmp(const QString& path, const uchar* data, qsizetype size) {
        const QMutexLocker lock(&m_mutex);
        for (auto it = m_bmps.begin(); it != m_bmps.end(); ++it) {
            if (it->path != path) continue;
            const Bmp kept = std::move(*it);
            m_bmps.erase(it);
            if (kept.bytes.size() == size && std::memcmp(kept.bytes.constData(), data, size_t(size)) == 0)
                return kept.image;
            break;
        }
        return {};
    }

private:
    struct Runs {
        QString path;
        const uchar* data;
        qsizetype size;
        RunPicture runs;
    };
    struct Bmp {
        QString path;
        QByteArray bytes;
        QImage image;
    };
    QMutex m_mutex;
    std::vector<Runs> m_runs;
    std::vector<Bmp> m_bmps;
};

ReadAheadPictures& readAhead() {
    static ReadAheadPictures pictures;
    return pictures;
}

// A BMP file read in one go when FromBmp takes it; nothing when a read of the
// file failed. Read, not mapped: a page of a mapped file that the disk fails
// to give ends the program.
std::optional<QImage> quickBmp(const QString& path) {
    if (!isBmp(path)) return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    const std::optional<QByteArray> bytes = files::readToEnd(file);
    if (!bytes) return std::nullopt;
    const auto* data = reinterpret_cast<const uchar*>(bytes->constData());
    if (QImage kept = readAhead().takeBmp(path, data, bytes->size()); !kept.isNull()) return kept;
    return FromBmp(data, bytes->size());
}

// The bytes of a run picture's file (by its suffix), or none.
QByteArray runFileBytes(const QString& path) {
    if (path.startsWith(QLatin1Char(':')) ||
        QFileInfo(path).suffix().compare(QLatin1String("runs"), Qt::CaseInsensitive) != 0)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return files::readToEnd(file).value_or(QByteArray());
}

// A 32-bit BMP is drawn opaque by the system its pictures are made for, while
// Qt's reader takes the fourth byte as alpha under a larger info header, even
// uncompressed, where writers leave it 0: such a picture would show nothing.
// Its alpha is kept only where bit fields give one and some pixel uses it.
QImage opaqueUnlessBmpAlpha(QImage image, const QString& path) {
    if (image.isNull() || !image.hasAlphaChannel()) return image;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return image;
    const QByteArray head = file.read(34);
    if (head.size() < 34 || !head.startsWith("BM")) return image;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    if (le16(bytes + 28) != 32) return image;
    bool alphaUsed = false;
    if (le32(bytes + 30) != 0) {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height() && !alphaUsed; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(line[x]) != 0) {
                    alphaUsed = true;
                    break;
                }
        }
    }
    return alphaUsed ? image : image.convertToFormat(QImage::Format_RGB32);
}

// The size from the header. Qt's BMP reader gives a bitmap stored top down
// (its height written negative) a negative height, though it reads it upright.
QSize headerSize(QImageReader& reader) {
    QSize found = reader.size();
    if (found.width() > 0 && found.height() < 0 && reader.format() == "bmp") found.setHeight(-found.height());
    return found;
}

void bySuffix(QImageReader& reader, const QString& path) {
    reader.setFileName(path);
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QImage Blank(QSize size, QImage::Format format) {
#ifdef __linux__
    // A block of its own would round the picture up to whole large pages,
    // each written (cleared) in full; the heap's are shared with other blocks.
    if (ProgramHeap::InLargePages()) return QImage(size, format);
    constexpr qsizetype largePage = qsizetype(2) << 20;
    const qsizetype line = qsizetype(size.width()) * 4;
    if (size.width() > 0 && size.height() > 0 && QImage::toPixelFormat(format).bitsPerPixel() == 32 &&
        line * size.height() >= largePage / 8 && line * size.height() <= (qsizetype(1) << 30)) {
        const qsizetype bytes = (line * size.height() + largePage - 1) / largePage * largePage;
        if (void* pixels = std::aligned_alloc(size_t(largePage), size_t(bytes))) {
            madvise(pixels, size_t(bytes), MADV_HUGEPAGE);
            return QImage(
                static_cast<uchar*>(pixels), size.width(), size.height(), line, format,
                [](void* p) { std::free(p); }, pixels);
        }
    }
#endif
    return QImage(size, format);
}

namespace {
// Asks for the pages of a picture's pixels: those wholly inside them when
// writing (the ones at either end may hold other data), every one they touch
// when reading.
bool populate(const QImage& image, bool write) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE) && defined(MADV_POPULATE_READ)
    if (image.isNull()) return false;
    const quintptr page = 4096;
    const auto from = quintptr(image.constBits());
    const auto to = from + quintptr(image.sizeInBytes());
    const quintptr first = write ? (from + page - 1) & ~(page - 1) : from & ~(page - 1);
    const quintptr end = write ? to & ~(page - 1) : (to + page - 1) & ~(page - 1);
    // Kernels before 5.14 refuse it; the pages then come as they are touched.
    return end > first && madvise(reinterpret_cast<void*>(first), end - first,
                                  write ? MADV_POPULATE_WRITE : MADV_POPULATE_READ) == 0;
#else
    Q_UNUSED(image);
    Q_UNUSED(write);
    return false;
#endif
}
} // namespace

bool Prefault(const QImage& image) {
    return populate(image, true);
}

bool PrefaultForReading(const QImage& image) {
    return populate(image, false);
}

QImage FromBmp(const uchar* data, qsizetype size) {
    constexpr qsizetype kHeaders = 14 + 40;
    if (!data || size < kHeaders || data[0] != 'B' || data[1] != 'M') return {};
    const quint32 offset = le32(data + 10);
    const quint32 infoSize = le32(data + 14);
    const qint64 width = qint32(le32(data + 18));
    const qint64 height = qint32(le32(data + 22));
    const quint16 planes = le16(data + 26);
    const quint16 bits = le16(data + 28);
    const quint32 compression = le32(data + 30);
    const qint32 xPerMetre = qint32(le32(data + 38));
    const qint32 yPerMetre = qint32(le32(data + 42));
    const quint32 coloursUsed = le32(data + 46);
    if (offset != kHeaders || infoSize != 40 || planes != 1 || (bits != 24 && bits != 32) ||
        compression != 0 || coloursUsed != 0 || width <= 0 || height == 0 || width > 0xFFFF ||
        qAbs(height) > 0xFFFF)
        return {};
    const qint64 rows = qAbs(height);
    const qint64 step = bits / 8;
    const qint64 stride = (width * step + 3) & ~qint64(3);
    if (size - kHeaders < stride * rows) return {};
    // Over the limit of Qt's readers, which then refuse it too: a photo of many
    // megapixels is no picture here, and never takes the memory it would need.
    if (const int limit = QImageReader::allocationLimit();
        limit > 0 && width * rows * 4 > qint64(limit) << 20)
        return {};
    // RGB32, the format Qt's reader gives and a pixmap takes as it is: a BGR888
    // picture would be cheaper here, but converting it for the screen costs
    // several times what this loop does.
    QImage image = Blank(QSize(int(width), int(rows)), QImage::Format_RGB32);
    if (image.isNull()) return {};
    const bool bottomUp = height > 0;
    for (qint64 y = 0; y < rows; ++y) {
        const uchar* from = data + kHeaders + stride * (bottomUp ? rows - 1 - y : y);
        auto* to = reinterpret_cast<quint32*>(image.scanLine(int(y)));
        // A 32-bit pixel's fourth byte is unused in an uncompressed BMP: opaque.
        for (qint64 x = 0; x < width; ++x, from += step)
            to[x] = 0xFF000000u | quint32(from[2]) << 16 | quint32(from[1]) << 8 | from[0];
    }
    if (xPerMetre > 0) image.setDotsPerMeterX(xPerMetre);
    if (yPerMetre > 0) image.setDotsPerMeterY(yPerMetre);
    return image;
}

QImage InPlace(const uchar* data, qsizetype size) {
    if (!data || size < 3 || data[0] != 'P' || !isSpace(data[2])) return {};
    qsizetype at = 2;
    qint64 width = 0, height = 0, depth = 3, levels = 0;
    if (data[1] == '6') {
        if (!headerNumber(data, size, at, width) || !headerNumber(data, size, at, height) ||
            !headerNumber(data, size, at, levels))
            return {};
        ++at; // the one white-space byte that ends the header
    } else if (data[1] == '7') {
        depth = 0;
        QByteArray tuple;
        // "NAME value" lines up to ENDHDR.
        for (;;) {
            while (at < size && isSpace(data[at]))
                ++at;
            qsizetype end = at;
            while (end < size && data[end] != '\n')
                ++end;
            if (end >= size) return {};
            const QByteArray line =
                QByteArray::fromRawData(reinterpret_cast<const char*>(data + at), end - at);
            at = end + 1;
            if (line.startsWith('#')) continue;
            if (line.trimmed() == "ENDHDR") break;
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() != 2) return {};
            bool ok = true;
            if (words[0] == "WIDTH")
                width = words[1].toLongLong(&ok);
            else if (words[0] == "HEIGHT")
                height = words[1].toLongLong(&ok);
            else if (words[0] == "DEPTH")
                depth = words[1].toLongLong(&ok);
            else if (words[0] == "MAXVAL")
                levels = words[1].toLongLong(&ok);
            else if (words[0] == "TUPLTYPE")
                tuple = words[1];
            if (!ok) return {};
        }
        if (!(depth == 3 && tuple == "RGB") && !(depth == 4 && tuple == "RGB_ALPHA")) return {};
    } else {
        return {};
    }
    if (width <= 0 || height <= 0 || width > 0xFFFFFF || height > 0xFFFFFF || levels != 255 ||
        (size - at) / depth / width < height)
        return {};
    return QImage(data + at, int(width), int(height), qsizetype(width) * depth,
                  depth == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
}

RunPicture Runs(const QString& path) {
    const uchar* data = nullptr;
    qsizetype size = 0;
    if (!resourceBytes(path, data, size)) return {};
    if (const std::optional<RunPicture> kept = readAhead().takeRuns(path, data, size)) return *kept;
    return RunPicture::InPlace(data, size);
}

void ReadAhead(const QString& path) {
    const uchar* data = nullptr;
    qsizetype size = 0;
    if (resourceBytes(path, data, size)) {
        if (const RunPicture runs = RunPicture::InPlace(data, size); !runs.isNull())
            readAhead().keep(path, data, size, runs);
        return;
    }
    if (!isBmp(path) || !readableFile(path)) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = files::readToEnd(file).value_or(QByteArray());
    if (const QImage image = FromBmp(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
        !image.isNull())
        readAhead().keep(path, bytes, image);
}

QImage Read(const QString& path) {
    if (!QFile::exists(path)) return {};
    const uchar* data = nullptr;
    qsizetype size = 0;
    if (resourceBytes(path, data, size)) {
        if (QImage image = InPlace(data, size); !image.isNull()) return image;
        if (const RunPicture runs = RunPicture::InPlace(data, size); !runs.isNull()) return runs.toImage();
    }
    if (!path.startsWith(QLatin1Char(':')) && !readableFile(path)) return {};
    if (const QByteArray runs = runFileBytes(path); !runs.isEmpty())
        return RunPicture::InPlace(reinterpret_cast<const uchar*>(runs.constData()), runs.size()).toImage();
    const std::optional<QImage> bmp = quickBmp(path);
    if (!bmp) return {};
    if (!bmp->isNull()) return *bmp;
    QImageReader reader;
    bySuffix(reader, path);
    QImage image = reader.read();
    if (image.isNull()) image = QImage(path);
    return opaqueUnlessBmpAlpha(image, path);
}

QSize Size(const QString& path) {
    if (!QFile::exists(path)) return {};
    const uchar* data = nullptr;
    qsizetype size = 0;
    if (resourceBytes(path, data, size)) {
        if (const QImage image = InPlace(data, size); !image.isNull()) return image.size();
        if (const RunPicture runs = RunPicture::InPlace(data, size); !runs.isNull()) return runs.size();
    }
    if (!path.startsWith(QLatin1Char(':')) && !readableFile(path)) return {};
    if (const QByteArray runs = runFileBytes(path); !runs.isEmpty())
        return RunPicture::InPlace(reinterpret_cast<const uchar*>(runs.constData()), runs.size()).size();
    QImageReader reader;
    bySuffix(reader, path);
    if (const QSize found = headerSize(reader); found.isValid() && !found.isEmpty()) return found;
    QImageReader detected(path);
    return headerSize(detected);
}

} // namespace PictureFile
