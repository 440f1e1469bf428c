#pragma once
// The wind engine's dialogs as the engine calls them: a new site by grid reference,
// building it, the site editor, the options and the site wizard. Every question and
// message goes through the prompts seam.
#include "wind/engine/IWindEngineUi.h"

#include <QPointer>
#include <QString>

class QWidget;

class WindEngineDialogs : public IWindEngineUi {
public:
    // The dialogs open over parent (the program's main window).
    explicit WindEngineDialogs(QWidget* parent = nullptr) : m_parent(parent) {}

    bool EnterNGR(TGln2_2X& engine) override;
    bool BrowseSite(TGln2_2X& engine) override;
    bool BuildSite(TGln2_2X& engine) override;
    bool EditSite(TGln2_2X& engine) override;
    bool SetOptions(TGln2_2X& engine) override;
    bool RunWizard(TGln2_2X& engine) override;

    static const QString NewSiteTitle;

private:
    bool askReference(TGln2_2X& engine, const QString& title);
    // The new site's terrain (and, with TopogAuto, its altitude) from the roughness
    // analysis at the picked reference; false when there is no analysis to adopt.
    bool siteFromMap(TGln2_2X& engine);

    QPointer<QWidget> m_parent;
};
