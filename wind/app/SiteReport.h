#pragma once
// The site report: the provenance block, then the standard, hybrid, directional and
// recommended-values blocks chosen, each read from the wind engine after setting its
// height H and diagonal A and calculating. The lines go to a sink as marked-up text.
#include <QDateTime>
#include <QList>
#include <QString>

class IWindEngine;

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void setPointSize(int points) = 0;
    // Tab stops of the lines that follow, in points.
    virtual void setTabs(const QList<double>& points) = 0;
    virtual void addLine(const QString& markup) = 0;
    // A line shown as it stands, without markup.
    virtual void addPlainLine(const QString& text) = 0;
    virtual void status(const QString& message) = 0;
    // The next line starts a group that printing keeps on one page where it fits
    // (keepWithNext: with the group after it too).
    virtual void beginGroup(bool keepWithNext) { Q_UNUSED(keepWithNext); }
    // The lines that follow are, or are no longer, the heading of the group's table,
    // printed again on each page the table continues on.
    virtual void setHeading(bool on) { Q_UNUSED(on); }
};

class SiteReport {
public:
    struct Choices {
        bool Gust = true, Mean = false, Standard = true, Directional = false, DG = false, V1 = false,
             Hybrid = true, QA = false;
        bool operator==(const Choices&) const = default;
    };

    static const QString DirectionHeader;
    // The pane's font size in points, from which the tab stops are set.
    static constexpr double PaneFontPoints = 8;

    SiteReport(IWindEngine& engine, ReportSink& sink, QList<float> heights, QList<float> diagonals,
               Choices choices, QString version, QDateTime now);

    // Provenance, then the chosen blocks in order.
    void write();
    void ReportProvenance();
    void ReportStandardMethod();
    void ReportHybridMethod();
    void ReportDirectionalMethod();
    void ReportDesignGuideMethod();
    void ReportSiteFactorsQA();
    void ReportHeightFactorsQA();

private:
    void opening(const QString& title, bool standardTabs);
    // The standard block's diagonals in groups of columns that fit one row each.
    QList<QList<float>> standardPanels() const;
    void standardTable(const QList<float>& diagonals, bool pa, bool qa);
    void row(const QString& label, float (IWindEngine::*result)(int) const, int decimals);
    // A height's first lines: its height and the direction header.
    void heightHeading();
    void calculate(float h, float a);
    QString unitsWords() const;
    // The site's reference and title.
    void siteLines();
    float firstDiagonal() const;

    IWindEngine& m_engine;
    ReportSink& m_sink;
    QList<float> m_heights;
    QList<float> m_diagonals;
    Choices m_choices;
    QString m_version;
    QDateTime m_now;
};
