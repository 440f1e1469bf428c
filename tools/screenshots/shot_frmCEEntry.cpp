// The crimpend & notch dialog over a bar on a lipped section of the shipped
// catalogue, formed in at the left end with standard notches.
#include "detailing/app/ProgramWiring.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/selvac/frmCEEntry.h"
#include "detailing/selvac/SVEntry.h"
#include "framework/clsHaldor.h"
#include "platform/catalogue/Catalogues.h"
#include "platform/catalogue/HoleTypes.h"
#include "platform/catalogue/Sections.h"
#include "tools/screenshots/ScreenshotRegistry.h"

#include <QCoreApplication>
#include <QDir>

// Builds the crimpend and notch dialog over a single bar held in an entry object, without any main
// window. The section and hole catalogues are read from beside the executable, then the program
// paths, options, family models and a new project are set up before the entry that uses them.
static const ScreenshotRegistry::Entry ceEntry(QStringLiteral("frmCEEntry"), QSize(), [] {
    const QDir programs(QCoreApplication::applicationDirPath());
    Catalogues::setSections(std::make_shared<Sections>(programs.filePath(QStringLiteral("Sections.XML"))));
    Catalogues::setHoleTypes(std::make_shared<HoleTypes>(programs.filePath(QStringLiteral("HoleTypes.XML"))));
    clsHaldor& haldor = Haldor();
    haldor.SetProgramPaths(QStringLiteral("Detailing"));
    // Made once and kept for the whole run, because the entry is built on a reference to it.
    static std::unique_ptr<clsDetailing> options =
        std::make_unique<clsDetailing>(haldor.PathToApplicationINI());
    basDetailing::RegisterFamilyModels();
    SetNewProject();
    static std::unique_ptr<SVEntry> entry;
    // Static as well, since the dialog receives the entry by reference and outlives this function;
    // each run replaces the earlier entry.
    entry = std::make_unique<SVEntry>(*options);
    entry->setBuffer_SecRef(QStringLiteral("L145/65/16"));
    entry->setBuffer_CrimpendLeft(1);
    return new frmCEEntry(*entry);
});
