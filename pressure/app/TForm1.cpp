#include "pressure/app/TForm1.h"

#include "platform/controls/RQKeys.h"
#include "platform/controls/RQMouse.h"
#include "platform/controls/RQSpinBox.h"
#include "platform/prompts/FailureReason.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "pressure/app/CorvellCp2Text.h"
#include "pressure/app/CorvellCp2Types.h"
#include "pressure/engine/TCorvellCp2_2X.h"

#include <cmath>
#include <exception>
#include <limits>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using CorvellCp2Text::fixed;

namespace {

const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY");

QSpinBox* spinBox(int value) {
    auto* box = new RQSpinBox;
    // No lower or upper limit.
    box->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    box->setValue(value);
    box->setFixedWidth(58);
    rqmouse::wheelOnlyWhenFocused(box);
    return box;
}

QLineEdit* editBox(const QString& text) {
    auto* box = new QLineEdit(text);
    box->setFixedWidth(52);
    rqkeys::typeDecimalFromKeypad(box);
    return box;
}

QString errorText(const std::exception& e) {
    return FailureReason(e);
}

} // namespace

TForm1::TForm1(std::unique_ptr<ICorvellCp2> engine, QWidget* parent)
    : QWidget(parent), m_cp(engine ? std::move(engine) : std::make_unique<TCorvellCp2_2X>()) {
    m_evaluateTimer.setSingleShot(true);
    m_evaluateTimer.setInterval(0);
    connect(&m_evaluateTimer, &QTimer::timeout, this, &TForm1::runEvaluation);
    build();
    FormCreate();
}

TForm1::~TForm1() {
    // Closing the window moves the focus, and a box that loses it would send its
    // value to an engine that is already gone.
    for (QObject* child : findChildren<QObject*>())
        child->blockSignals(true);
}

