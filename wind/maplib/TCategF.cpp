#include "wind/maplib/TCategF.h"

#include "wind/maplib/MapDataManifest.h"
#include "wind/maplib/MapDrawing.h"
#include "wind/maplib/MapImage.h"
#include "wind/maplib/MapLibHelp.h"
#include "wind/maplib/MapSquares.h"
#include "wind/maplib/MapWindows.h"
#include "wind/maplib/ZORorIdi.h"

#include <cmath>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

using namespace maplib;
using MapWindows::arial;

int TCategF::PauseMs = 500;

namespace {
constexpr double Pi = 3.14159265358979323846;

int rounded(double value) {
    return int(std::nearbyint(value));
}

qint64 steadyMs() {
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return timer.elapsed();
}

QFont legendFont() {
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    return font;
}
} // namespace

TCategF::TCategF(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      m_clock(steadyMs), m_wait([] {
          QApplication::processEvents(QEventLoop::AllEvents, 5);
          QThread::msleep(5);
      }) {
    setObjectName(QStringLiteral("CategF"));
    setWindowTitle(QStringLiteral("Galern Roughness analysis"));
    setFont(arial(17));

    auto* mapPanel = new QLabel(QStringLiteral("ERROR: Unable to find QWLData directory"), this);
    mapPanel->setObjectName(QStringLiteral("MapPnl"));
    mapPanel->setAlignment(Qt::AlignCenter);
    mapPanel->setFixedSize(402, 402);
    Image1 = new MapImage(QSize(400, 400), mapPanel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->picture() = QImage(400, 400, QImage::Format_ARGB32_Premultiplied);
    Image1->picture().fill(Qt::transparent);
    Image1->move(1, 1);
    Image1->setCursor(Qt::CrossCursor);

    auto* statusPanel = new QFrame(this);
    statusPanel->setFixedHeight(41);
    Panel1 = new QLabel(QStringLiteral("Status:"), statusPanel);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFont(arial(13));
    Panel1->setWordWrap(true);
    Accept = new QPushButton(QStringLiteral("&Adopt"), statusPanel);
    Accept->setObjectName(QStringLiteral("Accept"));
    Cancel = new QPushButton(QStringLiteral("&Cancel"), statusPanel);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Start = new QPushButton(QStringLiteral("Start"), statusPanel);
    Start->setObjectName(QStringLiteral("Start"));
    Start->hide();
    for (QPushButton* b : {Accept, Cancel}) {
        b->setFont(arial(13, true));
        b->setAutoDefault(false);
        b->setFixedWidth(64);
    }
    auto* row = new QHBoxLayout(statusPanel);
    row->setContentsMargins(10, 4, 10, 4);
    row->addWidget(Panel1, 1);
    row->addWidget(Accept);
    row->addWidget(Cancel);
    row->addWidget(Start);

    // Where the map data came from, and whether they are made up.
    SourceLbl = new QLabel(this);
    SourceLbl->setObjectName(QStringLiteral("SourceLbl"));
    SourceLbl->setFont(arial(13));
    SourceLbl->setWordWrap(true);
    SourceLbl->setContentsMargins(10, 0, 10, 6);
    SourceLbl->setFixedWidth(402);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mapPanel);
    layout->addWidget(statusPanel);
    layout->addWidget(SourceLbl);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Start, &QPushButton::clicked, this, &TCategF::StartClick);
    connect(Accept, &QPushButton::clicked, this, &TCategF::AcceptClick);
    connect(Cancel, &QPushButton::clicked, this, &TCategF::CancelClick);
    m_analysis.pendingMessages = [this] { pendingMessages(); };
    MapLibHelp::install(this, MapLibHelp::AnalysisContext);
    MapWindows::centreOnScreen(this);
}

TCategF::~TCategF() = default;

void TCategF::pendingMessages() {
    QApplication::processEvents();
}

void TCategF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TCategF::ShowAnalysisStatus(const QString& text, bool pause) {
    Panel1->setText(text);
    pendingMessages();
    if (pause) AnalysisPause();
}

