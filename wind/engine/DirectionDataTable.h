#pragma once
// The site's data of the twelve directions: one row per direction with the chosen
// columns (feature, base altitude, obstructions), and optionally the terrain bands of
// the selected direction as rows of map category and outer distance. A value is
// checked when its cell is left; a refused one is said and the cell shows the site's
// value again. "Copy to all directions" copies what the table shows of the selected
// direction to the other eleven.
#include "wind/engine/WindSite.h"

#include <functional>
#include <QList>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class RQHelpLine;

class DirectionDataTable : public QWidget {
    Q_OBJECT
public:
    enum Column { Crest, Location, Upwind, Downwind, BaseAltitude, ObstHeight, ObstSpacing };
    using Refuse = std::function<void(const QString&)>;

    DirectionDataTable(WindSite& site, QList<Column> columns, bool withBands, Refuse refuse,
                       RQHelpLine* helpLine, QWidget* parent = nullptr);

    // Shows the site's values.
    void load();
    int currentDirection() const;
    void setCurrentDirection(int d);

    QTableWidget* directions;
    QTableWidget* bands = nullptr; // with bands only
    QPushButton* cmdAddBand = nullptr;
    QPushButton* cmdDeleteBand = nullptr;
    QPushButton* cmdCopyToAll;

    // The header text of a column.
    static QString columnTitle(Column column);

private:
    // The table's minimum width: all its columns without scrolling sideways.
    void fitColumns();
    void directionEdited(QTableWidgetItem* item);
    void bandEdited(QTableWidgetItem* item);
    void loadBands();
    void addBand();
    void deleteBand();
    void copyToAll();
    // A refused value: said, the site's value shown again, the focus back in its cell.
    void refuseCell(QTableWidgetItem* cell, const QString& message);
    // cell: the cell whose edit gave the data, where a refusal puts the focus back.
    bool apply(const WindDirectionData& data, int d, QTableWidgetItem* cell = nullptr);
    double& valueOf(WindDirectionData& data, Column column) const;
    QString bandsSummary(int d) const;

    WindSite& m_site;
    QList<Column> m_columns;
    Refuse m_refuse;
    bool m_loading = false;
};
