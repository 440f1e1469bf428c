/*
 * Shows the model's list of sections in a read-only grid and hands the user's pick back to the
 * model. The model counts rows and columns from 1 and the grid from 0, so each exchange between
 * them shifts by one. The constructor builds and connects the grid, then fills it; after that,
 * moving the cursor updates the model's selected row, and choose asks the model whether that row
 * may be taken.
 */
#include "design/forms/frmSelAnotherSect.h"

#include "design/forms/SelAnotherSectModel.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQFonts.h"
#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQNumberText.h"
#include "platform/controls/RQUnits.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmSelAnotherSect::frmSelAnotherSect(QWidget* parent)
    : frmDesignForm(std::make_unique<SelAnotherSectModel>(), parent),
      m_model(static_cast<SelAnotherSectModel*>(&core())), m_helpLine(Haldor().HelpLine()),
      m_grid(new QTableWidget(this)) {
    // The dialog's choice is the grid's Enter and double click; its buttons stay hidden.
    cmdSelect->hide();
    cmdCancel->hide();
    pnlResults->hide();
    setFont(rqfonts::msSansSerif());
    setMinimumSize(rqunits::toPixels(7455 - 120), rqunits::toPixels(5955 - 420));
    resize(rqunits::toPixels(m_model->defaultWidth() - 120),
           rqunits::toPixels(SelAnotherSectModel::defaultHeight() - 420));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
    m_grid->setObjectName(QStringLiteral("vbalGrid"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->setWordWrap(false);
    // Tab leaves the list as it leaves any field (here it has nowhere to go);
    // stepping through the cells it ran on into the next row, so Enter took a
    // section the user had not picked.
    m_grid->setTabKeyNavigation(false);
    m_grid->installEventFilter(this);
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { m_model->setSelectedRow(row + 1); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int, int) { choose(); });
    // Follows the resize above, because SetUpWindowPosition takes the size the window has at this
    // moment as its designed size.
    SetUpWindowPosition(4, m_model->sectionName());
    fill();
    // The grid is the dialog's one field: it has the cursor keys and Enter from the start.
    m_grid->setFocus(Qt::OtherFocusReason);
}

QList<QIcon> frmSelAnotherSect::icons() {
    // The icons are drawn once, at the first call, and shared afterwards. Pixmaps need the running
    // application object, so this must not be called before it exists. The order in the list is
    // the numbering used by the model's icon.
    static const QList<QIcon> made = [] {
        QList<QIcon> list;
        const QColor colours[] = {QColor(0x9a, 0x9a, 0x9a), QColor(0x1e, 0x8c, 0x2e),
                                  QColor(0xc8, 0x1e, 0x1e)};
        for (int i = 0; i < 3; ++i) {
            QPixmap pm(16, 16);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(colours[i], 2.2));
            if (i == 0) {
                p.setBrush(colours[i]);
                p.drawEllipse(QPointF(8, 8), 2.5, 2.5); // passes
            } else if (i == 1) {
                p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)})); // chosen
            } else {
                p.drawLine(QPointF(4, 4), QPointF(12, 12)); // fails
                p.drawLine(QPointF(12, 4), QPointF(4, 12));
            }
            list.append(QIcon(pm));
        }
        return list;
    }();
    return made;
}

void frmSelAnotherSect::fill() {
    const auto& columns = m_model->columns();
    const int rows = m_model->rowCount();
    const QList<QIcon> rowIcons = icons();
    m_grid->setUpdatesEnabled(false);
    // Without the block, clearing the grid or setting its current cell would emit
    // currentCellChanged, and the handler could overwrite the model's selected row before it is
    // read below.
    const QSignalBlocker block(m_grid);
    m_grid->clear();
    m_grid->setColumnCount(int(columns.size()));
    m_grid->setRowCount(rows);
    QStringList headers;
    const QFontMetrics fm(m_grid->font());
    for (int c = 0; c < columns.size(); ++c) {
        headers.append(columns[c].header);
        // The first column gets 36 spare pixels instead of 20 because its cells also carry the
        // icon. A sample 80 pixels wide and a header of 60 give 116 there, the larger of 116 and
        // 76.
        const int sample = fm.horizontalAdvance(columns[c].widthSample) + (c == 0 ? 36 : 20);
        const int header = fm.horizontalAdvance(columns[c].header) + 16;
        m_grid->setColumnWidth(c, std::max(sample, header));
    }
    m_grid->setHorizontalHeaderLabels(headers);
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns.size(); ++c) {
            const QVariant v = m_model->cell(r, c);
            const QString& format = columns[c - 1].numberFormat;
            // A column without a number format shows its text as it is; one with a format goes
            // through float and is aligned right.
            auto* item = new QTableWidgetItem(
                format.isEmpty() ? v.toString() : rqnumbertext::formatNumber(v.toFloat(), format));
            if (!format.isEmpty()) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c == 1) {
                const int icon = m_model->icon(r);
                // A number outside the icon list, such as -1, leaves the row without an icon.
                if (icon >= 0 && icon < rowIcons.size()) item->setIcon(rowIcons[icon]);
            }
            m_grid->setItem(r - 1, c - 1, item);
        }
    }
    const int selected = m_model->selectedRow();
    // With an empty list, or a selected row outside 1 to rows, no cell is made current.
    if (selected >= 1 && selected <= rows) {
        m_grid->setCurrentCell(selected - 1, 0);
        m_grid->scrollToItem(m_grid->item(selected - 1, 0));
    }
    m_grid->setUpdatesEnabled(true);
}

void frmSelAnotherSect::choose() {
    if (!m_model->choose()) QApplication::beep();
}

bool frmSelAnotherSect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid) {
        // The help line can be null. The event is not consumed, so the grid still takes the focus
        // as usual.
        if (event->type() == QEvent::FocusIn && m_helpLine)
            m_helpLine->showHelp(SelAnotherSectModel::helpText());
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                choose();
                // Returning true keeps the key from the grid, which would otherwise handle it as
                // well.
                return true;
            }
            // The hidden Cancel is the window's cancel button: Escape closes the
            // list without a choice, as Cancel's click does.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                // click() works on a hidden button while it is enabled, so Escape takes the base's
                // own route through LetPendingRun and Unload.
                cmdCancel->click();
                return true;
            }
        }
    }
    // The base installed this same filter on pnlResults, so events not handled here must still
    // reach its version.
    return frmDesignForm::eventFilter(watched, event);
}