void TCategF::AnalysisPause() {
    while (m_clock() - m_lastPause <= PauseMs)
        m_wait();
    m_lastPause = m_clock();
    Q_EMIT paused();
}

void TCategF::FormShow() {
    AnalysisError = 0;
    Accept->hide();
    Cancel->hide();
    m_pixelsPerCell = Image1->height() / 100;
    m_siteKmEast = RoughEasting / 10;
    m_siteKmNorth = RoughNorthing / 10;
    m_lastPause = m_clock();
    const MapDataManifest manifest = MapDataManifest::read(MapDataFolder);
    SourceLbl->setText(
        QStringLiteral("Map data: ") +
        (manifest.source.trimmed().isEmpty() ? QStringLiteral("source not given")
                                             : manifest.source.trimmed()) +
        (manifest.synthetic ? QStringLiteral(" - ") + MapDataManifest::SyntheticNote : QString()));
    ShowAnalysisStatus(QStringLiteral("Generating near-field roughness map"), false);
    m_refusal.clear();
    // The site must lie in a listed square, no map being read for any other place.
    if (RoughSquare >= SquareCount)
        m_refusal = QStringLiteral("no 100 km square is given for the site");
    else if (RoughEasting < 0 || RoughEasting > 999 || RoughNorthing < 0 || RoughNorthing > 999)
        m_refusal = QStringLiteral("the site position ") + QString::number(RoughEasting) +
                    QStringLiteral(", ") + QString::number(RoughNorthing) +
                    QStringLiteral(" lies outside square ") + squareName(RoughSquare) +
                    QStringLiteral(" (0 to 999 each, in 100 m)");
    bool built = false;
    if (m_refusal.isEmpty()) {
        try {
            built = CentreCKmBytes(m_analysis.AnalysisGrid, CategoryMap, RoughSquare, m_siteKmEast,
                                   m_siteKmNorth);
            if (built) {
                QPainter painter(&Image1->picture());
                PaintMap(painter, m_pixelsPerCell, m_analysis.AnalysisGrid, CategoryMap);
                painter.setPen(QPen(QColor(128, 128, 255), 1));
                DrawKmGrid(painter, m_pixelsPerCell, QPoint(m_siteKmEast, m_siteKmNorth));
                Image1->update();
            }
        } catch (...) {
            built = false;
        }
    }
    if (!built) {
        if (!m_refusal.isEmpty()) {
            MapLastError = NoMapError;
            ReportMapError(QStringLiteral("GBCategu ; ") + m_refusal);
        }
        ReportMapError(QStringLiteral("GBCategu ; Failed to get near-field roughness"));
        AnalysisError = 10;
    }
    // The analysis runs once the window is on the screen.
    QMetaObject::invokeMethod(Start, &QPushButton::click, Qt::QueuedConnection);
}

bool TCategF::stage(int code, const QString& failure, const std::function<bool()>& work) {
    bool done = false;
    try {
        done = work();
    } catch (...) {
        done = false;
    }
    if (!done) {
        ReportMapError(failure);
        AnalysisError = quint16(code);
    }
    return done;
}

void TCategF::drawRingLabel(const QString& label) {
    const int size = 100 * m_pixelsPerCell;
    QPainter painter(&Image1->picture());
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(QPoint(-2, -2), QPoint(size + 2, size + 2)));
    painter.setFont(QFont(QStringLiteral("Arial"), 12));
    const int at = rounded(size * 0.853);
    painter.drawText(QRect(at, at, size, size), Qt::AlignLeft | Qt::AlignTop, label);
    Image1->update();
}

