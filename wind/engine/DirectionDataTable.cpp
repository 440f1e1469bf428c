#include "wind/engine/DirectionDataTable.h"

#include "platform/controls/RQHelpLine.h"
#include "platform/controls/RQKeys.h"
#include "wind/engine/WindDialog.h"

#include <algorithm>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A table whose Tab goes on to the next control also while a cell is being
// typed: the cell's editor took Tab for the next cell, opened that one for
// typing, and so on round the table, which the keyboard then never left.
class CellTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        const bool onward =
            hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
        if (!onward || tabKeyNavigation()) {
            QTableWidget::closeEditor(editor, hint);
            return;
        }
        // A value refused as it was taken has put the focus back in its cell: it stays there.
        const bool taken = editor && editor->hasFocus();
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (taken) focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
    }
};

// Shows the text in the cell, keeping the cell's item when it has one: a refused edit
// reloads the table from inside the item's own change signal.
void showIn(QTableWidget* table, int row, int column, const QString& text, bool editable = true,
            Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
    if (QTableWidgetItem* item = table->item(row, column)) {
        item->setText(text);
        return;
    }
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, column, item);
}

// The help line shows the table's help while it has the focus.
class HelpOnFocus : public QObject {
public:
    HelpOnFocus(QWidget* widget, RQHelpLine* line, QString text)
        : QObject(widget), m_line(line), m_text(std::move(text)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (!m_line) return false;
        if (event->type() == QEvent::FocusIn) m_line->showHelp(m_text);
        if (event->type() == QEvent::FocusOut) m_line->clearHelp();
        return false;
    }

private:
    RQHelpLine* m_line;
    QString m_text;
};

// What the direction table's help says depends on the columns it shows.
QString directionsHelp(const QList<DirectionDataTable::Column>& columns, bool withBands) {
    QStringList parts{QStringLiteral("Data of each wind direction")};
    if (columns.contains(DirectionDataTable::Location) || columns.contains(DirectionDataTable::Downwind))
        parts << QStringLiteral("X is negative upwind of the crest, a downwind length of 0 marks a cliff or "
                                "escarpment");
    else if (columns.contains(DirectionDataTable::ObstHeight))
        parts << QStringLiteral(
            "the average height and spacing of the buildings upwind, used in dense town terrain");
    if (withBands) parts << QStringLiteral("select a direction to edit its terrain bands");
    return parts.join(QStringLiteral("; "));
}

} // namespace

QString DirectionDataTable::columnTitle(Column column) {
    switch (column) {
    case Crest:
        return QStringLiteral("Crest\nheight (m)");
    case Location:
        return QStringLiteral("Site\nlocation (m)");
    case Upwind:
        return QStringLiteral("Upwind\nlength (m)");
    case Downwind:
        return QStringLiteral("Downwind\nlength (m)");
    case BaseAltitude:
        return QStringLiteral("Base\naltitude (m)");
    case ObstHeight:
        return QStringLiteral("Obstruction\nheight (m)");
    case ObstSpacing:
        return QStringLiteral("Obstruction\nspacing (m)");
    }
    return {};
}

