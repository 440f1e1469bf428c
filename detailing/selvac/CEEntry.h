#pragma once
// The crimpend & notch dialog without its window: the forming of each end, the
// non-standard flags and lengths, the notch types, depths and lengths, with the
// state of every control they show in (enabled, shown, the list's text), the
// section's allowances and the keys of the pictures. The window draws what
// this holds and forwards the user's actions to it; tests drive it directly.
//
// The values are read from the entry core once, when the dialog loads; the
// edited mark is never written here. On OK the window hands Values() back to
// the entry core with Apply().
#include <array>
#include <functional>
#include <QString>
#include <QStringList>

class SVEntry;
class SelvacSectionRecord;

class CEEntry {
public:
    // What the dialog hands back on OK: both ends' values and changed flags.
    struct Values {
        qint16 CrimpendLeft = 0;
        bool CrimpendLeft_NS = false;
        qint16 CrimpendLeft_Length = 0;
        qint16 NotchLeft_Type = 0;
        qint16 CrimpendRight = 0;
        bool CrimpendRight_NS = false;
        qint16 CrimpendRight_Length = 0;
        qint16 NotchRight_Type = 0;
        // Notch n at [n - 1]: 1 top left, 2 top right, 3 bottom left, 4 bottom right.
        std::array<qint16, 4> Notch_Depth{};
        std::array<qint16, 4> Notch_Length{};
        bool LeftDirty = false;
        bool RightDirty = false;
        bool operator==(const Values&) const = default;
    };

    // How a forming button is drawn.
    enum class Look { Plain, Hover, Selected };

    // The number boxes (txtArray indexes): notch lengths and depths, then the
    // two forming lengths.
    enum Box {
        txtLength1 = 0,
        txtDepth1 = 1,
        txtLength3 = 2,
        txtDepth3 = 3,
        txtDepth2 = 4,
        txtLength2 = 5,
        txtLength4 = 6,
        txtDepth4 = 7,
        txtLeftLength = 8,
        txtRightLength = 9,
        BoxCount = 10
    };
    static constexpr int NoBox = -1;

    // Loads the dialog from the entry core's buffer: the section's allowances
    // and picture letters, then both ends (forming -1 and then the buffer's, so
    // that the end's defaults and control states always apply, then each
    // value over them). The changed flags start false.
    explicit CEEntry(const SVEntry& entry);

    // ---- allowances and picture keys
    bool NoCrimpendAllowed() const { return m_noCrimpendAllowed; }
    bool CrimpendAllowed() const { return m_crimpendAllowed; }
    bool NoNotchAllowed() const { return m_noNotchAllowed; }
    bool NotchesAllowed() const { return m_notchesAllowed; }
    const QString& KeyKind() const { return m_keyKind; }
    const QString& KeyLip() const { return m_keyLip; }
    const QString& KeyFlanges() const { return m_keyFlanges; }
    // Forming button i (0 none, 1 in, 2 out) of either end.
    QString CrimpendPictureKey(int forming) const;
    // The end's profile for a forming; empty when the end has none chosen.
    QString ProfilePictureKey(bool left, int forming) const;
    QString ProfilePictureKey(bool left) const { return ProfilePictureKey(left, Crimpend(left)); }
    QString WebPictureKey() const { return m_keyLip + QStringLiteral("_Web"); }
    // Whether forming button i is offered (the same at both ends).
    bool ButtonVisible(int forming) const;
    Look ButtonLook(bool left, int forming) const;
    // The texts of both notch-type lists.
    const QStringList& NotchTypeItems() const { return m_notchItems; }

    // ---- the values
    qint16 Crimpend(bool left) const { return left ? m_crimpendLeft : m_crimpendRight; }
    qint16 Hover(bool left) const { return left ? m_hoverLeft : m_hoverRight; }
    // The end's formed-end hole is to be rebuilt: its forming was clicked, or,
    // formed as it was loaded, it now has other notch depths (the hole keeps
    // clear of the notches).
    bool Dirty(bool left) const;
    bool NS(bool left) const { return m_ns[left ? 0 : 1]; }
    // The notch type read from the list's text: 0 "None", 1 "Standard",
    // 2 "Non-standard", -1 any other text.
    qint16 NotchType(bool left) const;
    const QString& NotchTypeText(bool left) const { return m_notchText[left ? 0 : 1]; }
    qint16 Number(int box) const { return m_box[box].value; }
    qint16 Notch_Depth(int n) const { return Number(depthBox(n)); }
    qint16 Notch_Length(int n) const { return Number(lengthBox(n)); }
    qint16 CrimpendLength(bool left) const { return Number(left ? txtLeftLength : txtRightLength); }
    static int depthBox(int n);
    static int lengthBox(int n);

