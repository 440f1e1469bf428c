#include "wind/engine/SiteWizard.h"

#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "wind/engine/DirectionDataTable.h"
#include "wind/engine/SiteFieldsPanel.h"
#include "wind/engine/TGln2_2X.h"
#include "wind/engine/WindDialog.h"
#include "wind/maplib/MapLibHelp.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A page holding one panel above its own help line.
template <typename Make> QWizardPage* wizardPage(const QString& title, const QString& subTitle, Make make) {
    auto* p = new QWizardPage;
    p->setTitle(title);
    p->setSubTitle(subTitle);
    auto* layout = new QVBoxLayout(p);
    auto* help = WindDialog::newHelpLine(p);
    layout->addWidget(make(p, help), 1);
    layout->addWidget(help);
    return p;
}

} // namespace

SiteWizard::SiteWizard(TGln2_2X& engine, QWidget* parent)
    : QWizard(parent), m_engine(engine), m_site(engine.site()) {
    setObjectName(QStringLiteral("SiteWizard"));
    setWindowTitle(QStringLiteral("Site wizard"));
    MapLibHelp::install(this, WindDialog::kHelpContext);
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnStartPage);
    const auto refuser = [this](const QString& message) { refuse(message); };
    setPage(LocationPage,
            wizardPage(QStringLiteral("Location and basic wind speed"),
                       QStringLiteral("Where the site is, its altitude, and the basic wind speed read from "
                                      "the national wind map."),
                       [&](QWidget* p, RQHelpLine* help) {
                           return siteFields = new SiteFieldsPanel(m_site, refuser, help, p);
                       }));
    setPage(TerrainPage,
            wizardPage(QStringLiteral("Terrain"),
                       QStringLiteral("For each direction the terrain upwind, nearest first, to 200 km."),
                       [&](QWidget* p, RQHelpLine* help) {
                           return terrain = new DirectionDataTable(m_site, {}, true, refuser, help, p);
                       }));
    setPage(
        TopographyPage,
        wizardPage(QStringLiteral("Topography"),
                   QStringLiteral(
                       "For each direction the hill, ridge, cliff or escarpment the site stands on, if any."),
                   [&](QWidget* p, RQHelpLine* help) {
                       using C = DirectionDataTable;
                       return topography = new DirectionDataTable(
                                  m_site, {C::Crest, C::Location, C::Upwind, C::Downwind, C::BaseAltitude},
                                  false, refuser, help, p);
                   }));
    setPage(ObstructionsPage,
            wizardPage(QStringLiteral("Obstructions"),
                       // The displacement they give is taken in dense town only, not in suburbs.
                       QStringLiteral(
                           "For each direction the average height and spacing of the buildings upwind (used "
                           "in dense town terrain)."),
                       [&](QWidget* p, RQHelpLine* help) {
                           using C = DirectionDataTable;
                           return obstructions = new DirectionDataTable(
                                      m_site, {C::ObstHeight, C::ObstSpacing}, false, refuser, help, p);
                       }));
    setButtonText(QWizard::NextButton, QStringLiteral("&Next >"));
    setButtonText(QWizard::BackButton, QStringLiteral("< &Back"));
    setButtonText(QWizard::FinishButton, QStringLiteral("&Finish"));
    setButtonText(QWizard::CancelButton, QStringLiteral("&Cancel"));

    WindDialog::keepPosition(this, nullptr);
    // Each page shows what the others changed.
    connect(this, &QWizard::currentIdChanged, this, [this] {
        siteFields->load();
        terrain->load();
        topography->load();
        obstructions->load();
        // A taller page grows the wizard downwards: on a short screen it is moved
        // up (and at most the screen's size), so that its buttons stay on the screen.
        QTimer::singleShot(0, this, [this] {
            if (auto* keeper = findChild<RQForm*>(QString(), Qt::FindDirectChildrenOnly);
                keeper && isVisible())
                keeper->fitWhole();
        });
    });
}

void SiteWizard::refuse(const QString& message) {
    ++m_refusals;
    Prompts::current().msgBox(message, vb::vbExclamation, windowTitle());
}

bool SiteWizard::validateCurrentPage() {
    if (currentId() == LocationPage) {
        if (!siteFields->commitAll()) return false;
        if (m_engine.SiteAltWarn() && m_site.SiteAltitude == 0.0)
            Prompts::current().msgBox(
                QStringLiteral("The site altitude is 0 m. Check it: the altitude factor "
                               "depends on it."),
                vb::vbExclamation, windowTitle());
    }
    return QWizard::validateCurrentPage();
}

void SiteWizard::accept() {
    // A cell refused as it is taken keeps the wizard open on it.
    const int refusals = m_refusals;
    WindDialog::leaveCellEditor(this, button(FinishButton));
    if (m_refusals != refusals) return;
    if (!siteFields->commitAll()) return;
    m_site.BaseVConfirmed = true;
    QString error;
    if (!m_engine.setSite(m_site, m_engine.options(), &error)) {
        refuse(error);
        return;
    }
    QWizard::accept();
}
