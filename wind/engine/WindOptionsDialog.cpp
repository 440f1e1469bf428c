#include "wind/engine/WindOptionsDialog.h"

#include "platform/controls/RQMouse.h"
#include "platform/controls/RQTextBox.h"
#include "platform/prompts/Prompts.h"
#include "wind/engine/OrographyTable.h"
#include "wind/engine/TGln2_2X.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <utility>

QStringList WindOptionsDialog::monthNames() {
    return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
            QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
            QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
            QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

WindOptionsDialog::WindOptionsDialog(TGln2_2X& engine, QWidget* parent)
    : WindDialog(QStringLiteral("WindOptionsDialog"), QStringLiteral("Options"), parent), m_engine(engine),
      m_site(engine.site()), m_options(engine.options()) {
    auto* columns = new QHBoxLayout;
    body()->addLayout(columns);

    auto* method = new QGroupBox(QStringLiteral("Method"), this);
    auto* form = new QFormLayout(method);
    const auto combo = [&](QComboBox*& box, const char* name, const QString& label,
                           const QStringList& items) {
        box = new QComboBox(method);
        box->setObjectName(QLatin1String(name));
        box->addItems(items);
        rqmouse::wheelOnlyWhenFocused(box);
        auto* caption = new QLabel(label, method);
        caption->setBuddy(box);
        form->addRow(caption, box);
    };
    combo(cboSeason, "cboSeason", QStringLiteral("&Season:"),
          {QStringLiteral("All year"), QStringLiteral("6 months of winter (October to March)"),
           QStringLiteral("6 months of summer (April to September)"), QStringLiteral("4 months"),
           QStringLiteral("2 months"), QStringLiteral("1 month")});
    combo(cboStartMonth, "cboStartMonth", QStringLiteral("Starting &month:"), monthNames());
    combo(cboTopography, "cboTopography", QStringLiteral("&Topography from:"),
          {QStringLiteral("Internal parameters"), QStringLiteral("External data file"),
           QStringLiteral("None (flat)")});
    txtShFile = new RQTextBox(method);
    txtShFile->setObjectName(QStringLiteral("txtShFile"));
    txtShFile->setLocked(true);
    txtShFile->setHelpLine(helpLine());
    txtShFile->setHelpText(QStringLiteral("Orography file: lines of bearing, height and co"));
    cmdBrowseShFile = new QPushButton(QStringLiteral("B&rowse..."), method);
    cmdBrowseShFile->setObjectName(QStringLiteral("cmdBrowseShFile"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(txtShFile, 1);
    fileRow->addWidget(cmdBrowseShFile);
    form->addRow(QStringLiteral("Orography file:"), fileRow);
    combo(cboUnits, "cboUnits", QStringLiteral("&Units:"),
          {QStringLiteral("Wind speeds (m/s)"), QStringLiteral("Dynamic pressures (Pa)")});
    combo(cboAirDensity, "cboAirDensity", QStringLiteral("Air &density:"),
          {QStringLiteral("1.226 kg/m\u00b3 (UK National Annex)"),
           QStringLiteral("1.25 kg/m\u00b3 (recommended value)")});
    chkUKSd = new QCheckBox(QStringLiteral("UK direction &factors"), method);
    chkUKSd->setObjectName(QStringLiteral("chkUKSd"));
    chkObstructions = new QCheckBox(QStringLiteral("Shelter from o&bstructions"), method);
    chkObstructions->setObjectName(QStringLiteral("chkObstructions"));
    chkAltitudeFactor = new QCheckBox(QStringLiteral("&Altitude factor"), method);
    chkAltitudeFactor->setObjectName(QStringLiteral("chkAltitudeFactor"));
    form->addRow(chkUKSd);
    form->addRow(chkObstructions);
    form->addRow(chkAltitudeFactor);
    columns->addWidget(method, 1);

    auto* seasons = new QGroupBox(QStringLiteral("Season factors in force"), this);
    auto* seasonLayout = new QVBoxLayout(seasons);
    grdSeasonFactors = new QTableWidget(12, 5, seasons);
    grdSeasonFactors->setObjectName(QStringLiteral("grdSeasonFactors"));
    grdSeasonFactors->setHorizontalHeaderLabels({QStringLiteral("Winter 6"), QStringLiteral("Summer 6"),
                                                 QStringLiteral("4 months"), QStringLiteral("2 months"),
                                                 QStringLiteral("1 month")});
    QStringList months;
    for (const QString& m : monthNames())
        months << m.left(3);
    grdSeasonFactors->setVerticalHeaderLabels(months);
    grdSeasonFactors->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Read only: Tab passes on to OK rather than through its sixty cells.
    grdSeasonFactors->setTabKeyNavigation(false);
    grdSeasonFactors->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdSeasonFactors->verticalHeader()->setDefaultSectionSize(grdSeasonFactors->fontMetrics().height() + 4);
    const WindParameters& parameters = engine.parameters();
    for (int m = 0; m < 12; ++m)
        for (int s = 1; s <= 5; ++s) {
            const bool shown = s >= 3 || m == 0; // the six-month factors do not depend on the month
            const auto factor = shown ? parameters.seasonFactor(s, m) : std::nullopt;
            auto* item = new QTableWidgetItem(factor  ? QString::number(*factor, 'f', 3)
                                              : shown ? QStringLiteral("-")
                                                      : QString());
            item->setTextAlignment(Qt::AlignCenter);
            grdSeasonFactors->setItem(m, s - 1, item);
        }
    grdSeasonFactors->resizeColumnsToContents();
    int width =
        grdSeasonFactors->verticalHeader()->sizeHint().width() + 2 * grdSeasonFactors->frameWidth() + 4;
    for (int c = 0; c < grdSeasonFactors->columnCount(); ++c)
        width += grdSeasonFactors->columnWidth(c);
    grdSeasonFactors->setMinimumWidth(width);
    grdSeasonFactors->setMinimumHeight(grdSeasonFactors->horizontalHeader()->sizeHint().height() +
                                       12 * grdSeasonFactors->verticalHeader()->defaultSectionSize() + 4);
    seasonLayout->addWidget(grdSeasonFactors);
    auto* note =
        new QLabel(QStringLiteral("From the engine's settings file WindEngine.ini;\n\"-\" is not supplied "
                                  "and 1.0 is used."),
                   seasons);
    // Two lines of their own: a wrapped label leaves the dialog's least height to a guess,
    // and the table's last rows could end up under the note.
    seasonLayout->addWidget(note);
    columns->addWidget(seasons, 1);

    cboSeason->setCurrentIndex(m_options.Season);
    cboStartMonth->setCurrentIndex(m_options.StartMonth);
    cboTopography->setCurrentIndex(m_options.TopogMode);
    txtShFile->setText(m_site.ShFile);
    cboUnits->setCurrentIndex(m_options.Units);
    cboAirDensity->setCurrentIndex(m_options.AirDensity == 1.25 ? 1 : 0);
    chkUKSd->setChecked(m_options.UKSd);
    chkObstructions->setChecked(m_options.Obstructions);
    chkAltitudeFactor->setChecked(m_options.AltitudeFactor);
    enableFields();

    connect(cboSeason, &QComboBox::currentIndexChanged, this, [this] { enableFields(); });
    connect(cboTopography, &QComboBox::activated, this, &WindOptionsDialog::topographyChosen);
    cboTopography->installEventFilter(this);
    connect(cmdBrowseShFile, &QPushButton::clicked, this, &WindOptionsDialog::browseShFile);
}

void WindOptionsDialog::enableFields() {
    cboStartMonth->setEnabled(cboSeason->currentIndex() >= 3);
    cmdBrowseShFile->setEnabled(cboTopography->currentIndex() == 1);
}

bool WindOptionsDialog::fileChosen(const QString& path) {
    // The site file keeps the name: one it could only keep with "?" in it
    // would make the saved site unreadable.
    if (const QString problem = windlimits::codePageProblem(windlimits::OrographyFileName, path);
        !problem.isEmpty())
        return refuse(problem);
    QString error;
    if (!OrographyTable::load(path, &error))
        return refuse(QStringLiteral("The orography file is refused: ") + error + '.');
    m_site.ShFile = path;
    txtShFile->setText(path);
    return true;
}

std::optional<QString> WindOptionsDialog::askShFile() const {
    FileDialogRequest request;
    request.title = QStringLiteral("Orography file");
    request.filter = QStringLiteral("Orography files (*.txt)|*.txt|All files (*.*)|*.*");
    // A name without its folder lies beside the site file, not in the folder
    // the program runs in; without a name the dialog opens where it always does.
    if (!m_site.ShFile.isEmpty())
        request.initDir = QFileInfo(m_engine.orographyPath(m_site.ShFile)).absolutePath();
    return Prompts::current().openFile(request);
}

void WindOptionsDialog::browseShFile() {
    const auto path = askShFile();
    if (path) fileChosen(*path);
}

bool WindOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboTopography) {
        // The wheel steps through the list in hand as the arrow keys do.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel) {
            // The list changes (and says it was chosen) while the key is handled.
            m_keyChoice = true;
            QTimer::singleShot(0, this, [this] { m_keyChoice = false; });
        } else if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Tabbed on to the next control; a click or an Alt key elsewhere may be the
            // Cancel button's, and OK asks in any case.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                QTimer::singleShot(0, this, [this] {
                    if (isVisible()) askPendingFile();
                });
        }
    }
    return WindDialog::eventFilter(watched, event);
}