void TCategF::StartClick() {
    const QPoint site(m_siteKmEast, m_siteKmNorth);
    RoughnessAnalysis& a = m_analysis;
    const auto profiles = [&](const QString& label, RoughnessAnalysis::Profile& profile) {
        DrawSectorLines();
        drawRingLabel(label);
        RoughnessAnalysis::GridToValues(a.AnalysisGrid);
        return a.SectorProfiles(a.AnalysisGrid, profile);
    };
    bool ok = AnalysisError == 0;
    if (ok) {
        ShowAnalysisStatus(QStringLiteral("Computing near-field roughness changes"), false);
        ok = stage(20, QStringLiteral("GBCategu ; Failed to compute near-field roughness changes"),
                   [&] { return profiles(QStringLiteral("50km"), a.NearProfile); });
    }
    if (ok)
        ok = stage(30, QStringLiteral("GBCategu ; Failed to display near-field roughness changes"), [&] {
            DrawSectorMap(a.NearProfile, site);
            DrawSectorLines();
            ShowAnalysisStatus(QStringLiteral("Displaying near-field roughness changes"), true);
            return true;
        });
    if (ok) {
        ShowAnalysisStatus(QStringLiteral("Generating far-field roughness map"), false);
        ok = stage(40, QStringLiteral("GBCategu : Error generating far-field roughness map"), [&] {
            if (!a.FarFieldMap(a.AnalysisGrid, RoughSquare, m_siteKmEast, m_siteKmNorth)) return false;
            QPainter painter(&Image1->picture());
            PaintMap(painter, m_pixelsPerCell, a.AnalysisGrid, CategoryMap);
            painter.setPen(QPen(QColor(128, 128, 255), 1));
            DrawKmGrid(painter, m_pixelsPerCell, site);
            painter.end();
            Image1->update();
            ShowAnalysisStatus(QStringLiteral("Displaying far-field roughness map") + coarser(), false);
            return true;
        });
    }
    if (ok) {
        ShowAnalysisStatus(QStringLiteral("Computing far-field roughness changes"), false);
        ok = stage(50, QStringLiteral("GBCategu : Error computing far-field roughness changes"),
                   [&] { return profiles(QStringLiteral("200km"), a.FarProfile); });
    }
    if (ok) {
        pendingMessages();
        ok = stage(60, QStringLiteral("GBCategu : Error displaying far-field roughness changes"), [&] {
            DrawSectorMap(a.FarProfile, site);
            DrawSectorLines();
            ShowAnalysisStatus(QStringLiteral("Displaying far-field roughness changes"), true);
            return true;
        });
    }
    if (ok) {
        ShowAnalysisStatus(QStringLiteral("Combining near- and far-field roughness changes"), false);
        ok = stage(70, QStringLiteral("GBCategu : Error displaying combined roughness changes"), [&] {
            for (int s = 0; s < RoughnessAnalysis::Sectors; ++s)
                a.CombineChanges(s);
            pendingMessages();
            DrawChangeRose();
            ShowAnalysisStatus(QStringLiteral("Displaying all changes on logarithmic scale"), true);
            return true;
        });
    }
    if (ok) {
        ShowAnalysisStatus(QStringLiteral("Discarding insignificant roughness changes"), false);
        stage(80, QStringLiteral("GBCategu : Error discarding insignificant roughness changes"), [&] {
            for (int s = 0; s < RoughnessAnalysis::Sectors; ++s)
                a.ReduceChanges(s);
            DrawChangeRose();
            ShowAnalysisStatus(QStringLiteral("Displaying significant changes on logarithmic scale"), true);
            return true;
        });
    }
    finish();
}

QString TCategF::coarser() const {
    if (m_analysis.FarFieldFallbacks.isEmpty()) return {};
    return QStringLiteral(" - far field from the 10 km grid for ") +
           m_analysis.FarFieldFallbacks.join(u", ") + QStringLiteral(": 1 km data could not be read");
}

void TCategF::finish() {
    if (AnalysisError == 0)
        ShowAnalysisStatus(QStringLiteral("Completed") + coarser(), false);
    else
        ShowAnalysisStatus(QStringLiteral("ERROR : ") + QString::number(AnalysisError) +
                               (m_refusal.isEmpty() ? QString() : QStringLiteral(": ") + m_refusal),
                           true);
    Accept->setVisible(AnalysisError == 0 && !AutoAdopt);
    Cancel->setVisible(AnalysisError != 0 || !AutoAdopt);
    if (AutoAdopt)
        QMetaObject::invokeMethod(AnalysisError == 0 ? Accept : Cancel, &QPushButton::click,
                                  Qt::QueuedConnection);
}

