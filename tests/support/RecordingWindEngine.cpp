/*
 * The site, dialog and calculation calls write their name to log before anything else, so a
 * refused or throwing call still leaves its line. Calculate copies the current H and A, and
 * results and text read only those copies.
 */
#include "RecordingWindEngine.h"

#include <stdexcept>

// The sum is done in double and rounded once to float: place 0 with H 10 and A 5 gives 1000 + 1 +
// 0.005 = 1001.005.
float RecordingWindEngine::expected(StdResult r, float H, float A) {
    return float((int(r) + 1) * 1000 + double(H) / 10 + double(A) / 1000);
}

// Place 1 in direction 3 with H 10 and A 5 gives 200 + 3 + 1 + 0.005 = 204.005.
float RecordingWindEngine::expected(DirResult r, int d, float H, float A) {
    return float((int(r) + 1) * 100 + d + double(H) / 10 + double(A) / 1000);
}

bool RecordingWindEngine::LoadSite(const QString& path) {
    log << QStringLiteral("LoadSite ") + path;
    if (loadThrows) throw std::runtime_error("site file damaged");
    return loadResult;
}

bool RecordingWindEngine::SaveSite(const QString& path) {
    log << QStringLiteral("SaveSite ") + path;
    return saveResult;
}

bool RecordingWindEngine::SetDefaultSite() {
    log << QStringLiteral("SetDefaultSite");
    return defaultResult;
}

void RecordingWindEngine::EditSite() {
    log << QStringLiteral("EditSite");
    if (raiseEvents) Q_EMIT OnEdited();
}

bool RecordingWindEngine::SetOptions() {
    log << QStringLiteral("SetOptions");
    return optionsResult;
}

void RecordingWindEngine::RunWizard() {
    log << QStringLiteral("RunWizard");
    if (raiseEvents) Q_EMIT OnWizardRun();
}

void RecordingWindEngine::BrowseSite() {
    log << QStringLiteral("BrowseSite");
    if (raiseEvents) Q_EMIT OnBrowsed();
}

void RecordingWindEngine::EnterNGR() {
    log << QStringLiteral("EnterNGR");
    if (raiseEvents) Q_EMIT OnSelected();
}

void RecordingWindEngine::BuildSite() {
    log << QStringLiteral("BuildSite");
    if (raiseEvents) Q_EMIT OnSiteBuilt();
}

void RecordingWindEngine::Calculate() {
    log << QStringLiteral("Calculate");
    // Without this copy, setting H or A alone would already change the results.
    m_calcH = m_H;
    m_calcA = m_A;
}

QString RecordingWindEngine::StdText() const {
    return QStringLiteral("Std text H=%1 A=%2").arg(m_calcH).arg(m_calcA);
}
