#pragma once
#include "design/forms/DesignFormModel.h"

// What the mezzanine floor beam and side rail windows share: a channel chosen
// for a span under a load, checked in a fixed order, selected by the design
// object, and handed on to Select Another and to the beam-end connection
// window of its design type ("M" or "S").
class SpanMemberForm : public DesignFormModel {
    Q_OBJECT
public:
    // type: the design type of the member ("M" or "S"); span and centres:
    // the fields the selection writes back.
    SpanMemberForm(Traits traits, QString type, QString spanField, QString centresField);

    bool SelectAnotherEnabled() const { return m_selectAnotherEnabled; }
    bool ConnectionDesignEnabled() const { return m_connectionEnabled; }

    // The two hand-over buttons.
    void SelectAnother();
    void ConnectionDesign();

    // A limit as the messages write it ("##.#": 6.1, 15., 8.).
    static QString limitText(float limit);

Q_SIGNALS:
    // Select Another and Connection Design were enabled or disabled.
    void buttonsChanged();

protected:
    // What the design object's selection left.
    struct Outcome {
        bool selected = false;
        float span = 0, centres = 0;
        QString jointWarning, flangeError, noSectionError;
    };
    // The end of Select: span and centres as selected, the results, the
    // warning or the errors, and the sheet.
    void finishSelect(const Outcome& outcome);

    // The member's own parts of the hand-overs and button rules.
    virtual void engineSelectAnother() = 0;
    virtual void engineConnectionDesign() = 0;
    virtual bool boltsFailed() const = 0;
    virtual bool connectionPossible() const = 0;

    void ApplySheetButtons(bool shown) override;

private:
    QString m_type;
    QString m_span, m_centres;
    bool m_selectAnotherEnabled = false;
    bool m_connectionEnabled = false;
};