void TCategF::AcceptClick() {
    SiteChangeCategory = m_analysis.ChangeCategory;
    SiteChangeCount = m_analysis.ChangeCount;
    SiteChangeDistance = m_analysis.ChangeDistance;
    pendingMessages();
    done(AnalysisError + 1);
}

void TCategF::CancelClick() {
    ShowAnalysisStatus(QStringLiteral("New site roughness cancelled"), false);
    done(AnalysisError + 2);
}

void TCategF::reject() {
    if (Cancel->isVisible()) CancelClick();
}

void TCategF::DrawCategoryLegend() {
    const int p = m_pixelsPerCell, box = 5 * p;
    QPainter painter(&Image1->picture());
    painter.setFont(legendFont());
    painter.setPen(Qt::white);
    for (int c = 0; c <= 4; ++c) {
        painter.fillRect(c * box, 0, box, box, MapColour(c, CategoryMap));
        painter.drawText(QRect(c * box + rounded(1.5 * p), 1, box, box), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(c));
    }
    Image1->update();
}

void TCategF::DrawSectorLines() {
    const int c = 50 * m_pixelsPerCell;
    QPainter painter(&Image1->picture());
    painter.setPen(QPen(Qt::white, 1));
    for (int s = 0; s < RoughnessAnalysis::Sectors; ++s) {
        const double angle = (2 * s + 1) * 15 * Pi / 180;
        painter.drawLine(c, c, c + rounded(c * std::sin(angle)), c + rounded(c * std::cos(angle)));
    }
    Image1->update();
}

// The wedge of a sector, from the bearing (2s - 1) x 15 to (2s + 1) x 15 degrees, cut
// from the circle of that radius about the centre.
void TCategF::drawWedge(QPainter& painter, int sector, int radius, const QColor& colour) {
    if (radius <= 0) return;
    const int c = 50 * m_pixelsPerCell;
    painter.setBrush(colour);
    painter.drawPie(QRect(c - radius, c - radius, 2 * radius, 2 * radius), (90 - (2 * sector + 1) * 15) * 16,
                    30 * 16);
}

void TCategF::DrawSectorMap(const RoughnessAnalysis::Profile& profile, QPoint site) {
    const int p = m_pixelsPerCell;
    QPainter painter(&Image1->picture());
    painter.setPen(Qt::NoPen);
    for (int s = 0; s < RoughnessAnalysis::Sectors; ++s)
        for (int r = 50; r >= 1; --r)
            drawWedge(painter, s, r * p, MapColour(rounded(profile[s][r]), CategoryMap));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(128, 128, 255), 1));
    DrawKmGrid(painter, p, site);
    Image1->update();
}

void TCategF::DrawChangeRose() {
    const int c = 50 * m_pixelsPerCell;
    {
        QPainter painter(&Image1->picture());
        painter.fillRect(0, 0, 2 * c, 2 * c, palette().color(QPalette::Button));
    }
    DrawCategoryLegend();
    const auto radius = [c](double distance) {
        return rounded((std::log(distance) - std::log(0.4)) * c / std::log(500.0));
    };
    {
        QPainter painter(&Image1->picture());
        painter.setPen(Qt::NoPen);
        for (int s = 0; s < RoughnessAnalysis::Sectors; ++s)
            for (int b = m_analysis.ChangeCount[s]; b >= 0; --b)
                drawWedge(painter, s, radius(m_analysis.ChangeDistance[s][b]),
                          MapColour(m_analysis.ChangeCategory[s][b], CategoryMap));
    }
    DrawSectorLines();
    QPainter painter(&Image1->picture());
    painter.setPen(QPen(Qt::white, 1));
    painter.setFont(QFont(QStringLiteral("Arial"), 12));
    painter.setBrush(Qt::NoBrush);
    for (int q = 0; q <= 2; ++q) {
        const int f = radius(std::pow(10.0, q));
        painter.drawEllipse(QPoint(c, c), f, f);
        painter.drawText(QRect(c, c + f, 2 * c, 2 * c), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(int(std::pow(10, q))) + QStringLiteral("km"));
    }
    Image1->update();
}
