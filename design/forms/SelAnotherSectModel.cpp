/*
 * Describes the dialog's grid for one case and carries out the choice made in it. The constructor
 * fixes the case, columns and row count, while cells and icons are read from the design object
 * when asked for. A row is first recorded by setSelectedRow, which also decides whether it may be
 * taken; choose then makes it current, refreshes the case's window and closes the dialog.
 */
#include "design/forms/SelAnotherSectModel.h"

#include "design/engine/clsSVDesign.h"
#include "design/forms/DesignFormModel.h"
#include "design/forms/DesignGlobals.h"
#include "design/forms/DesignShell.h"

SelAnotherSectModel::SelAnotherSectModel()
    : DesignFormFrame({name(), caption(), {}, false, true}), m_type(SVDesign().SelectAnother_Type()) {
    // The design's type and section list must be ready before construction, since neither is read
    // again later; SpanMemberForm::SelectAnother sees to both before it shows the window.
    const clsSVDesign& design = SVDesign();
    // Appends to both lists together, so that m_values[n] says what m_columns[n] shows; cell
    // depends on this pairing.
    const auto add = [this](const QString& header, const QString& format, const QString& sample, Value value,
                            int fifth = -1) {
        m_columns.append({header, format, sample, fifth});
        m_values.append(value);
    };
    add(QStringLiteral("Section reference"), QString(), QStringLiteral("L9999999"), Value::Reference);
    add(QStringLiteral("Weight"), QStringLiteral("0.000 kg/m"), QStringLiteral("99.999 kg/m"), Value::Weight);
    if (m_type == QLatin1String("C")) {
        const ColmInpValues& v = design.ColmInp();
        const QString format = QStringLiteral("0.0 (Height/n)");
        const QString sample = QStringLiteral("-99999.9 (Height/n)");
        // The headings depend on which loads are present. With UDL1 = 0 and UDL2 = 5 the columns
        // read x-x, UDL 2, y-y; with 5 and 0 they read UDL 1, x-x, y-y; with both zero the second
        // column is left out, giving x-x, y-y.
        add(v.UDL1 > 0 ? QStringLiteral("Deflection for UDL 1") : QStringLiteral("Deflection for x-x"),
            format, sample, Value::Colm1);
        if (v.UDL1 > 0 || v.UDL2 > 0)
            add(v.UDL2 > 0 ? QStringLiteral("Deflection for UDL 2") : QStringLiteral("Deflection for x-x"),
                format, sample, Value::Colm2);
        // Storing the kind of value with the column keeps this one right whether it stands third
        // or fourth among the deflections and weight.
        add(QStringLiteral("Deflection for y-y"), format, sample, Value::Colm3);
        add(QStringLiteral("Comments"), QString(), QStringLiteral("passes everything"), Value::Comments);
    } else {
        // Types other than "C" and "M" take the side rail columns.
        const bool mezz = m_type == QLatin1String("M");
        const QString format = QStringLiteral("0.0 (Span/n)");
        const QString sample = QStringLiteral("99999.9 (Span/n)");
        add(mezz ? QStringLiteral("Deflection under total load")
                 : QStringLiteral("Deflection under wind pressure"),
            format, sample, mezz ? Value::Mezz1 : Value::Rail1);
        add(mezz ? QStringLiteral("Deflection under super load")
                 : QStringLiteral("Deflection under wind suction"),
            format, sample, mezz ? Value::Mezz2 : Value::Rail2, mezz ? 142 : -1);
        add(QStringLiteral("Comments"), QString(), QStringLiteral("Joint capacity exceeded"),
            Value::Comments);
    }
    m_rows = design.SelectAnother_Count();
    // Opens on the section in force, which may be one taken here earlier rather than the one
    // Select chose.
    m_selectedRow = design.CurrentSection_Index();
    m_allowed = true;
}

QVariant SelAnotherSectModel::cell(int row, int column) const {
    // Rows and columns count from 1 while m_values counts from 0. Anything outside the grid yields
    // an invalid QVariant, and the test precedes the narrowing of the row to 16 bits.
    if (row < 1 || row > m_rows || column < 1 || column > m_values.size()) return {};
    const clsSVDesign& d = SVDesign();
    const auto i = qint16(row);
    switch (m_values[column - 1]) {
    case Value::Reference:
        return d.SelectAnother_SectionReference(i);
    case Value::Weight:
        return d.SelectAnother_SectionWeight(i);
    case Value::Mezz1:
        return d.MezzInp_SelectAnother_SectionSpanOverDeflectionTotal(i);
    case Value::Mezz2:
        return d.MezzInp_SelectAnother_SectionSpanOverDeflectionSuper(i);
    case Value::Rail1:
        return d.RailInp_SelectAnother_SectionSpanOverDeflectionPressure(i);
    case Value::Rail2:
        return d.RailInp_SelectAnother_SectionSpanOverDeflectionSuction(i);
    case Value::Colm1:
        return d.ColmInp_SelectAnother_SectionHeightOverDeflection_1(i);
    case Value::Colm2:
        return d.ColmInp_SelectAnother_SectionHeightOverDeflection_2(i);
    case Value::Colm3:
        return d.ColmInp_SelectAnother_SectionHeightOverDeflection_3(i);
    case Value::Comments:
        return d.SelectAnother_SectionComments(i);
    }
    return {};
}

// The row goes to the design object without a range test, so callers should pass 1 to rowCount().
int SelAnotherSectModel::icon(int row) const {
    return SVDesign().SelectAnother_Icon(qint16(row));
}

int SelAnotherSectModel::defaultWidth() const {
    if (m_type == QLatin1String("M")) return 8850;
    if (m_type == QLatin1String("S")) return 9330;
    return 8955;
}

// Records the row even when it is refused, so the highlight can move freely. If Select chose row
// 4, row 3 is refused and rows 4 and 5 are allowed; the ends of the list are tested in choose.
void SelAnotherSectModel::setSelectedRow(int row) {
    m_selectedRow = row;
    m_allowed = row >= SVDesign().SelectedSection_Index();
}

QString SelAnotherSectModel::caseForm() const {
    if (m_type == QLatin1String("M")) return QStringLiteral("frmMezzInp");
    if (m_type == QLatin1String("S")) return QStringLiteral("frmRailInp");
    if (m_type == QLatin1String("C")) return QStringLiteral("frmColmInp");
    return {};
}

bool SelAnotherSectModel::choose() {
    if (!m_allowed || m_selectedRow < 1 || m_selectedRow > m_rows) return false;
    // The index must be set before DisplayResults, which reads the results back from the design
    // object.
    SVDesign().setCurrentSection_Index(qint16(m_selectedRow));
    // With the case's window not open there is nothing to refresh, and the choice still stands.
    if (DesignFormFrame* form = DesignFormModel::openForm(caseForm())) form->DisplayResults();
    // Kept last, with no member read afterwards, because closing may dispose of this dialog.
    DesignShell::current().CloseForm(name());
    return true;
}
