#pragma once
// The section tables the design windows' and reports' tests run on.
#include "tests/design/engine/DesignFixture.h"

#include <QTemporaryDir>

// Columns of two depths: three shallow (150 deep) then three deep ones, each
// for every use, ascending mass.
struct FormTables {
    QTemporaryDir dir;
    FormTables() {
        QList<FixtureSection> sections;
        const char* refs[] = {"H150066200", "H150075250", "H150090300",
                              "H200075200", "H250090250", "H300090300"};
        const float masses[] = {4.0f, 5.0f, 6.0f, 7.0f, 9.0f, 11.0f};
        for (int i = 0; i < 6; ++i) {
            FixtureSection s = fixtureSection(refs[i], "MSC", masses[i]);
            s.D = QByteArray(refs[i]).mid(1, 3).toFloat();
            s.t = QByteArray(refs[i]).mid(7, 3).toFloat() / 100;
            const float k = masses[i] / 6.0f;
            s.area *= k;
            s.Ix *= k * k;
            s.Iy *= k * k;
            s.Zx *= k * k;
            s.Zy *= k;
            s.IxC *= k * k;
            s.IyC *= k * k;
            s.Zc *= k * k;
            s.Zy1 *= k;
            s.Zy2 *= k;
            sections.append(s);
        }
        for (const char* base : {"Chanprem", "Channorm", "Chanfull"})
            writeTable(dir.path(), base, sections);
    }
    QString path() const { return dir.path(); }
};
