// Builds, dumps and checks the channel section tables.
//   svtables build <source list> <folder>       writes Chanprem.bin, Channorm.bin, Chanfull.bin
//   svtables dump <table file>                  one line per record, in the engine's units
//   svtables check <folder> [<Sections.XML> [<source list>]]
//                                               the rules every shipped table keeps; with the
//                                               catalogue, that the tables and its Selvac sections
//                                               hold the same sections (lips from the source list)
#include "design/engine/SectionTable.h"
#include "SectionSourceList.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

namespace {
int fail(const QString& message) {
    std::fprintf(stderr, "svtables: %s\n", qPrintable(message));
    return 1;
}

int build(const QString& source, const QString& folder) {
    SectionSourceList list;
    QString error;
    if (!list.read(source, error)) return fail(error);
    QDir().mkpath(folder);
    for (int range = 0; range < 3; ++range) {
        QSaveFile file(
            QDir(folder).filePath(SectionSourceList::tableBaseNames()[range] + QLatin1String(".bin")));
        if (!file.open(QIODevice::WriteOnly) || file.write(list.tableBytes(range)) < 0 || !file.commit())
            return fail(QStringLiteral("%1: cannot be written").arg(file.fileName()));
    }
    return 0;
}

int dump(const QString& path) {
    const QFileInfo info(path);
    const SectionTable table = SectionTable::load(info.absolutePath(), info.completeBaseName());
    if (!table.problem().isEmpty()) return fail(table.problem());
    std::printf(
        "%-4s %-10s %-8s %7s %6s %5s %8s %7s %12s %11s %9s %9s %9s %13s %7s %6s %9s %9s %9s %7s %6s\n", "n",
        "reference", "use", "D", "B", "t", "A", "mass", "Ix", "Iy", "Zx", "Zy", "J", "Cw", "xs", "Q", "Zc",
        "Zy1", "Zy2", "xc", "es");
    for (qint16 n = 1; n <= table.count(); ++n) {
        const SectionRecord r = *table.record(n, 1);
        std::printf("%-4d %-10s %-8s %7.1f %6.1f %5.2f %8.1f %7.3f %12.0f %11.0f %9.0f %9.0f %9.1f %13.4g "
                    "%7.2f %6.4f "
                    "%9.0f %9.0f %9.0f %7.2f %6.2f\n",
                    n, qPrintable(r.Reference), qPrintable(r.UseCode), r.D, r.B, r.t, r.A, r.Mass, r.Ix, r.Iy,
                    r.Zx, r.Zy, r.J, r.Cw, r.xs, r.Q, r.Zc, r.Zy1, r.Zy2, r.xc, r.es);
    }
    return 0;
}

struct CatalogueSection {
    double D, B, lip, t;
    // A single channel of a line the design tables draw from (Heavy, Light,
    // Traditional), enabled, with a flange width the tables hold.
    bool designable;
};

// Part reference -> dimensions of the detailing catalogue's Selvac sections.
QHash<QString, CatalogueSection> catalogueSections(const QString& path, QString& error) {
    QHash<QString, CatalogueSection> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: cannot be read").arg(path);
        return found;
    }
    const QString xml = QString::fromUtf8(file.readAll());
    static const QRegularExpression section(QStringLiteral("<Section [^>]*>"));
    const auto attribute = [](const QString& tag, const char* name) {
        const QRegularExpression rx(QStringLiteral("\\b%1=\"([^\"]*)\"").arg(QLatin1String(name)));
        return rx.match(tag).captured(1);
    };
    for (auto it = section.globalMatch(xml); it.hasNext();) {
        const QString tag = it.next().captured(0);
        const QString part = attribute(tag, "partReference");
        if (part.isEmpty() || attribute(tag, "webDepth").isEmpty()) continue;
        const double B = attribute(tag, "topFlangeDepth").toDouble();
        const bool designable = attribute(tag, "enabled") == QLatin1String("true") &&
                                attribute(tag, "compound") == QLatin1String("false") &&
                                QStringLiteral("HLC").contains(part.left(1)) &&
                                (B == 66 || B == 75 || B == 90);
        found.insert(part, {attribute(tag, "webDepth").toDouble(), B, attribute(tag, "lipDepth").toDouble(),
                            attribute(tag, "thickness").toDouble(), designable});
    }
    return found;
}