void TForm1::build() {
    setWindowTitle(QStringLiteral("CorvellCp2 Application"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(707, 498);

    // Method and surface.
    RGmethod = new QGroupBox(QStringLiteral("Method"));
    RGmethodStandard = new QRadioButton(QStringLiteral("Standard"));
    RGmethodDirectional = new QRadioButton(QStringLiteral("Directional"));
    RGmethodStandard->setChecked(true);
    auto* methods = new QButtonGroup(this);
    methods->addButton(RGmethodStandard, 0);
    methods->addButton(RGmethodDirectional, 1);
    auto* methodLayout = new QHBoxLayout(RGmethod);
    methodLayout->addWidget(RGmethodStandard);
    methodLayout->addWidget(RGmethodDirectional);

    auto* surface = new QGroupBox(QStringLiteral("Surface"));
    CBtypes = new QComboBox;
    CBtypes->setEditable(false);
    rqmouse::wheelOnlyWhenFocused(CBtypes);
    CBrough = new QCheckBox(QStringLiteral("Rough"));
    auto* surfaceLayout = new QHBoxLayout(surface);
    surfaceLayout->addWidget(CBtypes, 1);
    surfaceLayout->addWidget(CBrough);

    auto* topPanel = new QHBoxLayout;
    topPanel->addWidget(RGmethod);
    topPanel->addWidget(surface, 1);

    // Angles, dimensions and the rest.
    auto* angles = new QGroupBox(QStringLiteral("Angles"));
    Winddir = spinBox(0);
    wallcorner = spinBox(90);
    roofpitch = spinBox(5);
    wallpitch = spinBox(90);
    auto* anglesLayout = new QFormLayout(angles);
    anglesLayout->addRow(QStringLiteral("Wind angle :"), Winddir);
    anglesLayout->addRow(QStringLiteral("Wall corner :"), wallcorner);
    anglesLayout->addRow(QStringLiteral("Roof pitch :"), roofpitch);
    anglesLayout->addRow(QStringLiteral("Wall pitch :"), wallpitch);

    auto* dimensions = new QGroupBox(QStringLiteral("Dimensions (m)"));
    EdH = editBox(QStringLiteral("5"));
    EdL = editBox(QStringLiteral("20"));
    EdW = editBox(QStringLiteral("20"));
    EdGap = editBox(QStringLiteral("0"));
    CBautoB = new QCheckBox(QStringLiteral("Auto breadth/depth"));
    CBautoB->setLayoutDirection(Qt::RightToLeft); // caption left of the box
    EdB = editBox(QStringLiteral("20"));
    EdD = editBox(QStringLiteral("20"));
    lblBB = new QLabel;
    lblDD = new QLabel;
    lblBB->hide();
    lblDD->hide();
    Lblb = new QLabel(QStringLiteral("b = "));
    QFont bold(QStringLiteral("Arial"), 10);
    bold.setBold(true);
    Lblb->setFont(bold);
    auto* dimensionsLayout = new QGridLayout(dimensions);
    int row = 0;
    auto dimensionRow = [&](const QString& caption, QWidget* box, QWidget* alternative = nullptr) {
        auto* label = new QLabel(caption);
        label->setBuddy(box);
        dimensionsLayout->addWidget(label, row, 0);
        dimensionsLayout->addWidget(box, row, 1);
        if (alternative) dimensionsLayout->addWidget(alternative, row, 1);
        ++row;
    };
    dimensionRow(QStringLiteral("H :"), EdH);
    dimensionRow(QStringLiteral("L : "), EdL);
    dimensionRow(QStringLiteral("W :"), EdW);
    dimensionRow(QStringLiteral("Gap :"), EdGap);
    dimensionsLayout->addWidget(CBautoB, row++, 0, 1, 2);
    dimensionRow(QStringLiteral("B :"), EdB, lblBB);
    dimensionRow(QStringLiteral("D :"), EdD, lblDD);
    dimensionsLayout->addWidget(Lblb, row++, 0, 1, 2);
    dimensionsLayout->setRowStretch(row, 1);

    auto* misc = new QGroupBox(QStringLiteral("Miscellaneous"));
    EdparapH = editBox(QStringLiteral("0"));
    Eavespitch = spinBox(90);
    EdEavesradius = editBox(QStringLiteral("0"));
    Edbarrel = editBox(QStringLiteral("0"));
    EdSolidity = editBox(QStringLiteral("0"));
    lblparap = new QLabel(QStringLiteral("hp/h = "));
    lblradius = new QLabel(QStringLiteral("r/h = "));
    lblbarrel1 = new QLabel(QStringLiteral("r/W = "));
    lblbarrel2 = new QLabel(QStringLiteral("H/W = "));
    auto* miscLayout = new QGridLayout(misc);
    row = 0;
    // A ratio's label stands under its box across both columns, so a long text ("error
    // (H=0)") never widens the box column and cuts the captions short.
    const auto addRatio = [&](QLabel* ratio) {
        ratio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ratio->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        miscLayout->addWidget(ratio, row++, 0, 1, 2);
    };
    auto miscRow = [&](const QString& caption, QWidget* box, QLabel* ratio = nullptr) {
        auto* label = new QLabel(caption);
        label->setBuddy(box);
        miscLayout->addWidget(label, row, 0);
        miscLayout->addWidget(box, row, 1);
        ++row;
        if (ratio) addRatio(ratio);
    };
    miscRow(QStringLiteral("Parapet height :"), EdparapH, lblparap);
    miscRow(QStringLiteral("Eaves pitch :"), Eavespitch);
    miscRow(QStringLiteral("Eaves radius :"), EdEavesradius, lblradius);
    miscRow(QStringLiteral("Barrel rise :"), Edbarrel, lblbarrel1);
    addRatio(lblbarrel2);
    miscRow(QStringLiteral("Canopy / wall solidity :"), EdSolidity);
    miscLayout->setRowStretch(row, 1);

    auto* middlePanel = new QHBoxLayout;
    middlePanel->addWidget(angles);
    middlePanel->addWidget(dimensions);
    middlePanel->addWidget(misc, 1);

    auto* provenance = new QGroupBox(QStringLiteral("Provenance"));
    Memo2 = new QPlainTextEdit;
    Memo2->setReadOnly(true);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* provenanceLayout = new QVBoxLayout(provenance);
    provenanceLayout->addWidget(Memo2);

    auto* left = new QWidget;
    left->setFixedWidth(518);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(topPanel);
    leftLayout->addLayout(middlePanel);
    leftLayout->addWidget(provenance, 1);

    auto* validated = new QGroupBox(QStringLiteral("Validated Cpe"));
    Memo1 = new QPlainTextEdit;
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* validatedLayout = new QVBoxLayout(validated);
    validatedLayout->addWidget(Memo1);

    auto* window = new QHBoxLayout(this);
    window->setContentsMargins(4, 4, 4, 4);
    window->addWidget(left);
    window->addWidget(validated, 1);

    const QList<QWidget*> order{RGmethodStandard,
                                RGmethodDirectional,
                                CBtypes,
                                CBrough,
                                Winddir,
                                wallcorner,
                                roofpitch,
                                wallpitch,
                                EdH,
                                EdL,
                                EdW,
                                EdGap,
                                CBautoB,
                                EdB,
                                EdD,
                                EdparapH,
                                Eavespitch,
                                EdEavesradius,
                                Edbarrel,
                                EdSolidity,
                                Memo2,
                                Memo1};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(methods, &QButtonGroup::idClicked, this, [this] { RGmethodClick(); });
    connect(CBtypes, &QComboBox::currentIndexChanged, this, [this] { CBtypesChange(); });
    connect(CBrough, &QCheckBox::clicked, this, [this] { CBroughClick(); });
    connect(CBautoB, &QCheckBox::clicked, this, [this] { CBautoBClick(); });
    const std::pair<QSpinBox*, void (TForm1::*)()> spins[] = {{Winddir, &TForm1::WinddirExit},
                                                              {wallcorner, &TForm1::wallcornerExit},
                                                              {roofpitch, &TForm1::roofpitchExit},
                                                              {wallpitch, &TForm1::wallpitchExit},
                                                              {Eavespitch, &TForm1::EavespitchExit}};
    for (const auto& [box, handler] : spins) {
        connect(box, &QSpinBox::textChanged, this, handler);
        connect(box, &QSpinBox::editingFinished, this, handler);
    }
    const std::pair<QLineEdit*, void (TForm1::*)()> edits[] = {
        {EdH, &TForm1::EdHExit},           {EdL, &TForm1::EdLExit},
        {EdW, &TForm1::EdWExit},           {EdGap, &TForm1::EdGapExit},
        {EdB, &TForm1::EdBExit},           {EdD, &TForm1::EdDExit},
        {EdparapH, &TForm1::EdparapHExit}, {EdEavesradius, &TForm1::EdEavesradiusExit},
        {Edbarrel, &TForm1::EdbarrelExit}, {EdSolidity, &TForm1::EdSolidityExit}};
    for (const auto& [box, handler] : edits) {
        connect(box, &QLineEdit::textEdited, this, handler);
        connect(box, &QLineEdit::editingFinished, this, handler);
    }
}

int TForm1::methodIndex() const {
    return RGmethodDirectional->isChecked() ? 1 : 0;
}

void TForm1::FormCreate() {
    {
        const QSignalBlocker quiet(CBtypes);
        CBtypes->clear();
        for (const char* name : SurfaceTypeNames)
            CBtypes->addItem(QString::fromLatin1(name));
        CBtypes->setCurrentIndex(0);
    }
    auto number = [](QLineEdit* box) { return CorvellCp2Text::toSingle(box->text()).value_or(0.0f); };
    // The engine starts on the type the list shows.
    m_cp->setTypeIndex(CBtypes->currentIndex());
    m_cp->setMethod(methodIndex());
    m_cp->setDim_H(number(EdH));
    m_cp->setDim_L(number(EdL));
    m_cp->setDim_W(number(EdW));
    m_cp->setDim_gap(number(EdGap));
    m_cp->setAutoBreadth(CBautoB->isChecked());
    m_cp->setBreadth(number(EdB));
    m_cp->setDepth(number(EdD));
    m_cp->setWall_Corner(float(wallcorner->value()));
    m_cp->setTheta(float(Winddir->value()));
    m_cp->setAutoBreadth(CBautoB->isChecked());
    m_cp->setRough(CBrough->isChecked());
    m_cp->setEaves_Pitch(float(Eavespitch->value()));
    m_cp->setEaves_Radius(number(EdEavesradius));
    m_cp->setParapet_H(number(EdparapH));
    m_cp->setBarrel_r(number(Edbarrel));
    m_cp->setRoof_Pitch(float(roofpitch->value()));
    m_cp->setWall_Pitch(float(wallpitch->value()));
    m_cp->setSolidity(number(EdSolidity));
    m_cp->setZoneIndex(0);
    m_cp->setReporting(0);
    m_cp->setSuction(false);
    m_cp->setTheta(float(Winddir->value()));
    // The window opens filled.
    Evaluate();
}

void TForm1::FormActivate() {
    m_cp->setEnabled(false);
    m_cp->setVisible(false);
}

bool TForm1::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return QWidget::event(e);
}

void TForm1::numberChanged(QLineEdit* box, void (ICorvellCp2::*set)(float)) {
    const std::optional<float> value = CorvellCp2Text::toSingle(box->text());
    if (!value) return;
    try {
        (m_cp.get()->*set)(*value);
    } catch (const std::exception&) {
        return;
    }
    requestEvaluate(false);
}

void TForm1::spinChanged(QSpinBox* box, void (ICorvellCp2::*set)(float)) {
    const std::optional<int> value = CorvellCp2Text::toWhole(box->cleanText());
    if (!value) return;
    try {
        (m_cp.get()->*set)(float(*value));
    } catch (const std::exception&) {
        return;
    }
    requestEvaluate(false);
}

template <typename F> void TForm1::unguarded(F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        showError(errorText(e));
        return;
    }
    requestEvaluate(true);
}

