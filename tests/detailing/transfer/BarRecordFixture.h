#pragma once
// What the Torvane and eaves-beam record tests share: records laid out from
// the format's columns, independently of the writer, and a family's writer
// and reader run on a collection of its own, on the small test catalogues.
#include "detailing/project/basGlobals.h"
#include "detailing/transfer/clsTransfer.h"
#include "platform/catalogue/Catalogues.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace barrecord {

struct Detail {
    const char* y;
    const char* x;
    const char* shape;
};

// A record: type, part reference, mark (also the drawing number when asked),
// quantity, length, angle and the hole details from column 96 on.
inline QByteArray record(const char* type, const QByteArray& part, const QByteArray& mark,
                         const QByteArray& qty, const QByteArray& length, const QByteArray& angle,
                         std::initializer_list<Detail> details, bool drawingNo = false) {
    QByteArray r(transfer::DataLength, ' ');
    const auto put = [&](int column, const QByteArray& text) { r.replace(column - 1, text.size(), text); };
    put(1, type);
    put(3, part);
    if (drawingNo) put(71, mark);
    put(77, mark);
    put(83, qty);
    put(88, length);
    put(93, angle);
    int column = 96;
    for (const Detail& d : details) {
        put(column, QByteArray(d.y) + d.x + d.shape);
        column += 9;
    }
    return r + "\r\n";
}

// The holes as "datum side dimension last", in order; last gives the hole's type or diameter.
template <class Holes, class Last> QStringList holesOf(const Holes& holes, Last last) {
    QStringList out;
    for (const auto& h : holes)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(h.Datum())
                   .arg(h.LeftOrRight())
                   .arg(h.Dimension())
                   .arg(last(h));
    return out;
}

class BarRecordTest : public ::testing::Test {
protected:
    // useCatalogues loads the catalogues the records are read against.
    explicit BarRecordTest(void (*useCatalogues)()) : m_useCatalogues(useCatalogues) {}
    void SetUp() override {
        m_useCatalogues();
        SetNewProject();
    }
    void TearDown() override {
        CloseProject();
        Catalogues::clear();
    }

    // What write gives for the collection, as the HQF file's bytes; the misfits it met.
    template <class Collection>
    QByteArray exported(Collection& items, void (*write)(Collection&, clsTransfer&)) {
        clsTransfer t;
        t.setUseHQF(true);
        write(items, t);
        misfits = t.misfits();
        return t.hqfBytes();
    }
    // Reads one record (as record 7 of its file) into the collection; the error text it gave.
    template <class Collection>
    QString imported(Collection& into, const QByteArray& bytes,
                     bool (*read)(Collection&, clsTransfer&, QString&), bool* kept = nullptr) {
        clsTransfer t;
        t.setRecordNumber(7);
        t.setRecord(bytes);
        QString error;
        const bool k = read(into, t, error);
        if (kept) *kept = k;
        return error;
    }

    QList<clsTransfer::Misfit> misfits;

private:
    void (*m_useCatalogues)();
};

} // namespace barrecord
