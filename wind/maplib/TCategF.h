#pragma once
// "Galern Roughness analysis": runs the roughness analysis of one site stage by stage,
// drawing each stage on a 400-pixel picture with a short pause after each one shown,
// and at the end adopts the change lists (or cancels); in automatic mode it closes by
// itself. The result of exec() is the failed stage's code (0 none) plus 1 after
// "Adopt" and plus 2 after "Cancel".
#include "wind/maplib/RoughnessAnalysis.h"

#include <functional>
#include <QDialog>

class MapImage;
class QLabel;
class QPushButton;

class TCategF : public QDialog {
    Q_OBJECT
public:
    // Milliseconds shown between displayed stages; for every window.
    static int PauseMs;

    explicit TCategF(QWidget* parent = nullptr);
    ~TCategF() override;

    // Inputs: the site's square and its position in it in 100 m.
    quint8 RoughSquare = 0;
    qint16 RoughEasting = 0;
    qint16 RoughNorthing = 0;
    // Close by itself at the end, adopting when there was no error.
    bool AutoAdopt = false;

    // Outputs: the adopted change lists.
    RoughnessAnalysis::Categories SiteChangeCategory{};
    RoughnessAnalysis::Counts SiteChangeCount{};
    RoughnessAnalysis::Distances SiteChangeDistance{};

    quint16 AnalysisError = 0;
    int SiteKmEast() const { return m_siteKmEast; }
    int SiteKmNorth() const { return m_siteKmNorth; }
    const RoughnessAnalysis& analysis() const { return m_analysis; }

    MapImage* Image1;
    QLabel* Panel1;
    // The map data's source, and "synthetic map data - not for design" for made-up data.
    QLabel* SourceLbl;
    QPushButton* Accept;
    QPushButton* Cancel;
    QPushButton* Start;

    void FormShow();
    void StartClick();
    void AcceptClick();
    void CancelClick();
    void ShowAnalysisStatus(const QString& text, bool pause);
    void AnalysisPause();

    void DrawCategoryLegend();
    void DrawSectorLines();
    void DrawSectorMap(const RoughnessAnalysis::Profile& profile, QPoint site);
    void DrawChangeRose();

    // Tests: the clock pauses are measured on (ms, steadily rising), and what lets
    // pending window messages run while a pause lasts.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    void setWaiting(std::function<void()> wait) { m_wait = std::move(wait); }

Q_SIGNALS:
    // A pause has ended.
    void paused();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the close box: "Cancel" when it is offered, otherwise nothing.
    void reject() override;

private:
    void pendingMessages();
    bool stage(int code, const QString& failure, const std::function<bool()>& work);
    void drawRingLabel(const QString& label);
    void drawWedge(QPainter& painter, int sector, int radius, const QColor& colour);
    void finish();
    // What the status adds when part of the far field came from the 10 km grid.
    QString coarser() const;

    RoughnessAnalysis m_analysis;
    int m_pixelsPerCell = 4;
    int m_siteKmEast = 0;
    int m_siteKmNorth = 0;
    // Why the site's inputs were refused; empty when they were taken.
    QString m_refusal;
    qint64 m_lastPause = 0;
    std::function<qint64()> m_clock;
    std::function<void()> m_wait;
};
