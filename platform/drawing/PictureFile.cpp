#include "platform/drawing/PictureFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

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

void bySuffix(QImageReader& reader, const QString& path) {
    reader.setFileName(path);
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

} // namespace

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

QImage Read(const QString& path) {
    if (!QFile::exists(path)) return {};
    const uchar* data = nullptr;
    qsizetype size = 0;
    if (resourceBytes(path, data, size))
        if (QImage image = InPlace(data, size); !image.isNull()) return image;
    QImageReader reader;
    bySuffix(reader, path);
    QImage image = reader.read();
    if (image.isNull()) image = QImage(path);
    return image;
}

QSize Size(const QString& path) {
    if (!QFile::exists(path)) return {};
    const uchar* data = nullptr;
    qsizetype size = 0;
    if (resourceBytes(path, data, size))
        if (const QImage image = InPlace(data, size); !image.isNull()) return image.size();
    QImageReader reader;
    bySuffix(reader, path);
    if (const QSize found = reader.size(); found.isValid() && !found.isEmpty()) return found;
    return QImageReader(path).size();
}

} // namespace PictureFile
