// The eaves-beam entry window in the in-house order mode, opened by the
// order-line dispatcher on a line of three beams: the Details tab with the notes in place of the
// revision, section and angle, and the Selected tab in the order layout.
#include "detailing/app/basDetailing.h"
#include "detailing/app/mdiMain.h"
#include "detailing/eavesbeam/EavesBeamOptions.h"
#include "detailing/eavesbeam/frmEBEntry.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/OrderSelection.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabBar>
#include <QVariant>

namespace {

// An order database of one eaves-beam line, as the order system enters it.
QString writeOrder() {
    const QString path = QDir(Common().AppPathWithSlash()).filePath(QStringLiteral("EBOrders.db"));
    QFile::remove(path);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ebshot"));
        db.setDatabaseName(path);
        db.open();
        QStringList statements = OrderSelection::Schema().split(QLatin1Char(';'));
        statements << QStringLiteral(
            "INSERT INTO order_lines (order_number, order_line, purchase_order, line_type, sec_ref, "
            "section_name, flange_angle) VALUES ('ORD-2071', '4', 'PO-1180', 2, 'E265/150', "
            "'Eaves beam E265/150', '+03')");
        const char* fields[] = {"Mark",      "Qty",   "Span",      "Notes_2",   "Notes_3",
                                "Has_Holes", "Datum", "Direction", "Dimension", "Hole_Type"};
        const int types[] = {200, 3, 3, 200, 200, 11, 3, 3, 3, 3};
        const int sizes[] = {6, 4, 4, 60, 60, 1, 4, 4, 4, 4};
        for (int p = 0; p < 10; ++p)
            statements << QStringLiteral(
                              "INSERT INTO mark_fields VALUES (1, 'EavesBeam', %1, '%2', %3, %4, %5)")
                              .arg(p)
                              .arg(QLatin1String(fields[p]))
                              .arg(types[p])
                              .arg(sizes[p])
                              .arg(p == 0 ? -1 : 64);
        const char* rows[] = {"'EB1', 4, 6000, 'Gridline 1', 'North side', 1, 2, 1, 750, 0",
                              "'EB1', 4, 6000, 'Gridline 1', 'North side', 1, 3, 0, 750, 0",
                              "'EB2', 2, 7200, 'Gridline 4', '', 0, 0, 0, 0, 0",
                              "'EB3', 6, 4800, '', 'Canopy', 0, 0, 0, 0, 0"};
        for (int r = 0; r < 4; ++r) {
            const QStringList values = QString::fromLatin1(rows[r]).split(QStringLiteral(", "));
            for (int p = 0; p < 10; ++p)
                statements << QStringLiteral("INSERT INTO mark_values VALUES (1, 'EavesBeam', %1, %2, %3)")
                                  .arg(r)
                                  .arg(p)
                                  .arg(values[p]);
        }
        for (const QString& s : statements)
            if (!s.trimmed().isEmpty()) QSqlQuery(db).exec(s);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ebshot"));
    return path;
}

mdiMain* mainInHouse(int tab) {
    clsHaldor& haldor = Haldor();
    haldor.setApplicationTitle(basDetailing::ApplicationTitle());
    haldor.SetProgramPaths(basDetailing::ProgramName());
    // The options read in-house mode once; the other shots keep the INI as it was.
    const QString ini = haldor.PathToApplicationINI();
    QFile file(ini);
    const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    file.close();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write("[Detailing Software]\r\nInHouseDataServices=True\r\n");
        file.close();
    }
    SetDetailing(std::make_unique<clsDetailing>(ini, basDetailing::ApplicationTitle()));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(before);
        file.close();
    }
    EavesBeamOptions::setChosenTab(Detailing(), tab);
    Catalogues::loadSections(Common().AppPathWithSlash());
    Catalogues::loadHoleTypes(Common().AppPathWithSlash());
    basDetailing::RegisterFamilies();
    auto* window = new mdiMain;
    SetNewProject();
    OrderSelection::setCurrent(std::make_unique<OrderSelection>(writeOrder()));
    return window;
}

} // namespace

static const ScreenshotRegistry::Entry inHouseDetails(
    QStringLiteral("frmEBEntry_inhouse_details"), QSize(1100, 780), [] { return mainInHouse(1); },
    [](QWidget*) { basDetailing::OrderLine_Entry(); });

static const ScreenshotRegistry::Entry inHouseSelected(
    QStringLiteral("frmEBEntry_inhouse_selected"), QSize(1100, 780), [] { return mainInHouse(2); },
    [](QWidget*) { basDetailing::OrderLine_Entry(); });