bool WindOptionsDialog::askPendingFile() {
    if (!std::exchange(m_fileAskPending, false) || cboTopography->currentIndex() != 1) return true;
    m_keyChoice = false; // asked now, whatever key led here (Return for OK)
    topographyChosen(1);
    return cboTopography->currentIndex() == 1;
}

void WindOptionsDialog::topographyChosen(int mode) {
    m_fileAskPending = mode == 1 && m_keyChoice;
    if (m_fileAskPending) {
        enableFields();
        return;
    }
    // An external file is checked as it is chosen; without a good one the choice is refused.
    if (mode == 1 &&
        (m_site.ShFile.isEmpty() || !OrographyTable::load(m_engine.orographyPath(m_site.ShFile)))) {
        // The file named but not found there is looked for where it was to be.
        const auto path = askShFile();
        if (!path || !fileChosen(*path)) {
            cboTopography->setCurrentIndex(m_options.TopogMode);
            enableFields();
            return;
        }
    }
    m_options.TopogMode = mode;
    enableFields();
}

bool WindOptionsDialog::commit() {
    if (!askPendingFile()) return false;
    m_options.Season = cboSeason->currentIndex();
    m_options.StartMonth = cboStartMonth->currentIndex();
    m_options.TopogMode = cboTopography->currentIndex();
    m_options.Units = cboUnits->currentIndex();
    m_options.AirDensity = cboAirDensity->currentIndex() == 1 ? 1.25 : 1.226;
    m_options.UKSd = chkUKSd->isChecked();
    m_options.Obstructions = chkObstructions->isChecked();
    m_options.AltitudeFactor = chkAltitudeFactor->isChecked();
    QString error;
    if (!m_engine.setSite(m_site, m_options, &error)) return refuse(error);
    return true;
}
