#include "wind/engine/WindDialog.h"

#include "platform/controls/RQForm.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQScrollBody.h"
#include "platform/controls/RQUnits.h"
#include "platform/files/NameCase.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "wind/maplib/MapLibHelp.h"

#include <algorithm>
#include <cmath>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>

QString WindDialog::windowPositionsPath() {
    return files::inNameCase(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             QStringLiteral("/Orlesk/Galern2_2/WindowPositions.INI"));
}

QString WindDialog::pointDecimal(const QString& text) {
    QString t = text.trimmed();
    // Numbers are shown with a point; a user of a decimal comma locale types
    // the comma, and is understood, as long as the text holds no point too.
    const QString decimal = QLocale().decimalPoint();
    if (decimal != QStringLiteral(".") && t.count(decimal) == 1 && !t.contains(QLatin1Char('.')))
        t.replace(decimal, QStringLiteral("."));
    return t;
}

std::optional<double> WindDialog::number(const QString& text) {
    bool ok = false;
    const double value = pointDecimal(text).toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString WindDialog::numberText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

WindDialog::WindDialog(const QString& objectName, const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(objectName);
    setWindowTitle(title);
    MapLibHelp::install(this, kHelpContext);
    auto* outer = new QVBoxLayout(this);
    // On a screen too small for the fields, they scroll and OK and Cancel stay in reach.
    auto* scroll = new RQScrollBody(this);
    m_body = scroll->fields();
    outer->addWidget(scroll, 1);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancel"));
    outer->addWidget(m_buttons);
    m_helpLine = newHelpLine(this);
    outer->addWidget(m_helpLine);
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        // A cell refused as it is taken keeps the dialog open on it.
        const int refusals = m_refusals;
        leaveCellEditor(this, m_buttons->button(QDialogButtonBox::Ok));
        if (m_refusals == refusals && commit()) accept();
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    keepPosition(this, m_helpLine);
}

RQHelpLine* WindDialog::newHelpLine(QWidget* parent) {
    auto* line = new RQHelpLine(parent);
    line->setFrameShape(QFrame::Panel);
    line->setFrameShadow(QFrame::Sunken);
    line->setDefaultText(QStringLiteral("Ready"));
    // A field's help runs to two lines in a dialog of its default size; the line keeps
    // room for both, so the text is never cut and the fields above never jump.
    line->setWordWrap(true);
    line->setMinimumHeight(2 * line->fontMetrics().lineSpacing() + 2 * line->frameWidth() + 2);
    return line;
}

void WindDialog::keepPosition(QWidget* window, RQHelpLine* helpLine) {
    RQForm::Setup setup;
    setup.DefaultPosition = 5;
    setup.MoveCursorToDefault = false;
    setup.HelpLine = helpLine;
    setup.PathToWindowPositionsINI = windowPositionsPath();
    setup.StartAtLastSize = true;
    setup.StartAtLastPosition = true;
    (new RQForm(window))->setUp(setup);
}

void WindDialog::setDefaultSize(QSize size) {
    // The position keeper took the size the dialog had when it was made, before this.
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(40, 60));
    resize(size);
    if (auto* keeper = findChild<RQForm*>(QString(), Qt::FindDirectChildrenOnly)) {
        keeper->setDefaultWidth(rqunits::toTwips(size.width()));
        keeper->setDefaultHeight(rqunits::toTwips(size.height()));
    }
}

void WindDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_fieldsFirst) return;
    m_fieldsFirst = true;
    // The buttons are made before the fields of the dialog that derives from this one, so
    // they would come first: the dialog opens in its first field, and Tab reaches OK and
    // Cancel after the last.
    QWidget* firstField = nullptr;
    QWidget* lastField = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(this) || m_buttons->isAncestorOf(w))
            continue;
        if (!firstField) firstField = w;
        lastField = w;
    }
    if (!firstField) return;
    // In the order they stand.
    if (layout()) layout()->activate();
    QList<QAbstractButton*> buttons = m_buttons->buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
    QWidget* previous = lastField;
    for (QAbstractButton* button : buttons) {
        setTabOrder(previous, button);
        previous = button;
    }
    firstField->setFocus(Qt::TabFocusReason);
}

bool WindDialog::refuse(const QString& message) {
    ++m_refusals;
    Prompts::current().msgBox(message, vb::vbExclamation, windowTitle());
    return false;
}

void WindDialog::leaveCellEditor(QWidget* window, QWidget* to) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !to || !window->isAncestorOf(focus)) return;
    // A cell's editor lives on its view's viewport.
    for (QWidget* w = focus; w && w != window; w = w->parentWidget()) {
        const auto* view = qobject_cast<QAbstractItemView*>(w->parentWidget());
        if (view && w == view->viewport() && w != focus) {
            to->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
