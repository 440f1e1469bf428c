#pragma once
#include "design/forms/DesignFormFrame.h"

#include <QList>
#include <QString>
#include <QVariant>

// The select-another-section dialog (frmSelAnotherSect) without its widgets:
// the columns of the case named by the design object's SelectAnother_Type
// ("C" column, "M" floor beam, "S" side rail), the rows of its list and the
// rule that only the section Select chose and those after it can be taken.
class SelAnotherSectModel : public DesignFormFrame {
    Q_OBJECT
public:
    static QString name() { return QStringLiteral("frmSelAnotherSect"); }
    static QString caption() { return QStringLiteral("Select Another Section"); }
    static QString helpText() {
        return QStringLiteral(
            "Select another section by using either the cursor keys and return or by double "
            "clicking the desired section");
    }

    struct Column {
        QString header;
        QString numberFormat; // empty for a text column
        QString widthSample;
        int fifthArgument = -1; // what the grid was given for it (142 for one column)
    };

    SelAnotherSectModel();

    const QString& type() const { return m_type; }
    const QList<Column>& columns() const { return m_columns; }
    int rowCount() const { return m_rows; }
    // Row and column from 1. Texts as text, numbers as single-precision floats.
    QVariant cell(int row, int column) const;
    // 0 a further passing section, 1 the one Select chose, 2 a failing one.
    int icon(int row) const;

    // The window-position section and default width of the case.
    QString sectionName() const { return name() + QLatin1Char('_') + m_type; }
    int defaultWidth() const;
    static int defaultHeight() { return 3990; }

    // The row the case shows now, chosen at opening.
    int selectedRow() const { return m_selectedRow; }
    void setSelectedRow(int row);
    bool choiceAllowed() const { return m_allowed; }
    // Makes the chosen row the case's section, has the case's window show it
    // and closes the dialog; false (nothing done) when the row cannot be taken.
    bool choose();
    // The window of the case, whose DisplayResults a choice runs.
    QString caseForm() const;

private:
    QString m_type;
    QList<Column> m_columns;
    // What each column shows of list position i, beyond the first two.
    enum class Value { Reference, Weight, Mezz1, Mezz2, Rail1, Rail2, Colm1, Colm2, Colm3, Comments };
    QList<Value> m_values;
    int m_rows = 0;
    int m_selectedRow = 0;
    bool m_allowed = true;
};