int check(const QString& folder, const QString& cataloguePath, const QString& sourcePath) {
    QStringList faults;
    QHash<QString, CatalogueSection> catalogue;
    if (!cataloguePath.isEmpty()) {
        QString error;
        catalogue = catalogueSections(cataloguePath, error);
        if (!error.isEmpty()) return fail(error);
    }
    // The tables keep no lip: it is read from the list they were made from.
    QHash<QString, double> lips;
    if (!sourcePath.isEmpty()) {
        SectionSourceList list;
        QString error;
        if (!list.read(sourcePath, error)) return fail(error);
        for (const SectionSource& source : list.sections())
            lips.insert(source.reference(), source.dimensions.lip);
    }
    static const QRegularExpression form(QStringLiteral("^[A-Z][0-9]{9}$"));
    QHash<QString, QByteArray> previous; // reference -> record bytes of the smaller table
    int inCatalogue = 0;
    for (const QString& base : SectionSourceList::tableBaseNames()) {
        const SectionTable table = SectionTable::load(folder, base);
        const QString name = table.fileName();
        if (!table.problem().isEmpty()) {
            faults << table.problem();
            continue;
        }
        QFile file(QDir(folder).filePath(name));
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        QHash<QString, QByteArray> records;
        float lastMass = 0;
        for (qint16 n = 1; n <= table.count(); ++n) {
            const SectionRecord r = *table.record(n, 1);
            const QString where = QStringLiteral("%1 record %2 (%3)").arg(name).arg(n).arg(r.Reference);
            if (!form.match(r.Reference).hasMatch())
                faults << where + QLatin1String(": reference not in part-reference form");
            else if (r.Reference.mid(4, 3).toInt() != qRound(r.B))
                faults << where + QLatin1String(": characters 5 to 7 are not the flange width");
            if (records.contains(r.Reference)) faults << where + QLatin1String(": reference repeated");
            records.insert(r.Reference, bytes.mid((n - 1) * SectionRecord::Size, SectionRecord::Size));
            if (r.Mass < lastMass) faults << where + QLatin1String(": lighter than the record before");
            lastMass = r.Mass;
            if (!(r.A > 0 && r.Ix > 0 && r.Iy > 0 && r.J > 0 && r.Cw > 0 && r.Q > 0 && r.Q <= 1 && r.Zc > 0 &&
                  r.Zc <= r.Zx * 1.000001f && r.Zy1 > 0 && r.Zy2 > 0 && r.es >= 0))
                faults << where + QLatin1String(": section properties out of bounds");
            if (!cataloguePath.isEmpty()) {
                const auto c = catalogue.constFind(r.Reference.trimmed());
                if (c == catalogue.constEnd() || !c->designable)
                    faults << where +
                                  QLatin1String(": not a single enabled section of the detailing catalogue");
                else if (c->D != r.D || c->B != r.B || c->lip != lips.value(r.Reference, c->lip) ||
                         qAbs(c->t - (r.t + 0.04)) > 1e-4)
                    faults << where + QLatin1String(": dimensions differ from the detailing catalogue's");
                else
                    ++inCatalogue;
            }
        }
        if (!table.LastM || !table.LastS || !table.LastC)
            faults << name + QLatin1String(": not every use (M, S, C) is present");
        if (!table.Last066 || !table.Last075 || !table.Last090)
            faults << name + QLatin1String(": not every flange width (066, 075, 090) is present");
        for (auto it = previous.cbegin(); it != previous.cend(); ++it)
            if (records.value(it.key()) != it.value())
                faults << name + QLatin1String(": lacks or differs in ") + it.key() +
                              QLatin1String(" of the smaller range");
        previous = records;
    }
    // The largest table holds every section; each one of the catalogue the
    // tables could hold must be there, so both keep to one list.
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it)
        if (it->designable && !previous.contains(it.key()))
            faults << it.key() + QLatin1String(": a section of the detailing catalogue that no table holds");
    for (const QString& f : faults)
        std::fprintf(stderr, "%s\n", qPrintable(f));
    if (!faults.isEmpty()) return 1;
    std::printf("svtables: the tables in %s keep every rule (%d records, each a section of the catalogue)\n",
                qPrintable(folder), inCatalogue);
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    const QStringList args = [&] {
        QStringList a;
        for (int i = 1; i < argc; ++i)
            a << QString::fromLocal8Bit(argv[i]);
        return a;
    }();
    if (args.size() == 3 && args[0] == QLatin1String("build")) return build(args[1], args[2]);
    if (args.size() == 2 && args[0] == QLatin1String("dump")) return dump(args[1]);
    if (args.size() >= 2 && args.size() <= 4 && args[0] == QLatin1String("check"))
        return check(args[1], args.value(2), args.value(3));
    std::fprintf(stderr, "usage: svtables build <source> <folder> | dump <table> | check <folder> "
                         "[<Sections.XML> [<source>]]\n");
    return 2;
}