DirectionDataTable::DirectionDataTable(WindSite& site, QList<Column> columns, bool withBands, Refuse refuse,
                                       RQHelpLine* helpLine, QWidget* parent)
    : QWidget(parent), m_site(site), m_columns(std::move(columns)), m_refuse(std::move(refuse)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 1);

    directions = new CellTable(WindSite::Directions, int(m_columns.size()) + (withBands ? 1 : 0), this);
    directions->setObjectName(QStringLiteral("directions"));
    QStringList headers;
    for (Column c : m_columns)
        headers << columnTitle(c);
    if (withBands) headers << QStringLiteral("Terrain bands\n(category:km)");
    directions->setHorizontalHeaderLabels(headers);
    QStringList rows;
    for (int d = 0; d < WindSite::Directions; ++d)
        rows << QStringLiteral("%1\u00b0").arg(d * 30);
    directions->setVerticalHeaderLabels(rows);
    directions->setSelectionMode(QAbstractItemView::SingleSelection);
    directions->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    directions->horizontalHeader()->setStretchLastSection(true);
    directions->verticalHeader()->setDefaultSectionSize(directions->fontMetrics().height() + 6);
    directions->setMinimumHeight(directions->horizontalHeader()->sizeHint().height() +
                                 WindSite::Directions * directions->verticalHeader()->defaultSectionSize() +
                                 4);
    new HelpOnFocus(directions, helpLine, directionsHelp(m_columns, withBands));
    left->addWidget(directions);
    cmdCopyToAll = new QPushButton(QStringLiteral("Cop&y to all directions"), this);
    cmdCopyToAll->setObjectName(QStringLiteral("cmdCopyToAll"));
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(cmdCopyToAll);
    copyRow->addStretch();
    left->addLayout(copyRow);

    if (withBands) {
        auto* bandsPanel = new QWidget(this);
        bandsPanel->setMaximumWidth(300);
        auto* right = new QVBoxLayout(bandsPanel);
        right->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bandsPanel, 0);
        auto* caption =
            new QLabel(QStringLiteral("Terrain bands &upwind of the selected direction:"), bandsPanel);
        caption->setWordWrap(true);
        right->addWidget(caption);
        bands = new CellTable(0, 2, bandsPanel);
        bands->setObjectName(QStringLiteral("bands"));
        bands->setHorizontalHeaderLabels({QStringLiteral("Map category"), QStringLiteral("To (km)")});
        bands->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        bands->setSelectionMode(QAbstractItemView::SingleSelection);
        caption->setBuddy(bands);
        new HelpOnFocus(
            bands, helpLine,
            QStringLiteral("Nearest first. Categories: 0 sea, 1 open flat land, 2 farmland, 3 woodland or "
                           "villages, 4 suburban town, 5 dense town"));
        right->addWidget(bands);
        auto* bandButtons = new QHBoxLayout;
        cmdAddBand = new QPushButton(QStringLiteral("&Add band"), bandsPanel);
        cmdAddBand->setObjectName(QStringLiteral("cmdAddBand"));
        cmdDeleteBand = new QPushButton(QStringLiteral("&Delete band"), bandsPanel);
        cmdDeleteBand->setObjectName(QStringLiteral("cmdDeleteBand"));
        bandButtons->addWidget(cmdAddBand);
        bandButtons->addWidget(cmdDeleteBand);
        bandButtons->addStretch();
        right->addLayout(bandButtons);
        connect(bands, &QTableWidget::itemChanged, this, &DirectionDataTable::bandEdited);
        connect(cmdAddBand, &QPushButton::clicked, this, &DirectionDataTable::addBand);
        connect(cmdDeleteBand, &QPushButton::clicked, this, &DirectionDataTable::deleteBand);
        connect(directions, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
            if (row != previous) loadBands();
        });
    }
    for (QTableWidget* table : {directions, bands}) {
        if (!table) continue;
        rqkeys::typeDecimalFromKeypadInCells(table);
        // Tab goes on to the next control, as in the program's other grids; the arrow
        // keys move between cells. Moving from cell to cell, Tab would never leave the
        // table: from the last cell it comes round to the first.
        table->setTabKeyNavigation(false);
    }
    connect(directions, &QTableWidget::itemChanged, this, &DirectionDataTable::directionEdited);
    connect(cmdCopyToAll, &QPushButton::clicked, this, &DirectionDataTable::copyToAll);
    load();
    setCurrentDirection(0);
}

double& DirectionDataTable::valueOf(WindDirectionData& data, Column column) const {
    switch (column) {
    case Crest:
        return data.CrestHeight;
    case Location:
        return data.SiteLocation;
    case Upwind:
        return data.UpwindLength;
    case Downwind:
        return data.DownwindLength;
    case BaseAltitude:
        return data.BaseAltitude;
    case ObstHeight:
        return data.ObstHeight;
    case ObstSpacing:
        break;
    }
    return data.ObstSpacing;
}

QString DirectionDataTable::bandsSummary(int d) const {
    QStringList parts;
    for (const auto& band : m_site.Direction[d].Bands)
        parts
            << QStringLiteral("%1:%2").arg(band.mapCategory).arg(WindDialog::numberText(band.outerDistance));
    return parts.join(QStringLiteral(" "));
}

