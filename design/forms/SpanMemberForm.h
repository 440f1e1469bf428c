#pragma once
#include "design/engine/SpanMemberValues.h"
#include "design/forms/DesignFormModel.h"

#include <functional>
#include <type_traits>

class DesignVocabulary;

// What the floor beam's and the side rail's results sheets share.
struct SpanMemberSheet {
    QString reference;      // lblResultsArray(15)
    float weight = 0;       // "(0.000 kg/m)"
    QString sectionMessage; // lblResultsArray(16)
    QString warning;
};

// What the mezzanine floor beam and side rail windows share: a channel chosen
// for a span under a load, checked in a fixed order, selected by the design
// object, and handed on to Select Another and to the beam-end connection
// window of its design type ("M" or "S"). Each window names its inputs in a
// table, which loads, saves and resets them.
class SpanMemberForm : public DesignFormModel {
    Q_OBJECT
public:
    // One input: its field, how it is edited, where the design object keeps it and its default.
    struct Input {
        QString field;
        QString mask, format;                   // a number box's
        const DesignVocabulary* list = nullptr; // a list's entries
        QString help, helpTag;
        std::function<float&(clsSVDesign&)> number;
        std::function<QString&(clsSVDesign&)> text;
        float defaultNumber = 0;
        QString defaultText;
        QString what; // what a list chooses, as a message names it
    };
    // Where the design object keeps a member's values; Values is the part that holds the input.
    template <class Values> using Store = std::type_identity_t<std::function<Values&(clsSVDesign&)>>;
    template <class Values>
    static Input numberInput(const QString& field, const char* mask, const char* format, Store<Values> store,
                             float Values::*member, float defaultValue, const char* helpTag,
                             const QString& help = {}) {
        Input in;
        in.field = field;
        in.mask = QString::fromLatin1(mask);
        in.format = QString::fromLatin1(format);
        in.help = help;
        in.helpTag = QString::fromLatin1(helpTag);
        in.number = [store, member](clsSVDesign& d) -> float& { return store(d).*member; };
        in.defaultNumber = defaultValue;
        return in;
    }
    template <class Values>
    static Input listInput(const QString& field, const DesignVocabulary& list, Store<Values> store,
                           QString Values::*member, const QString& defaultText, const char* what) {
        Input in;
        in.field = field;
        in.list = &list;
        in.what = QLatin1String(what);
        in.text = [store, member](clsSVDesign& d) -> QString& { return store(d).*member; };
        in.defaultText = defaultText;
        return in;
    }

    // The design object's side of a member case.
    struct Engine {
        std::function<SpanMemberValues&(clsSVDesign&)> values;
        const QString& (clsSVDesign::*range)() const;
        void (clsSVDesign::*setRange)(const QString&);
        QString (*rangeDefault)();
        void (clsSVDesign::*select)();
        void (clsSVDesign::*selectAnother)();
        void (clsSVDesign::*connectionDesign)();
    };
    // What sets one member window apart from the other.
    struct Member {
        QString name, caption;
        QString type; // the design type, "M" or "S"
        QString centresField;
        // In focus order after the span and the centres, which every member has first.
        QList<Input> inputs;
        QStringList factoredBoxes; // the factored loads, shown with the results
        Engine engine;
    };
    explicit SpanMemberForm(Member member);

    void Load() override;
    void SaveFields() override;
    void ResetFields() override;
    void Select() override;
    void DisplayResults() override;

    // The fields in focus order.
    QStringList focusOrder() const;

    bool SelectAnotherEnabled() const { return m_selectAnotherEnabled; }
    bool ConnectionDesignEnabled() const { return m_connectionEnabled; }

    // The two hand-over buttons.
    void SelectAnother();
    void ConnectionDesign();

    // A limit as the messages write it ("##.#": 6.1, 15., 8.).
    static QString limitText(float limit);
    // The help of a field with a default: "Default value is " and the value.
    static QString defaultHelp(const char* value);

    // The fields both windows have under the same name.
    static QString spanField() { return QStringLiteral("txtArray(0)"); }
    static QString flangeField() { return QStringLiteral("cboFlWid"); }

Q_SIGNALS:
    // Select Another and Connection Design were enabled or disabled.
    void buttonsChanged();

protected:
    // The checks of Select, in order.
    virtual QList<Check> inputChecks() = 0;
    // The member's own results: its factored boxes and its sheet, whose shared part is given.
    virtual void showResults(const SpanMemberSheet& shared) = 0;
    // The member's own field rules, after a load or a reset set the inputs.
    virtual void applyRules() {}
    virtual bool boltsFailed() const = 0;
    virtual bool connectionPossible() const = 0;

    void ZeroResultBoxes() override;
    void ApplySheetButtons(bool shown) override;

private:
    Member m_member;
    bool m_selectAnotherEnabled = false;
    bool m_connectionEnabled = false;
};
