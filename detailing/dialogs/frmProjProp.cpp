/*
 * Builds and runs the modal project dialog: client details, project name, contract number and a
 * grid of phases with their weights and dates. ShowDialog creates the window, and the first
 * setVisible runs Form_Load, which copies the project's values and phases into the controls and
 * m_Buffer_Phases. From then on the phase edits go to that buffer, through the grid callbacks and
 * commitEditor, while weights and client details are read live. The grid's layout depends on
 * whether Phases is ticked, so SetupPhasesGrid has to run before RefreshPhasesGrid fills the rows.
 * OK commits the open editor, validates, asks about lost quantities and then writes to the
 * project.
 */
#include "detailing/dialogs/frmProjProp.h"

#include "detailing/grid/basGrid.h"
#include "detailing/grid/clsRQGrid.h"
#include "detailing/grid/clsRQGridCell.h"
#include "detailing/project/basGlobals.h"
#include "detailing/project/clsDetailing.h"
#include "detailing/project/clsPhases.h"
#include "detailing/project/clsProject.h"
#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "framework/clsSaveFile.h"
#include "platform/controls/RQ2CheckBox.h"
#include "platform/controls/RQ2Label.h"
#include "platform/controls/RQArrowButton.h"
#include "platform/controls/RQColors.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQResize.h"
#include "platform/controls/RQTextBox.h"
#include "platform/controls/RQUnits.h"
#include "platform/grid/MSGrid.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbNumbers.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

namespace {
const QString kCr = QStringLiteral("\r");
// Fills the date cells and also measures the date columns in SetupPhasesGrid, so a longer format
// widens the columns with it.
const QString kDateFormat = QStringLiteral("dd/mm/yyyy hh:mm:ss");

// One command shared by every instance of the dialog. As a function-local static it is constructed
// on first use, so it can be set before a dialog exists.
std::function<void()>& openExistingCommand() {
    static std::function<void()> command;
    return command;
}

// File Open of the main window, as it put it in.
void runFileOpen() {
    // Calling an empty std::function throws, so with no command set this does nothing and
    // ShowDialog sees that nothing was opened.
    if (openExistingCommand()) openExistingCommand()();
}

RQ2Label* caption(QWidget* parent, const QString& text, int left, int top) {
    auto* l = new RQ2Label(text, parent);
    l->setBackStyle(0);
    rqunits::place(l, left, top, 600, 195);
    l->setAutoSize(true);
    return l;
}

RQ2Label* valueLabel(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* l = new RQ2Label(parent);
    l->setObjectName(name);
    l->setBorderStyle(1);
    rqunits::place(l, left, top, width, 285);
    return l;
}

RQTextBox* textBox(QWidget* parent, const QString& name, int left, int top, int width) {
    auto* box = new RQTextBox(parent);
    box->setObjectName(name);
    rqunits::place(box, left, top, width, 315);
    return box;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left, int top, int width) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // QDialog makes its push buttons auto-default, and Enter in a field would then press one of
    // them. Both settings are off so that typing in the fields does not close the dialog.
    b->setAutoDefault(false);
    b->setDefault(false);
    rqunits::place(b, left, top, width, 345);
    return b;
}

// A date that is not set yet shows as an empty cell instead of the zero day.
QString dateCell(const QDateTime& when) {
    return vb::isZeroDay(when) ? QString() : vb::formatDate(when, kDateFormat);
}
} // namespace

