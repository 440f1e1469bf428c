#include "design/engine/SectionRecord.h"

#include "platform/vb/Win1252.h"

#include <cmath>
#include <cstring>

namespace {
float single(QByteArrayView bytes, qsizetype offset) {
    return SectionRecord::storedSingle(bytes, offset);
}

qint16 integer(QByteArrayView bytes, qsizetype offset) {
    return qint16(quint16(quint8(bytes[offset])) | quint16(quint8(bytes[offset + 1])) << 8);
}

// Working values are held in single precision: each result is rounded once when stored.
float sng(double value) {
    return float(value);
}
} // namespace

SectionRecord SectionRecord::decode(QByteArrayView bytes, qint16 shapeCode) {
    SectionRecord r;
    r.Reference = vb::fromWin1252(bytes.sliced(0, 10));
    r.py = single(bytes, 10);
    r.StiffenedFlange = integer(bytes, 14) != 0;
    r.UseCode = vb::fromWin1252(bytes.sliced(16, 8));
    r.D = single(bytes, 24);
    r.B = single(bytes, 28);
    r.t = sng(double(single(bytes, 32)) - 0.04);
    const float storedArea = single(bytes, 36);
    r.A = sng(storedArea * 100.0);
    r.Mass = single(bytes, 40);
    const float storedIy = single(bytes, 48);
    r.Ix = sng(single(bytes, 44) * 10000.0);
    r.Iy = sng(storedIy * 10000.0);
    r.Zx = sng(single(bytes, 52) * 1000.0);
    r.Zy = sng(single(bytes, 56) * 1000.0);
    r.J = sng(single(bytes, 60) * 10000.0);
    r.Cw = sng(single(bytes, 64) * 1000000.0);
    r.xs = sng(single(bytes, 68) * 10.0);
    r.Q = single(bytes, 88);
    r.Zc = sng(single(bytes, 92) * 1000.0);
    r.Zy1 = sng(single(bytes, 96) * 1000.0);
    r.Zy2 = sng(single(bytes, 100) * 1000.0);
    r.FurtherI = sng(single(bytes, 104) * 10000.0);
    r.Reserved1 = single(bytes, 108);
    r.Reserved2 = single(bytes, 112);
    r.xc = single(bytes, 124);
    r.es = single(bytes, 128);
    // One channel's radius of gyration about y-y, whatever the shape.
    r.ry1 = sng(std::sqrt(double(storedIy) * 10000.0 / (double(storedArea) * 100.0)));
    if (shapeCode == 2) {
        r.A = sng(2.0 * r.A);
        r.Mass = sng(2.0 * r.Mass);
        r.Zx = sng(2.0 * r.Zx);
        r.Zc = sng(2.0 * r.Zc);
        r.FurtherI = sng(2.0 * r.FurtherI);
        r.Ix = sng(single(bytes, 72) * 10000.0);
        r.Iy = sng(single(bytes, 76) * 10000.0);
        r.J = sng(single(bytes, 80) * 10000.0);
        r.Cw = sng(single(bytes, 84) * 1000000.0);
        r.Zy = sng(double(r.Iy) / r.B);
        r.Zy1 = r.Zy;
        r.Zy2 = r.Zy;
    }
    r.rx = sng(std::sqrt(double(r.Ix) / r.A));
    r.ry = sng(std::sqrt(double(r.Iy) / r.A));
    return r;
}

bool SectionRecord::usableAs(char member) const {
    const int position = member == 'M' ? 0 : member == 'S' ? 1 : 2;
    return UseCode.size() > position && UseCode[position] == QLatin1Char(member);
}

float SectionRecord::storedSingle(QByteArrayView bytes, qsizetype offset) {
    quint32 bits = 0;
    for (int i = 3; i >= 0; --i)
        bits = (bits << 8) | quint8(bytes[offset + i]);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
