#pragma once
#include "design/forms/DesignFormWidget.h"

#include <initializer_list>
#include <map>
#include <utility>

class RQ2Label;
class SpanMemberForm;
struct SpanMemberSheet;

// What the floor beam and side rail windows share on screen: the same band of
// inputs (span and centres, type of use and flange restriction, two loads
// with their factors and factored values, the deflection limit and the
// range), the row of four buttons and a results sheet of the same build.
class frmSpanMember : public DesignFormWidget {
    Q_OBJECT
public:
    // The captions of the parts that differ.
    struct Captions {
        const char* centres; // the centres field
        const char* type;    // the type of use list
        double typeWidth;    // its width
        const char* load1;   // the first load's caption and field, factor, factored box
        const char* load2;
        QStringList fields1; // load, factor, factored value
        QStringList fields2;
        const char* factor1; // the hidden captions of the factors ("dlf:")
        const char* factor2;
        const char* deflection; // the deflection limit's field
        const char* defaultLimit;
    };

    frmSpanMember(std::unique_ptr<SpanMemberForm> form, const Captions& captions, QWidget* parent = nullptr);

    SpanMemberForm& member() const;
    QPushButton* cmdSelSect = nullptr;
    QPushButton* cmdConnDsn = nullptr;
    RQ2Label* resultLabel(int i) const;

protected:
    // The results sheet: "Selected Section:" with reference, weight and
    // message on the first row, then the heading row.
    void placeSheetHead(const double rows[2], const double headings[4], int weightLabel);
    // A row of applied, capacity and ratio.
    void placeLoadRow(const QString& caption, double top, const double x[4], int applied, int capacity,
                      int ratio);
    // A row "caption = deflection = Span / ratio".
    void placeDeflectionRow(const QString& caption, double top, const double x[6], int deflection, int ratio);
    // The warning across the sheet.
    void placeWarning(double top, int label);
    // Focus order of the fields, then the four buttons.
    void finishLoad(const QStringList& focusOrder);
    // The sheet: its shared part, then the member's values by label.
    void showSheet(const SpanMemberSheet& sheet, std::initializer_list<std::pair<int, float>> values);

    std::map<int, RQ2Label*> m_results;

private:
    void updateButtons();

    int m_weightLabel = 0, m_warningLabel = 0;
};
