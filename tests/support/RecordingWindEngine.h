/*
 * Each setter goes through record or recordRange, which log the attempt and then store the value
 * in its m_ field; getters and results leave the log alone. Calculate copies H and A into m_calcH
 * and m_calcA, and the results are worked out from those copies, so a test must set, calculate and
 * then read, in that order. The public fields are the test's own controls: changing one is not
 * logged and takes effect at the next call that reads it.
 */
#pragma once
// A wind engine for the program's tests. It logs every property set and every call
// in order ("H=10", "A=5", "Calculate", "LoadSite /x.gln" ...), and each result is a
// fixed function of its name, its direction, H and A:
//   direction result r of direction d: (r + 1) * 100 + d + H / 10 + A / 1000
//   result without a direction r:      (r + 1) * 1000 + H / 10 + A / 1000
// where r is the result's place in its list. Load, save and default give what the test
// sets; a load can be made to throw.
#include "wind/engine/IWindEngine.h"

#include <QStringList>

// The defaults make every call succeed, so a test sets only what it wants to go wrong. The signals
// raised by the dialog methods come from the base class.
class RecordingWindEngine : public IWindEngine {
    Q_OBJECT
public:
    using IWindEngine::IWindEngine;

    // Nothing in this class clears the log, so a test interested in one step has to clear it first
    // or look at the end of the list.
    QStringList log;
    bool loadResult = true;
    // Checked before loadResult, which then has no effect; the "LoadSite" line is logged all the
    // same.
    bool loadThrows = false;
    bool saveResult = true;
    // Reaches lastError only while saveResult is false, so setting this text alone changes
    // nothing.
    QString saveError; // why a refused save failed
    bool defaultResult = true;
    bool optionsResult = true; // the options dialog confirmed
    // The events the dialog methods raise; a test clears one to make a dialog "cancelled".
    bool raiseEvents = true;

    // Static, so a test can work out a value without an engine. The result methods call these same
    // functions, so equal H and A give exactly equal floats.
    static float expected(StdResult r, float H, float A);
    static float expected(DirResult r, int d, float H, float A);

    QString SiteID() const override { return m_SiteID; }
    bool setSiteID(const QString& v) override { return record(QStringLiteral("SiteID"), v, m_SiteID); }
    QString Title() const override { return m_Title; }
    bool setTitle(const QString& v) override { return record(QStringLiteral("Title"), v, m_Title); }
    float BaseV() const override { return m_BaseV; }
    bool setBaseV(float v) override { return record(QStringLiteral("BaseV"), v, m_BaseV); }
    float Risk() const override { return m_Risk; }
    bool setRisk(float v) override { return record(QStringLiteral("Risk"), v, m_Risk); }
    float SiteAltitude() const override { return m_SiteAltitude; }
    bool setSiteAltitude(float v) override {
        return record(QStringLiteral("SiteAltitude"), v, m_SiteAltitude);
    }
    QString ShFile() const override { return m_ShFile; }
    bool setShFile(const QString& v) override { return record(QStringLiteral("ShFile"), v, m_ShFile); }
    bool DGmode() const override { return m_DGmode; }
    bool setDGmode(bool v) override { return record(QStringLiteral("DGmode"), v, m_DGmode); }
    bool AutoSite() const override { return m_AutoSite; }
    bool setAutoSite(bool v) override { return record(QStringLiteral("AutoSite"), v, m_AutoSite); }
    bool AutoWizard() const override { return m_AutoWizard; }
    bool setAutoWizard(bool v) override { return record(QStringLiteral("AutoWizard"), v, m_AutoWizard); }
    int Season() const override { return m_Season; }
    // Both ends are accepted: 5 is stored, while 6 is logged as "Season=6", returns false and
    // leaves the old season in place.
    bool setSeason(int v) override { return recordRange(QStringLiteral("Season"), v, 0, 5, m_Season); }
    int StartMonth() const override { return m_StartMonth; }
    // Counts from zero, so 11 is the highest value taken and 12 is refused.
    bool setStartMonth(int v) override {
        return recordRange(QStringLiteral("StartMonth"), v, 0, 11, m_StartMonth);
    }
    int TopogMode() const override { return m_TopogMode; }
    bool setTopogMode(int v) override {
        return recordRange(QStringLiteral("TopogMode"), v, 0, 2, m_TopogMode);
    }
    int Units() const override { return m_Units; }
    bool setUnits(int v) override { return recordRange(QStringLiteral("Units"), v, 0, 1, m_Units); }
    bool UKSd() const override { return m_UKSd; }
    bool setUKSd(bool v) override { return record(QStringLiteral("UKSd"), v, m_UKSd); }
    bool Obstructions() const override { return m_Obstructions; }
    bool setObstructions(bool v) override {
        return record(QStringLiteral("Obstructions"), v, m_Obstructions);
    }
    int BrowseMap() const override { return m_BrowseMap; }
    bool setBrowseMap(int v) override {
        return recordRange(QStringLiteral("BrowseMap"), v, 0, 2, m_BrowseMap);
    }
    bool V1Compatibility() const override { return m_V1; }
    bool setV1Compatibility(bool v) override { return record(QStringLiteral("V1Compatibility"), v, m_V1); }
    float H() const override { return m_H; }
    // Changes what H() returns at once, but the results keep the H of the last Calculate.
    bool setH(float v) override { return record(QStringLiteral("H"), v, m_H); }
    float A() const override { return m_A; }
    bool setA(float v) override { return record(QStringLiteral("A"), v, m_A); }
    bool TopogAuto() const override { return m_TopogAuto; }
    bool setTopogAuto(bool v) override { return record(QStringLiteral("TopogAuto"), v, m_TopogAuto); }
    bool SiteAltWarn() const override { return m_SiteAltWarn; }
    bool setSiteAltWarn(bool v) override { return record(QStringLiteral("SiteAltWarn"), v, m_SiteAltWarn); }

