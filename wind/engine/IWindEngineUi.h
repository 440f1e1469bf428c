#pragma once
// The wind engine's dialogs. The engine calls these and raises its events when they
// return true. This base changes nothing and goes through with each, so an engine
// without dialogs still raises the events in the order the program relies on:
// EnterNGR -> OnSelected, BrowseSite -> OnBrowsed, BuildSite -> OnSiteBuilt,
// RunWizard -> OnWizardRun, EditSite -> OnEdited; SetOptions raises none, its
// result says whether the options were confirmed.
class TGln2_2X;

class IWindEngineUi {
public:
    virtual ~IWindEngineUi() = default;

    virtual bool EnterNGR(TGln2_2X&) { return true; }
    virtual bool BrowseSite(TGln2_2X&) { return true; }
    virtual bool BuildSite(TGln2_2X&) { return true; }
    virtual bool EditSite(TGln2_2X&) { return true; }
    virtual bool SetOptions(TGln2_2X&) { return true; }
    virtual bool RunWizard(TGln2_2X&) { return true; }
};
