#include "wind/engine/SiteEditorDialog.h"

#include "wind/engine/DirectionDataTable.h"
#include "wind/engine/SiteFieldsPanel.h"
#include "wind/engine/TGln2_2X.h"

#include <QBoxLayout>

SiteEditorDialog::SiteEditorDialog(TGln2_2X& engine, QWidget* parent)
    : WindDialog(QStringLiteral("SiteEditorDialog"), QStringLiteral("Site editor"), parent), m_engine(engine),
      m_site(engine.site()) {
    const auto refuser = [this](const QString& message) { refuse(message); };
    siteFields = new SiteFieldsPanel(m_site, refuser, helpLine(), this);
    body()->addWidget(siteFields);
    using C = DirectionDataTable;
    directionData = new DirectionDataTable(
        m_site,
        {C::Crest, C::Location, C::Upwind, C::Downwind, C::BaseAltitude, C::ObstHeight, C::ObstSpacing}, true,
        refuser, helpLine(), this);
    body()->addWidget(directionData, 1);
    setDefaultSize(QSize(1280, 620));
}

bool SiteEditorDialog::commit() {
    if (!siteFields->commitAll()) return false;
    QString error;
    if (!m_engine.setSite(m_site, m_engine.options(), &error)) return refuse(error);
    return true;
}