void DirectionDataTable::load() {
    m_loading = true;
    for (int d = 0; d < WindSite::Directions; ++d) {
        WindDirectionData& data = m_site.Direction[d];
        for (int c = 0; c < m_columns.size(); ++c)
            showIn(directions, d, c, WindDialog::numberText(valueOf(data, m_columns[c])));
        if (bands)
            showIn(directions, d, int(m_columns.size()), bandsSummary(d), false,
                   Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_loading = false;
    fitColumns();
    loadBands();
}

void DirectionDataTable::fitColumns() {
    // Every column shows whole without scrolling sideways; the bands summary, which can
    // run to twenty bands, gets room for its heading (the panel beside shows the bands).
    int width = directions->verticalHeader()->sizeHint().width() + 2 * directions->frameWidth() + 2;
    QHeaderView* header = directions->horizontalHeader();
    for (int c = 0; c < directions->columnCount(); ++c) {
        const bool summary = bands && c == int(m_columns.size());
        width += summary ? header->sectionSizeHint(c)
                         : std::max(header->sectionSizeHint(c),
                                    static_cast<QAbstractItemView*>(directions)->sizeHintForColumn(c));
    }
    // On a screen too narrow for all of it (a small one, or a large scale) the table
    // scrolls sideways rather than push the dialog, with its buttons, off the screen.
    if (const QScreen* screen = directions->screen()) {
        // Beside it: the bands panel, the dialog's margins and spacing.
        const int besides = (bands ? bands->parentWidget()->minimumSizeHint().width() : 0) + 80;
        width = std::min(width, std::max(screen->availableGeometry().width() - besides, 240));
    }
    directions->setMinimumWidth(width);
}

void DirectionDataTable::loadBands() {
    if (!bands) return;
    m_loading = true;
    const WindDirectionData& data = m_site.Direction[currentDirection()];
    bands->setRowCount(int(data.Bands.size()));
    for (int i = 0; i < data.Bands.size(); ++i) {
        showIn(bands, i, 0, QString::number(data.Bands[i].mapCategory));
        showIn(bands, i, 1, WindDialog::numberText(data.Bands[i].outerDistance));
    }
    m_loading = false;
}

int DirectionDataTable::currentDirection() const {
    return std::max(directions->currentRow(), 0);
}

void DirectionDataTable::setCurrentDirection(int d) {
    directions->setCurrentCell(d, 0);
    loadBands();
}

void DirectionDataTable::refuseCell(QTableWidgetItem* cell, const QString& message) {
    QTableWidget* table = cell->tableWidget();
    const int row = cell->row();
    const int column = cell->column();
    load(); // the cells show the site's values again
    m_refuse(message);
    // The focus comes back to the value refused, not to wherever the message left it
    // (the cell's editor is gone by the time the window is active again).
    table->setCurrentCell(row, column);
    table->setFocus(Qt::OtherFocusReason);
}

bool DirectionDataTable::apply(const WindDirectionData& data, int d, QTableWidgetItem* cell) {
    const QString problem = data.problem();
    if (!problem.isEmpty()) {
        const QString message = QStringLiteral("Direction %1\u00b0: ").arg(d * 30) + problem;
        if (cell) {
            refuseCell(cell, message);
        } else {
            load();
            m_refuse(message);
        }
        return false;
    }
    m_site.Direction[d] = data;
    return true;
}

void DirectionDataTable::directionEdited(QTableWidgetItem* item) {
    if (m_loading || item->column() >= m_columns.size()) return;
    const int d = item->row();
    const Column column = m_columns[item->column()];
    const QString typed = item->text();
    const auto value = WindDialog::number(typed);
    if (!value) {
        refuseCell(item,
                   QStringLiteral("Direction %1\u00b0: \"%2\" is not a number.").arg(d * 30).arg(typed));
        return;
    }
    WindDirectionData data = m_site.Direction[d];
    valueOf(data, column) = *value;
    apply(data, d, item);
}

void DirectionDataTable::bandEdited(QTableWidgetItem* item) {
    if (m_loading) return;
    const int d = currentDirection();
    WindDirectionData data = m_site.Direction[d];
    const int i = item->row();
    if (i >= data.Bands.size()) return;
    const QString typed = item->text();
    bool ok = false;
    if (item->column() == 0) {
        const int category = typed.trimmed().toInt(&ok);
        if (ok) data.Bands[i].mapCategory = category;
    } else if (const auto distance = WindDialog::number(typed)) {
        data.Bands[i].outerDistance = *distance;
        ok = true;
    }
    if (!ok) {
        refuseCell(item,
                   QStringLiteral("Direction %1\u00b0: \"%2\" is not a number.").arg(d * 30).arg(typed));
        return;
    }
    if (apply(data, d, item)) load();
}

void DirectionDataTable::addBand() {
    const int d = currentDirection();
    WindDirectionData data = m_site.Direction[d];
    if (data.Bands.size() >= WindSite::MaxBands) {
        m_refuse(QStringLiteral("A direction has at most %1 terrain bands.").arg(WindSite::MaxBands));
        return;
    }
    // A new band goes before the selected one, halfway to it.
    const int i = std::clamp(bands->currentRow(), 0, int(data.Bands.size()) - 1);
    const double inner = i > 0 ? data.Bands[i - 1].outerDistance : 0.0;
    data.Bands.insert(i, {data.Bands[i].mapCategory, (inner + data.Bands[i].outerDistance) / 2});
    if (apply(data, d)) {
        load();
        bands->setCurrentCell(i, 0);
    }
}

void DirectionDataTable::deleteBand() {
    const int d = currentDirection();
    WindDirectionData data = m_site.Direction[d];
    if (data.Bands.size() <= 1) {
        m_refuse(QStringLiteral("A direction needs at least one terrain band."));
        return;
    }
    data.Bands.removeAt(std::clamp(bands->currentRow(), 0, int(data.Bands.size()) - 1));
    if (apply(data, d)) load();
}

void DirectionDataTable::copyToAll() {
    const int from = currentDirection();
    WindDirectionData source = m_site.Direction[from];
    WindSite copied = m_site;
    for (int d = 0; d < WindSite::Directions; ++d) {
        WindDirectionData& target = copied.Direction[d];
        for (Column c : m_columns)
            valueOf(target, c) = valueOf(source, c);
        if (bands) target.Bands = source.Bands;
        const QString problem = target.problem();
        if (!problem.isEmpty()) {
            m_refuse(QStringLiteral("Direction %1\u00b0: ").arg(d * 30) + problem);
            return;
        }
    }
    m_site = copied;
    load();
}