// Only builds and connects the controls; the project is not read until Form_Load. m_Buffer_Phases
// is a reference to the object m_heldPhases owns, so m_heldPhases must stay declared before it in
// the class, because members are initialised in declaration order.
frmProjProp::frmProjProp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_heldPhases(std::make_unique<clsPhases>()), m_Buffer_Phases(*m_heldPhases) {
    setObjectName(QStringLiteral("frmProjProp"));
    setWindowTitle(QStringLiteral("Project Properties"));
    setFont(rqfonts::msSansSerif());
    resize(rqunits::twipsRect(0, 0, 7020, 4245).size());

    fraClient = new QGroupBox(QStringLiteral("Client Details:"), this);
    fraClient->setObjectName(QStringLiteral("fraClient"));
    rqunits::place(fraClient, 45, 0, 6930, 1005);
    lblClientNameCaption = caption(fraClient, QStringLiteral("Name:"), 120, 300);
    lblClientName = valueLabel(fraClient, QStringLiteral("lblClientName"), 600, 255, 5760);
    cmdClientDetails = new RQArrowButton(fraClient);
    cmdClientDetails->setObjectName(QStringLiteral("cmdClientDetails"));
    cmdClientDetails->setAutoDefault(false);
    rqunits::place(cmdClientDetails, 6450, 255, 360, 285);
    lblClientTelCaption = caption(fraClient, QStringLiteral("Tel:"), 120, 645);
    lblClientTel = valueLabel(fraClient, QStringLiteral("lblClientTel"), 600, 600, 2640);
    lblClientFaxCaption = caption(fraClient, QStringLiteral("Fax:"), 3360, 645);
    lblClientFax = valueLabel(fraClient, QStringLiteral("lblClientFax"), 3840, 600, 2520);

    lblProjectName = caption(this, QStringLiteral("P&roject Name:"), 120, 1155);
    txtProjectName = textBox(this, QStringLiteral("txtProjectName"), 1320, 1110, 2880);
    lblContractNo = caption(this, QStringLiteral("Con&tract No.:"), 4320, 1155);
    txtContractNo = textBox(this, QStringLiteral("txtContractNo"), 5400, 1110, 1575);

    fraPhases = new QGroupBox(this);
    fraPhases->setObjectName(QStringLiteral("fraPhases"));
    rqunits::place(fraPhases, 45, 1560, 6930, 2235);
    cmdPhaseNew = button(fraPhases, QStringLiteral("cmdPhaseNew"), QStringLiteral("&New"), 120, 240, 1000);
    cmdPhaseDelete =
        button(fraPhases, QStringLiteral("cmdPhaseDelete"), QStringLiteral("&Delete"), 1185, 240, 1000);
    lblWeightCaption = caption(fraPhases, QStringLiteral("Total Project Weight:"), 3480, 315);
    lblWeight = valueLabel(fraPhases, QStringLiteral("lblWeight"), 5160, 270, 1650);
    lblWeight->setAlignment(1);
    grdPhases = new MSGrid(fraPhases);
    grdPhases->setObjectName(QStringLiteral("grdPhases"));
    rqunits::place(grdPhases, 30, 735, 6870, 1470);
    linShadow = new QFrame(fraPhases);
    linHighLight = new QFrame(fraPhases);
    // Plain filled frames without a border; placeGridLines makes them one pixel high, so the
    // window colour of the palette is what shows as the line.
    for (QFrame* line : {linShadow, linHighLight}) {
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
    }
    QPalette shadow = linShadow->palette();
    shadow.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    linShadow->setPalette(shadow);
    QPalette highlight = linHighLight->palette();
    highlight.setColor(QPalette::Window, rqcolors::windowBackground());
    linHighLight->setPalette(highlight);
    txtPhaseRef = new RQTextBox(fraPhases);
    txtPhaseRef->setObjectName(QStringLiteral("txtPhaseRef"));
    txtPhaseRef->setBackColor(rqcolors::focusBack());
    txtPhaseRef->setEnableReturn(false);
    // Hidden also means "not editing": commitEditor does nothing while the editor is hidden, so it
    // must start this way.
    txtPhaseRef->hide();
    // The check box sits on the frame's top edge; made after the frame, it is drawn over it.
    chkPhases = new RQ2CheckBox(QStringLiteral("&Phases"), this);
    chkPhases->setObjectName(QStringLiteral("chkPhases"));
    chkPhases->setAutoFillBackground(true);
    rqunits::place(chkPhases, 165, 1470, 900, 210);
    // Shrinks the box to its caption, so that its filled background covers no more of the frame's
    // edge than the text needs.
    chkPhases->adjustSize();

    cmdOpenExisting = button(this, QStringLiteral("cmdOpenExisting"),
                             QStringLiteral("Open &Existing Project..."), 45, 3855, 2100);
    chkShowAtStart = new RQ2CheckBox(QStringLiteral("&Show this screen at startup"), this);
    chkShowAtStart->setObjectName(QStringLiteral("chkShowAtStart"));
    rqunits::place(chkShowAtStart, 2265, 3915, 2520, 240);
    cmdOK = button(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"), 4915, 3855, 1000);
    cmdCancel = button(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"), 5975, 3855, 1000);

    // Focus order: the fields in reading order, the grid with its editor, then the buttons.
    setTabOrder(cmdClientDetails, txtProjectName);
    // Each call puts its second control right after its first, so the pairs have to run as a
    // chain. A new control needs its own link here, with the following pair starting from it.
    setTabOrder(txtProjectName, txtContractNo);
    setTabOrder(txtContractNo, chkPhases);
    setTabOrder(chkPhases, cmdPhaseNew);
    setTabOrder(cmdPhaseNew, cmdPhaseDelete);
    setTabOrder(cmdPhaseDelete, grdPhases);
    setTabOrder(grdPhases, txtPhaseRef); // the grid's editor stands for the grid
    setTabOrder(txtPhaseRef, cmdOpenExisting);
    setTabOrder(cmdOpenExisting, chkShowAtStart);
    setTabOrder(chkShowAtStart, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    rqfrm = new RQForm(this);
    rqResize = new RQResize(this);

    connect(chkPhases, &RQ2CheckBox::Click, this, &frmProjProp::chkPhases_Click);
    connect(cmdPhaseNew, &QPushButton::clicked, this, &frmProjProp::cmdPhaseNew_Click);
    connect(cmdPhaseDelete, &QPushButton::clicked, this, &frmProjProp::cmdPhaseDelete_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmProjProp::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmProjProp::cmdCancel_Click);
    connect(cmdClientDetails, &QPushButton::clicked, this, &frmProjProp::cmdClientDetails_Click);
    connect(cmdOpenExisting, &QPushButton::clicked, this, &frmProjProp::cmdOpenExisting_Click);
    rqfonts::fitCaptions(this);
}

// Assigns into the held object, so references given out by Buffer_Phases() stay valid. The grid is
// not redrawn here, and a list set before the dialog is first shown is replaced by Form_Load.
void frmProjProp::setBuffer_Phases(clsPhases phases) {
    m_Buffer_Phases = std::move(phases);
}

frmProjProp::~frmProjProp() {
    // The controller goes before the grid and editor it watches.
    m_grid.reset();
}

void frmProjProp::setOpenExistingCommand(std::function<void()> command) {
    openExistingCommand() = std::move(command);
}

// The same dialog object is run again after an abandoned open. m_loaded is still set then, so
// Form_Load does not overwrite what the user had typed. The QPointer turns null if the dialog is
// destroyed while exec() or File Open runs, which is why it is tested after both.
void frmProjProp::ShowDialog(bool newProjectDialog) {
    QPointer<frmProjProp> dialog = new frmProjProp(Haldor().MainWindow());
    dialog->setNewProjectDialog(newProjectDialog);
    for (;;) {
        const int result = dialog->exec();
        if (!dialog || result != OpenExistingResult) break;
        // The dialog is closed (not gone) while File Open runs. Opening a
        // project replaces the project object; anything else abandons the open.
        const clsProject* before = &Project();
        // The address and the file name are both noted, as either may show that a project was
        // opened: the name also catches an open that leaves the project object at the same
        // address. The old address is compared but not dereferenced, since that object may be
        // gone.
        clsSaveFile* store = SaveFileObject();
        const QString fileBefore = store ? store->FileName() : QString();
        runFileOpen();
        // Fetched again because the command may have replaced the save file object or removed it;
        // a missing one counts as an empty name.
        store = SaveFileObject();
        const bool opened = &Project() != before || (store ? store->FileName() : QString()) != fileBefore;
        if (!dialog || opened) break;
    }
    // The dialog is a child of the main window and would otherwise live as long as that does.
    // Deleting a null pointer is harmless if it has already gone.
    delete dialog.data();
}

// ---------------------------------------------------------------- properties

QString frmProjProp::ProjectName() const {
    // Trimmed here as well as in the setter, so blanks the user types around the name do not reach
    // the project. The contract number is treated the same way.
    return txtProjectName->Text().trimmed();
}
void frmProjProp::setProjectName(const QString& value) {
    txtProjectName->setStoredText(value.trimmed());
}
QString frmProjProp::ContractNo() const {
    return txtContractNo->Text().trimmed();
}
void frmProjProp::setContractNo(const QString& value) {
    txtContractNo->setStoredText(value.trimmed());
}
bool frmProjProp::IsPhased() const {
    return chkPhases->Value();
}
void frmProjProp::setIsPhased(bool value) {
    chkPhases->setValue(value);
}
bool frmProjProp::ShowAtStart() const {
    return chkShowAtStart->Value();
}
void frmProjProp::setShowAtStart(bool value) {
    chkShowAtStart->setValue(value);
}

// ---------------------------------------------------------------- loading

void frmProjProp::setVisible(bool visible) {
    // Loading comes before the base call so that size, captions and values are in place when the
    // window appears, and it happens once. Form_Activate follows on each showing and relies on the
    // grid controller that Form_Load created.
    if (visible && !m_loaded) Form_Load();
    QDialog::setVisible(visible);
    if (visible) Form_Activate();
}

void frmProjProp::Form_Load() {
    // Set first, so that a setVisible call during loading cannot start a second load. It also
    // means that m_loaded no longer holds back chkPhases_Click below; m_SkipClick does that.
    m_loaded = true;
    clsHaldor& haldor = Haldor();
    RQHelpLine* help = haldor.HelpLine();

    placeGridLines();
    rqResize->setWidth(7140);
    rqResize->setHeight(3630);
    rqResize->AddControl(fraClient, RQResize::FollowWidth, this, 45);
    rqResize->AddControl(lblClientName, RQResize::FollowWidth, fraClient);
    rqResize->AddControl(cmdClientDetails, RQResize::KeepRightDistance, fraClient);
    rqResize->AddControl(fraPhases, RQResize::FollowWidth, this, 45);
    rqResize->AddControl(fraPhases, RQResize::FollowHeight, this);
    rqResize->AddControl(grdPhases, RQResize::FollowWidth, fraPhases);
    rqResize->AddControl(grdPhases, RQResize::FollowHeight, fraPhases);
    rqResize->AddControl(linShadow, RQResize::FollowWidth, fraPhases);
    rqResize->AddControl(linHighLight, RQResize::FollowWidth, fraPhases);
    rqResize->AddControl(lblWeightCaption, RQResize::KeepRightDistance, fraPhases);
    rqResize->AddControl(lblWeight, RQResize::KeepRightDistance, fraPhases);
    for (QWidget* w : {static_cast<QWidget*>(cmdOpenExisting), static_cast<QWidget*>(cmdOK),
                       static_cast<QWidget*>(cmdCancel)})
        rqResize->AddControl(w, RQResize::KeepBottomDistance, this, 45);
    rqResize->AddControl(chkShowAtStart, RQResize::KeepBottomDistance, this);
    rqResize->AddControl(cmdCancel, RQResize::KeepRightDistance, this, 45);
    // The distance from the window's right edge in twips: the margin of 45, Cancel's width of 1000
    // and the gap of 60 make 1105. This agrees with the constructor, where OK ends at 5915 in a
    // window 7020 wide. Change these together with the button positions.
    rqResize->AddControl(cmdOK, RQResize::KeepRightDistance, this, 45 + 1000 + 60);
    rqResize->setEnabled(true);

    haldor.SetUpForm(rqfrm, {.width = 7140, .height = 4650, .lastSize = true, .windowFlag = true});

    txtPhaseRef->setHelpLine(help);
    txtPhaseRef->setHelpText(QStringLiteral("Enter the phase reference"));
    txtProjectName->setHelpLine(help);
    txtProjectName->setHelpText(QStringLiteral("Enter the project name"));
    txtContractNo->setHelpLine(help);
    txtContractNo->setHelpText(QStringLiteral("Enter the contract number"));
    chkPhases->setHelpLine(help);
    chkPhases->setHelpText(
        QStringLiteral("Click or press the space bar to select whether this project is phased"));
    chkShowAtStart->setHelpLine(help);
    chkShowAtStart->setHelpText(
        QStringLiteral("Click or press the space bar to select whether to show this screen at startup"));
    txtProjectName->setMaxLength(30);
    txtContractNo->setMaxLength(12);

    clsMousePointer busy;
    busy.setPointerType(clsMousePointer::vbHourglass);

    // The startup option is loaded and shown just for the new project variant; cmdOK_Click uses
    // the same condition to save it, so the hidden box cannot overwrite the setting.
    if (m_NewProjectDialog) {
        setWindowTitle(QStringLiteral("New Project"));
        cmdOpenExisting->setVisible(true);
        chkShowAtStart->setValue(Detailing().NewProjectDialogAtStart());
    } else {
        setWindowTitle(QStringLiteral("Project Properties"));
        cmdOpenExisting->setVisible(false);
    }
    chkShowAtStart->setVisible(m_NewProjectDialog);
    cmdClientDetails->setToolTip(QStringLiteral("Select this button to modify the client details"));

    clsProject& project = Project();
    setProjectName(project.ProjectName());
    setContractNo(project.ContractNo());
    m_Buffer_Phases = project.Phases().Clone();

    // Setting the tick must not run chkPhases_Click: for a project without phases it would clear
    // the buffer just cloned and put a new phase in its place. The earlier value is put back, so a
    // caller's own skip setting survives.
    const bool skip = m_SkipClick;
    m_SkipClick = true;
    setIsPhased(project.IsPhased());
    m_SkipClick = skip;

    SetupPhasesGrid();
    // The grid needs at least one data row. With none, RefreshPhasesGrid would bound the current
    // row between 1 and 0, and qBound requires the lower limit not to exceed the upper.
    if (m_Buffer_Phases.Count() == 0) m_Buffer_Phases.Add();
    // The arrow button comes first in the focus order, but what the user types
    // on opening is the project's name.
    txtProjectName->setFocus();
}

// Reads the client details afresh and redraws the phases from the buffer. An editor's text that
// was not committed beforehand is therefore missing from the redrawn cell.
void frmProjProp::Form_Activate() {
    clsHaldor& haldor = Haldor();
    lblClientName->setText(haldor.ClientName());
    lblClientTel->setText(haldor.ClientTel());
    lblClientFax->setText(haldor.ClientFax());
    RefreshPhasesGrid();
}

// A dark line directly above a light one, at two pixels and one pixel over the grid, gives an
// engraved edge. Both take the grid's left edge and width, so the grid has to be placed first.
void frmProjProp::placeGridLines() {
    const QRect g = grdPhases->geometry();
    linShadow->setGeometry(g.left(), g.top() - 2, g.width(), 1);
    linHighLight->setGeometry(g.left(), g.top() - 1, g.width(), 1);
}

// ---------------------------------------------------------------- the phases grid

// Tab in the reference editor moves down the phases; past the last one (Shift+Tab
// before the first) it leaves the grid for the window's next (previous) control,
// so the buttons below stay reachable from the keyboard.
bool frmProjProp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPhaseRef && event->type() == QEvent::KeyPress && m_grid && m_grid->DataRows() > 0) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Tab may arrive as Key_Backtab or as Key_Tab with the Shift modifier, so both forms
        // count as backwards.
        const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        const bool backtab = key->key() == Qt::Key_Backtab ||
                             (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        const int row = grdPhases->Row();
        // With three phases, Tab on the row of phase 3 leaves the grid, while on the row of phase
        // 2 it passes on to the grid's own handling. Shift+Tab leaves from the row of phase 1.
        if ((tab && row >= m_grid->GridRowFromIndex(m_grid->DataRows())) ||
            (backtab && row <= m_grid->GridRowFromIndex(1))) {
            // The flag gives the direction: true goes forward, and on Shift+Tab it is false and
            // goes back. Returning true afterwards consumes the key, so that it does not move the
            // cell as well.
            focusNextPrevChild(tab);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmProjProp::SetupPhasesGrid() {
    // The old controller must be gone before a new one takes over the same grid and editor.
    // Assigning the new one directly would build it while the old one still existed.
    m_grid.reset();
    m_grid = std::make_unique<clsRQGrid>();
    clsRQGrid& rq = *m_grid;
    rq.setGrid(grdPhases);
    rq.setParent(this);
    rq.Add(std::nullopt, txtPhaseRef, nullptr, 0, -1, &rq);
    rq.setManualEnable(true);
    // Stays off until RefreshPhasesGrid has filled the rows, which turns it on for a phased
    // project and leaves it off otherwise.
    rq.setEnabled(false);

    // Changing rows and columns moves the grid's current cell, which must not be handled as a move
    // by the user. The previous value is restored, not simply false, so that these sections can be
    // nested.
    const bool skip = rq.Skip_RowColChange();
    rq.setSkip_RowColChange(true);

    const bool phased = chkPhases->Value();
    const QFontMetrics fm(font());
    // Without phases the Phase column is dropped and the weight moves into column 0. Column 0
    // therefore holds the reference just while Phases is ticked; the cell callbacks depend on
    // that.
    grdPhases->setCols(phased ? 5 : 4);
    grdPhases->setRows(2);
    grdPhases->setFixedRows(1);
    grdPhases->setRowHeight(0, fm.height() + rqunits::toPixels(60));
    txtPhaseRef->resize(txtPhaseRef->width(), fm.height() + rqunits::toPixels(60));

    const int pad = rqunits::toPixels(100);
    const QFont shown = font();
    const auto cellWidth = [&](const QString& text) {
        return basGrid::TextCellWidth(*grdPhases, shown, text);
    };
    const int shortWidth = int(8 * Common().AverageFontWidth(font(), this));
    // References longer than eight characters are shown whole.
    int refWidth = shortWidth;
    // Measured when the grid is set up. A longer reference typed later does not widen the column
    // until the next setup.
    for (const clsPhase& phase : m_Buffer_Phases)
        refWidth = qMax(refWidth, cellWidth(phase.Ref()));
    const int dateWidth = cellWidth(vb::formatDate(QDateTime::currentDateTime(), kDateFormat));
    struct Column {
        QString header;
        int alignment;
        int width;
    };
    QList<Column> columns;
    if (phased) columns.append({QStringLiteral("Phase"), 0, refWidth});
    columns.append({QStringLiteral("Weight (kgs)"), 1, shortWidth});
    columns.append({QStringLiteral("Created"), 2, dateWidth});
    columns.append({QStringLiteral("Revised"), 2, dateWidth});
    columns.append({QStringLiteral("Extracted"), 2, dateWidth});
    for (int c = 0; c < columns.size(); ++c) {
        const Column& col = columns[c];
        grdPhases->setTextMatrix(0, c, col.header);
        grdPhases->setFixedAlignment(c, 2);
        grdPhases->setColAlignment(c, col.alignment);
        // The wider of header and contents decides, and the padding is added on top.
        grdPhases->setColWidth(c, qMax(col.width, cellWidth(col.header)) + pad);
    }

    rq.setSkip_RowColChange(skip);
    // The columns are measured in the dialog's font; whatever size the window was
    // left at, it is never too narrow to show them all side by side.
    setMinimumWidth(qMax(minimumWidth(), width() - grdPhases->width() + basGrid::ColumnsWidth(*grdPhases)));
    // Ahead of the grid controller's own filter, which each new controller puts first.
    txtPhaseRef->installEventFilter(this);
}

// Brings buttons, rows, total weight and current cell into line with the buffer. It needs the
// controller from SetupPhasesGrid, and keeps it disabled while the rows change.
void frmProjProp::RefreshPhasesGrid() {
    clsRQGrid& rq = *m_grid;
    rq.setEnabled(false);
    const int n = m_Buffer_Phases.Count();
    const bool phased = chkPhases->Value();
    cmdPhaseNew->setEnabled(phased);
    // Delete needs a second phase, so the button cannot take away the last one.
    cmdPhaseDelete->setEnabled(phased && n > 1);

    {
        const bool skip = rq.Skip_RowColChange();
        rq.setSkip_RowColChange(true);
        grdPhases->setRows(n + 1);
        rq.setSkip_RowColChange(skip);
    }
    for (int i = 1; i <= n; ++i)
        ShowPhaseRow(i);

    // The total comes from the project itself, so edits to the buffered phases do not change it
    // before OK.
    lblWeight->setText(vb::Format(Project().Weight(), QStringLiteral("0.00")) + QStringLiteral(" kgs "));

    {
        const bool skip = rq.Skip_RowColChange();
        rq.setSkip_RowColChange(true);
        // The current cell may lie outside the grid once rows or columns have gone. After one of
        // three phases is deleted the grid has 3 rows, numbered 0 to 2 with row 0 fixed, so a
        // current row of 3 is pulled back to 2.
        const int row = qBound(grdPhases->FixedRows(), rq.CurrentRow(), grdPhases->Rows() - 1);
        const int col = qBound(grdPhases->FixedCols(), rq.CurrentCol(), grdPhases->Cols() - 1);
        rq.setCurrentRow(row);
        rq.setCurrentCol(col);
        grdPhases->setRow(row);
        grdPhases->setCol(col);
        rq.setSkip_RowColChange(skip);
    }

    rq.setEnabled(phased);
    rq.setDataRows(n);
}

// Writes one phase, counted from 1, into its grid row. RefreshPhasesGrid calls it for the whole
// list and GridRow_AddNew for the new phase alone.
void frmProjProp::ShowPhaseRow(int lngIndex) {
    clsRQGrid& rq = *m_grid;
    const bool skip = rq.Skip_RowColChange();
    rq.setSkip_RowColChange(true);

    const QFontMetrics fm(font());
    const int height = qMax(fm.height() + rqunits::toPixels(60), rq.MaxControlHeight());
    const int row = rq.GridRowFromIndex(lngIndex);
    // GridRow_AddNew comes here without resizing the grid first, so a missing row is made here.
    if (grdPhases->Rows() < row + 1) grdPhases->setRows(row + 1);
    grdPhases->setRowHeight(row, height);

    const clsPhase& phase = m_Buffer_Phases.Item(lngIndex);
    const bool phased = chkPhases->Value();
    clsProject& project = Project();
    // An unphased project shows its whole weight in its single row. A phased one is asked by the
    // buffered reference, which may differ from the project's own until OK; a blank reference
    // shows 0.00 without asking.
    double weight = 0;
    if (!phased)
        weight = project.Weight();
    else if (!phase.Ref().trimmed().isEmpty())
        weight = project.WeightByPhase(phase.Ref());

    // The running index lets the same lines fill both layouts: weight goes to column 1 after a
    // reference, or to column 0 without one. The order must match the columns in SetupPhasesGrid.
    int c = 0;
    if (phased) grdPhases->setTextMatrix(row, c++, phase.Ref());
    grdPhases->setTextMatrix(row, c++, vb::Format(weight, QStringLiteral("0.00")));
    grdPhases->setTextMatrix(row, c++, dateCell(phase.Created()));
    grdPhases->setTextMatrix(row, c++, dateCell(phase.revised()));
    grdPhases->setTextMatrix(row, c++, dateCell(phase.extracted()));

    rq.setSkip_RowColChange(skip);
}

// ---------------------------------------------------------------- grid callbacks

void frmProjProp::GridCell_GotFocus(MSGrid* grdGrid, clsRQGridCell*, int&, int& lngCol) {
    if (grdGrid != grdPhases || !m_grid) return;
    // The editor starts from the cell's text; without this it would still hold the text of the
    // cell edited before, and leaving it would write that into this phase.
    if (lngCol == 0) txtPhaseRef->setText(m_grid->Current_CellText());
}

void frmProjProp::GridCell_LostFocus(MSGrid* grdGrid, clsRQGridCell*, int& lngRow, int& lngCol, bool&) {
    if (grdGrid != grdPhases || !m_grid) return;
    const int index = m_grid->IndexFromGridRow(lngRow);
    // Rows that stand for no phase and columns other than the reference have nothing to store.
    if (index < 1 || index > m_Buffer_Phases.Count() || lngCol != 0) return;
    const QString text = txtPhaseRef->Text();
    // Cell and phase are updated together, since later redraws take the text from the buffer and
    // not from the cell.
    m_grid->setCurrent_CellText(text);
    m_Buffer_Phases.Item(index).setRef(text);
}

void frmProjProp::GridRow_AddNew(MSGrid*, bool, bool&) {
    m_Buffer_Phases.Add();
    ShowPhaseRow(m_Buffer_Phases.Count());
    cmdPhaseDelete->setEnabled(m_Buffer_Phases.Count() > 1);
}

// Removing a phase shifts the ones after it to lower indexes, so the whole grid is redrawn,
// whereas an added phase needs just its own row.
void frmProjProp::GridRow_Delete(MSGrid*, int& lngRow, bool&) {
    const int index = m_grid->IndexFromGridRow(lngRow);
    if (index >= 1 && index <= m_Buffer_Phases.Count()) m_Buffer_Phases.Remove(index);
    RefreshPhasesGrid();
}

void frmProjProp::commitEditor() {
    // isHidden() tells whether the editor itself was hidden, regardless of whether the dialog is
    // on screen. A disabled controller means the project is not phased, so there is no reference
    // to store.
    if (!m_grid || txtPhaseRef->isHidden() || !m_grid->Enabled()) return;
    // The callback takes row, column and cancel by non-const reference, so it gets local copies
    // and the controller's position stays as it is.
    int row = m_grid->CurrentRow();
    int col = m_grid->CurrentCol();
    bool cancel = false;
    GridCell_LostFocus(grdPhases, m_grid->Cell_Current(), row, col, cancel);
}

// ---------------------------------------------------------------- validation

bool frmProjProp::ValOK_Buffer_Phases(QString& strErrMsg) const {
    bool blank = false;
    bool duplicate = false;
    for (const clsPhase& phase : m_Buffer_Phases) {
        if (phase.Ref().trimmed().isEmpty()) {
            blank = true;
        } else if (!duplicate) {
            for (const clsPhase& other : m_Buffer_Phases) {
                // The ID keeps a phase from being compared with itself, so IDs have to be distinct
                // within the buffer for duplicates to be found.
                if (other.ID() != phase.ID() && other.Ref() == phase.Ref()) {
                    duplicate = true;
                    break;
                }
            }
        }
        if (blank && duplicate) break;
    }
    if (duplicate) strErrMsg += kCr + QStringLiteral("- Phase references must be unique");
    if (blank) strErrMsg += kCr + QStringLiteral("- Phase references cannot be blank");
    // The project is asked about the list just when the list is sound in itself.
    if (blank || duplicate) return false;
    // A phase renamed onto a reference a mark has a row for adds the two rows.
    const QString merged = Project().PhaseListRefusal(m_Buffer_Phases);
    if (!merged.isEmpty()) strErrMsg += kCr + QStringLiteral("- ") + merged;
    return merged.isEmpty();
}

bool frmProjProp::ValOK() {
    QString message = QStringLiteral("Invalid Entry!") + kCr;
    // An unphased project skips the check, since its single placeholder phase may well have a
    // blank reference.
    if (chkPhases->Value() && !ValOK_Buffer_Phases(message)) {
        Common().MsgBox(message, vb::vbCritical, QStringLiteral("Cannot Proceed"));
        // Back into the grid as a user entering it: the editor opens on its cell's text.
        m_grid->SetRowCol(m_grid->CurrentRow(), m_grid->CurrentCol(), std::nullopt, true);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- events

void frmProjProp::chkPhases_Click() {
    if (m_SkipClick || !m_loaded) return;
    // Must come before SetupPhasesGrid, which destroys the controller that knows which cell is
    // being edited.
    commitEditor();
    SetupPhasesGrid();
    if (!chkPhases->Value()) {
        // Clearing the tick reduces the buffer to one new phase. Ticking it again does not bring
        // the earlier phases back; Cancel does, as the project still has them.
        m_Buffer_Phases.Clear();
        m_Buffer_Phases.Add();
    }
    RefreshPhasesGrid();
    if (chkPhases->Value()) {
        // A newly phased project needs a reference, so the editor opens on the last phase's
        // reference cell.
        m_grid->SetRowCol(m_grid->GridRowFromIndex(m_grid->DataRows()), 0, std::nullopt, true);
        m_grid->setRow_Dirty(true);
    }
}

void frmProjProp::cmdPhaseNew_Click() {
    commitEditor();
    m_grid->Row_AddNew();
}

void frmProjProp::cmdPhaseDelete_Click() {
    // Stores the open text while the current row still belongs to the phase being edited;
    // afterwards the rows below move up.
    commitEditor();
    m_grid->Row_Delete(m_grid->CurrentRow());
}

// Nothing is written until validation and the question about losses are both passed, so an early
// return leaves the project untouched and the dialog open.
void frmProjProp::cmdOK_Click() {
    commitEditor();
    if (!ValOK()) return;
    // Quantities the marks hold in a deleted phase, or by phase at all when the
    // project stops being phased, go with OK: the user says so first.
    const QString loss = Project().PhaseListLoss(m_Buffer_Phases, IsPhased());
    // No is the default button, so pressing Enter by reflex does not discard quantities; any
    // answer other than Yes returns to the dialog.
    if (!loss.isEmpty() && Common().MsgBox(loss, vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                                           windowTitle()) != vb::vbYes)
        return;
    if (m_NewProjectDialog) Detailing().setNewProjectDialogAtStart(ShowAtStart());
    clsProject& project = Project();
    project.setProjectName(ProjectName());
    project.setContractNo(ContractNo());
    project.setIsPhased(IsPhased());
    // The project gets its own clone, so it shares no list with a dialog that is about to be
    // deleted.
    project.setPhases(m_Buffer_Phases.Clone());
    project.setDirty(true);
    done(QDialog::Accepted);
}

void frmProjProp::cmdCancel_Click() {
    done(QDialog::Rejected);
}

void frmProjProp::cmdClientDetails_Click() {
    commitEditor();
    if (!ValOK()) return;
    Haldor().ShowClient();
    // The dialog stays shown while the client details are open, so setVisible does not run again
    // and the labels have to be refreshed here.
    Form_Activate();
}

void frmProjProp::cmdOpenExisting_Click() {
    // If the open is abandoned, the dialog returns and redraws its grid from the buffer, so the
    // text being typed must be stored there first. No validation is needed, as nothing is written
    // to the project.
    commitEditor();
    done(OpenExistingResult);
}