    bool LoadSite(const QString& path) override;
    bool SaveSite(const QString& path) override;
    // Follows saveResult alone: a failed load leaves no text here.
    QString lastError() const override { return saveResult ? QString() : saveError; }
    bool SetDefaultSite() override;
    void EditSite() override;
    bool SetOptions() override;
    void RunWizard() override;
    void BrowseSite() override;
    void EnterNGR() override;
    void BuildSite() override;
    void Calculate() override;

    QString FirmName() const override { return QStringLiteral("Test firm"); }
    QString FirmPhone() const override { return QStringLiteral("01234 567890"); }
    QString FirmFax() const override { return QStringLiteral("01234 567891"); }
    QString FirmEmail() const override { return QStringLiteral("wind@example.com"); }

    // Before the first Calculate both copies are 0, so the result at place 0 reads exactly 1000.
    float result(StdResult r) const override { return expected(r, m_calcH, m_calcA); }
    float result(DirResult r, int d) const override { return expected(r, d, m_calcH, m_calcA); }
    QString StdText() const override;
    QString MapNote() const override { return mapNote; }
    QString mapNote; // what the test makes the site's map data say

private:
    // Logs before storing and never compares with the old value, so setting the same value twice
    // gives two lines. The value and the member must have the same type, as T is deduced from
    // both.
    template <typename T> bool record(const QString& name, const T& value, T& member) {
        log << name + QLatin1Char('=') + text(value);
        member = value;
        return true;
    }
    // The line is written before the range check, so a test can see a refused value in the log. lo
    // and hi are themselves allowed, and a refusal leaves member untouched.
    bool recordRange(const QString& name, int value, int lo, int hi, int& member) {
        log << name + QLatin1Char('=') + QString::number(value);
        if (value < lo || value > hi) return false;
        member = value;
        return true;
    }
    // The overloads cover exactly the types record is used with. An int would be ambiguous between
    // float and bool, which is why recordRange formats its number itself.
    static QString text(const QString& v) { return v; }
    // QString::number keeps six significant digits and drops trailing zeros: 10.0f is logged as
    // "10" and 0.02f as "0.02". Expected log lines must be written that way.
    static QString text(float v) { return QString::number(v); }
    static QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

    QString m_SiteID = QStringLiteral("SV000000");
    QString m_Title = QStringLiteral("Default site");
    float m_BaseV = 25.0f, m_Risk = 0.02f, m_SiteAltitude = 0.0f;
    QString m_ShFile;
    bool m_DGmode = false, m_AutoSite = false, m_AutoWizard = false;
    int m_Season = 0, m_StartMonth = 0, m_TopogMode = 0, m_Units = 0, m_BrowseMap = 0;
    bool m_UKSd = true, m_Obstructions = true, m_V1 = false, m_TopogAuto = false, m_SiteAltWarn = false;
    // These start values differ from the zeros in m_calcH and m_calcA, so a result read without a
    // Calculate is told apart from one calculated with the defaults.
    float m_H = 10.0f, m_A = 5.0f;
    float m_calcH = 0.0f, m_calcA = 0.0f; // H and A of the last Calculate
};
