#pragma once
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// One channel section as the checks read it, in millimetre units, decoded from a
// 132-byte record of a section table. Shape code 2 (two channels back to back)
// takes the compound values of the record.
struct SectionRecord {
    static constexpr qsizetype Size = 132;

    QString Reference; // 10 characters as stored; characters 5 to 7 hold the flange width
    QString UseCode;   // 8 characters: "M" in position 1, "S" in 2, "C" in 3
    float py = 0;
    bool StiffenedFlange = false;
    float D = 0, B = 0, t = 0;
    float A = 0, Mass = 0;
    float Ix = 0, Iy = 0, rx = 0, ry = 0, ry1 = 0;
    float Zx = 0, Zy = 0, J = 0, Cw = 0, xs = 0;
    float Q = 0, Zc = 0, Zy1 = 0, Zy2 = 0;
    float FurtherI = 0, Reserved1 = 0, Reserved2 = 0; // read, used by no check
    float xc = 0, es = 0;

    // bytes must hold at least Size bytes.
    static SectionRecord decode(QByteArrayView bytes, qint16 shapeCode);
    // The little-endian 4-byte float stored at offset.
    static float storedSingle(QByteArrayView bytes, qsizetype offset);

    bool usableAs(char member) const; // 'M', 'S' or 'C' in its position of the use code
    QString flangeCode() const { return Reference.mid(4, 3); }
};