    // ---- the state of the controls
    bool NSEnabled(bool left) const { return m_nsEnabled[left ? 0 : 1]; }
    bool NotchTypeEnabled(bool left) const { return m_notchEnabled[left ? 0 : 1]; }
    bool BoxEnabled(int box) const { return m_box[box].enabled; }
    bool BoxVisible(int box) const { return m_box[box].visible; }
    // The left edge of a forming-length box in its profile box, in twips.
    int LengthBoxLeft(bool left) const { return m_lengthLeft[left ? 0 : 1]; }

    // ---- what the user does (and what loading and the handlers set)

    // The forming of an end, with its pictures, defaults and control states;
    // -1 clears the choice.
    void setCrimpend(bool left, qint16 type);
    void setHover(bool left, qint16 index);
    // A click on forming button i: chooses it and marks the end changed; the
    // button already chosen does nothing.
    void clickForming(bool left, int forming);
    // Space on a focused forming button chooses it without marking the end.
    void spaceForming(bool left, int forming);
    // The notch-type list's text set, with the list's handling; also by type.
    void setNotchTypeText(bool left, const QString& text);
    void setNotchType(bool left, qint16 type);
    void setNS(bool left, bool value);
    // A number box's value, with its handling (none while filling).
    void setNumber(int box, qint16 value);

    // ---- checks: each appends its sentences to message and passes or not
    bool ValOK_CrimpendConfiguration(QString& message) const;
    bool ValOK_NotchConfiguration(QString& message) const;
    bool ValOK_Notch_Length(int n, QString& message) const;
    bool ValOK_Notch_Depth(int n, QString& message) const;
    // Non-standard lengths are asked of the section for the bar with the
    // dialog's forming; the edited mark is not written to ask.
    bool ValOK_CrimpendLeft_Length(QString& message) const;
    bool ValOK_CrimpendRight_Length(QString& message) const;

    // Runs every check; on a failure gives the focus to the field of the first
    // failing field check (none after a failed configuration check) through
    // focus, then shows the sentences in the "Cannot Proceed" box.
    bool Valid_Entry(const std::function<void(int box)>& focus = {});
    // The field Valid_Entry last chose; NoBox when none.
    int FocusTarget() const { return m_focusTarget; }

    Values values() const;
    // Writes the dialog's values into the entry core in the order that lets
    // each later one win over the defaults the earlier ones derive, with the
    // changed flags; the buffer is marked changed.
    static void Apply(SVEntry& entry, const Values& values);

private:
    struct NumberBox {
        qint16 value = 0;
        bool enabled = true;
        bool visible = true;
    };
    const SelvacSectionRecord* record() const;
    qint16 stdDepth(int n) const;
    qint16 formedNotchLength(int n) const;
    qint16 defaultLength(bool left) const;
    void notchTypeChanged(bool left);
    void nsChanged(bool left);
    void numberChanged(int box);
    bool crimpendLengthOK(bool left, QString& message) const;

    const SVEntry& m_entry;
    QString m_secRef;
    bool m_noCrimpendAllowed = false, m_crimpendAllowed = false;
    bool m_noNotchAllowed = false, m_notchesAllowed = false;
    QString m_keyKind, m_keyLip, m_keyFlanges;
    QStringList m_notchItems;

    qint16 m_crimpendLeft = 0, m_crimpendRight = 0;
    qint16 m_hoverLeft = 0, m_hoverRight = 0;
    bool m_leftDirty = false, m_rightDirty = false;
    // As loaded: each end's forming, and the notch depths (notch n at [n - 1]).
    std::array<qint16, 2> m_loadedForming{};
    std::array<qint16, 4> m_loadedDepth{};
    bool m_filling = false;
    std::array<bool, 2> m_ns{};
    std::array<bool, 2> m_nsEnabled{true, true};
    std::array<QString, 2> m_notchText;
    std::array<bool, 2> m_notchEnabled{true, true};
    std::array<NumberBox, BoxCount> m_box{};
    std::array<int, 2> m_lengthLeft{1110, 450};
    int m_focusTarget = NoBox;
};