void TForm1::showError(const QString& text) {
    Prompts::current().msgBox(text, vb::vbCritical | vb::vbOKOnly, QStringLiteral("CorvellCp2"));
}

void TForm1::RGmethodClick() {
    unguarded([this] { m_cp->setMethod(methodIndex()); });
}

void TForm1::CBtypesChange() {
    unguarded([this] { m_cp->setTypeIndex(CBtypes->currentIndex()); });
}

void TForm1::CBroughClick() {
    unguarded([this] { m_cp->setRough(CBrough->isChecked()); });
}

void TForm1::CBautoBClick() {
    unguarded([this] {
        m_cp->setAutoBreadth(CBautoB->isChecked());
        const qint16 automatic = m_cp->AutoBreadth();
        if (automatic == -1) {
            EdB->setEnabled(false);
            EdD->setEnabled(false);
            EdB->hide();
            EdD->hide();
            lblBB->show();
            lblDD->show();
        } else if (automatic == 0) {
            EdB->setEnabled(true);
            EdD->setEnabled(true);
            EdB->show();
            EdD->show();
            lblBB->hide();
            lblDD->hide();
        }
    });
}

void TForm1::WinddirExit() {
    spinChanged(Winddir, &ICorvellCp2::setTheta);
}
void TForm1::wallcornerExit() {
    spinChanged(wallcorner, &ICorvellCp2::setWall_Corner);
}
void TForm1::roofpitchExit() {
    spinChanged(roofpitch, &ICorvellCp2::setRoof_Pitch);
}
void TForm1::wallpitchExit() {
    spinChanged(wallpitch, &ICorvellCp2::setWall_Pitch);
}
void TForm1::EavespitchExit() {
    spinChanged(Eavespitch, &ICorvellCp2::setEaves_Pitch);
}
void TForm1::EdHExit() {
    numberChanged(EdH, &ICorvellCp2::setDim_H);
}
void TForm1::EdLExit() {
    numberChanged(EdL, &ICorvellCp2::setDim_L);
}
void TForm1::EdWExit() {
    numberChanged(EdW, &ICorvellCp2::setDim_W);
}
void TForm1::EdGapExit() {
    numberChanged(EdGap, &ICorvellCp2::setDim_gap);
}
void TForm1::EdBExit() {
    numberChanged(EdB, &ICorvellCp2::setBreadth);
}
void TForm1::EdDExit() {
    numberChanged(EdD, &ICorvellCp2::setDepth);
}
void TForm1::EdparapHExit() {
    numberChanged(EdparapH, &ICorvellCp2::setParapet_H);
}
void TForm1::EdEavesradiusExit() {
    numberChanged(EdEavesradius, &ICorvellCp2::setEaves_Radius);
}
void TForm1::EdbarrelExit() {
    numberChanged(Edbarrel, &ICorvellCp2::setBarrel_r);
}
void TForm1::EdSolidityExit() {
    numberChanged(EdSolidity, &ICorvellCp2::setSolidity);
}

