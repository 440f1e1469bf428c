#pragma once
// The manual site wizard: location and basic wind speed, terrain, topography and
// obstructions, one page each. Finish puts the site in the engine with its basic
// wind speed confirmed; Cancel leaves the engine's site as it was.
#include "wind/engine/WindSite.h"

#include <QWizard>

class DirectionDataTable;
class SiteFieldsPanel;
class TGln2_2X;

class SiteWizard : public QWizard {
    Q_OBJECT
public:
    enum Page { LocationPage, TerrainPage, TopographyPage, ObstructionsPage };

    explicit SiteWizard(TGln2_2X& engine, QWidget* parent = nullptr);

    SiteFieldsPanel* siteFields;
    DirectionDataTable* terrain;
    DirectionDataTable* topography;
    DirectionDataTable* obstructions;

    bool validateCurrentPage() override;
    void accept() override;

private:
    void refuse(const QString& message);
    int m_refusals = 0;

    TGln2_2X& m_engine;
    WindSite m_site;
};