void TForm1::requestEvaluate(bool reportErrors) {
    m_reportEvaluationErrors = m_reportEvaluationErrors || reportErrors;
    m_evaluateTimer.start();
}

void TForm1::runEvaluation() {
    const bool report = m_reportEvaluationErrors;
    m_reportEvaluationErrors = false;
    try {
        Evaluate();
    } catch (const std::exception& e) {
        // An edit box's evaluation fails silently; the other inputs say why.
        if (report) showError(errorText(e));
    }
}

void TForm1::Evaluate() {
    Lblb->setText(QStringLiteral("b = ") + fixed(m_cp->Scale_b(), 3));
    lblBB->setText(fixed(m_cp->Breadth(), 1));
    lblDD->setText(fixed(m_cp->Depth(), 1));
    // The flat-roof table is entered by parapet height and eaves radius over the height h,
    // so these are the ratios shown.
    // A divisor at or below zero, or so near zero that the ratio overflows, has no ratio to show.
    const auto ratio = [](const QString& name, float part, float divisor, const QString& error) {
        const float quotient = divisor > 0 ? part / divisor : 0.0f;
        return name + (divisor > 0 && std::isfinite(quotient) ? fixed(quotient, 3) : error);
    };
    const QString noH = QStringLiteral("error (H=0)");
    const QString noW = QStringLiteral("error (W=0)");
    const float h = m_cp->Dim_H();
    lblparap->setText(ratio(QStringLiteral("hp/h = "), m_cp->Parapet_H(), h, noH));
    lblradius->setText(ratio(QStringLiteral("r/h = "), m_cp->Eaves_Radius(), h, noH));
    const float w = m_cp->Dim_W();
    lblbarrel1->setText(ratio(QStringLiteral("r/W = "), m_cp->Barrel_r(), w, noW));
    lblbarrel2->setText(ratio(QStringLiteral("H/W = "), m_cp->Dim_H(), w, noW));

    QStringList coefficients;
    QStringList provenance;
    auto errorsAndCaveats = [&](const QString& label, bool warnings) {
        for (int i = 0, n = m_cp->ErrorCount(); i < n; ++i)
            provenance << label + m_cp->ErrorText(i);
        if (warnings)
            for (int i = 0, n = m_cp->WarningCount(); i < n; ++i)
                provenance << QStringLiteral("WARNING - All zones") + m_cp->WarningText(i);
        for (int i = 0, n = m_cp->CaveatCount(); i < n; ++i)
            provenance << label + m_cp->CaveatText(i);
    };
    for (int z = 0; z < kLetters.size(); ++z) {
        const QString letter = kLetters.mid(z, 1);
        const QString label = QStringLiteral("Zone ") + letter;
        m_cp->setZoneIndex(z);
        m_cp->setSuction(false);
        const bool pressureValid = m_cp->Valid() != 0;
        const float pressure = pressureValid ? m_cp->Cpe() : -999.0f;
        errorsAndCaveats(label, z == 0);
        m_cp->setSuction(true);
        const bool suctionValid = m_cp->Valid() != 0;
        const float suction = suctionValid ? m_cp->Cpe() : 999.0f;
        errorsAndCaveats(label, false);
        // A zone is listed when either case has a value; the other shows its placeholder.
        if (pressureValid || suctionValid)
            coefficients << letter + QStringLiteral(" : ") + fixed(pressure, 3) + QStringLiteral(" & ") +
                                fixed(suction, 3);
    }
    Memo1->setPlainText(coefficients.join(QLatin1Char('\n')));
    Memo2->setPlainText(provenance.join(QLatin1Char('\n')));
}
