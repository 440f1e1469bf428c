#pragma once
// The Details page of the accessory window for whichever of the 32 types is
// shown: each field's control and caption label with their values, lists,
// formats, enabled and visible states, places and tab order; the accessory
// picture and the labels written over it. Choosing a type sets the panel up
// from the type's tables (AccDetailsTables); a change of a field runs the
// type's change rules, which keep the part reference, the dependent fields,
// the picture and its labels in step. The window's widgets mirror this state
// and forward what the user does (userSetText, userSetChecked).
//
// Types are passed as their exact names, as the window's type box shows them;
// any other text (another letter case included) has no fields and no rules.
#include "detailing/accessory/AccDetailsControls.h"
#include "detailing/accessory/AccDetailsEnvironment.h"
#include "detailing/accessory/AccessoryTypes.h"
#include "platform/vb/VbVariantFwd.h"

#include <functional>
#include <map>
#include <memory>
#include <QObject>
#include <QString>
#include <QStringList>

struct AccPanelType;

class AccDetailsPanel : public QObject {
    Q_OBJECT
public:
    // Without an environment the defaults of AccDetailsEnvironment apply.
    explicit AccDetailsPanel(const AccDetailsEnvironment* environment = nullptr, QObject* parent = nullptr);
    ~AccDetailsPanel() override;

    void setEnvironment(const AccDetailsEnvironment* environment);
    const AccDetailsEnvironment& environment() const;

    // ---- controls, as the widgets mirror them

    // Every control of the page, in a fixed order.
    static const QList<AccCtl>& AllControls();
    // The state of a control; a control outside the arrays reads as a hidden default.
    const AccControlState& control(AccCtl ctl) const;
    const AccPictureState& picture() const { return m_picture; }
    // The picture frame (inside the field area, twips). The window sets its
    // width and height on a resize and then calls AllFieldsPosn_Dets.
    double frameTop() const { return m_frameTop; }
    double frameWidth() const { return m_frameWidth; }
    double frameHeight() const { return m_frameHeight; }
    void setFrameSize(double widthTwips, double heightTwips);

    // ---- the window's skip-events guard

    // While true the lists' and check boxes' change events do nothing (the text
    // boxes' still run). Code that changes several controls holds it true and
    // puts back the value it had; a ScopedFlag on SkipEventsFlag() does that.
    bool SkipEvents() const { return m_skipEvents; }
    bool& SkipEventsFlag() { return m_skipEvents; }

    // Called whenever a change event of a field control marks the window's
    // buffer changed.
    void setDirtyHandler(std::function<void()> handler) { m_onDirty = std::move(handler); }

    // ---- what the user does, forwarded by the widgets

    // The user typed into a text box or chose a list entry: the control takes
    // the text and its change event runs (rules for the field; the buffer
    // marked changed). A list's event does nothing while SkipEvents is true.
    // A control outside the page's arrays is ignored.
    void userSetText(AccCtl ctl, const QString& text);
    // The user ticked or cleared a check box; its click event, as for a list.
    void userSetChecked(AccCtl ctl, bool checked);

    // ---- field table (lookups by type and field number from 0)

    QString FieldDescription_Dets(const QString& strAccType, qint32 lngFieldNo) const;
    // The control that edits the field; null for none (a reference field).
    AccCtl FieldControl_Dets(const QString& strAccType, qint32 lngFieldNo) const;
    // The field's caption label; null for a check box and a reference field.
    AccCtl FieldLabel_Dets(const QString& strAccType, qint32 lngFieldNo) const;
    // The field's value by its kind: a text (text and reference fields), a
    // Boolean (check), a 16-bit number (number) or a 32-bit number (long
    // number); a number field's text that holds no number reads 0. Empty for
    // no such field.
    vb::Variant FieldValue_Dets(const QString& strAccType, qint32 lngFieldNo) const;
    // Writes the value into the field's control (or the reference caption)
    // even when unchanged; numbers shown in plain form (0 as an empty box).
    // Writing a text box raises its change event when its text changes, as
    // typing would. Nothing for no such field.
    void setFieldValue_Dets(const QString& strAccType, qint32 lngFieldNo, const vb::Variant& value);
    void FieldTerm_Dets(const QString&, qint32) {}
    void AllFieldsTerm_Dets(const QString&) {}

    // The window's reads of the field shown: its text made numeric as a
    // 16-bit number (0 when none), and its text trimmed.
    qint16 Buffer_Field_Integer(const QString& strAccType, qint32 lngFieldNo) const;
    QString Buffer_Field_String(const QString& strAccType, qint32 lngFieldNo) const;

    // ---- set-up, placing, showing

    // Rebuilds the panel for the type: hide everything, initialise its fields,
    // lay out and write the picture labels, move the frame's top, load its
    // picture (a type without a picture of its own shows none until a choice
    // picks one), place the fields, disable the cleats' Dim X.
    void AllFieldsInit_Dets(const QString& strAccType);
    // Caption, help text, format or list, width and tab places of one field.
    void FieldInit_Dets(const QString& strAccType, qint32 lngFieldNo);
    // Centres the picture in its frame, then places every field of the type.
    void AllFieldsPosn_Dets(const QString& strAccType);
    void FieldPosn_Dets(const QString& strAccType, qint32 lngFieldNo);
    // Makes the type's fields (except those its rules show), the picture and
    // the type's picture labels visible.
    void AllFieldsShow_Dets(const QString& strAccType);
    // Hides every control of every type, re-enables it and gives labels the
    // window-text colour; unticks the check boxes without running any rule.
    void AllFieldsHide_Dets();

    // ---- change rules and picture labels

    // A field control changed: the type's rule for that field runs (for a
    // control that is none of the type's fields, the rule of field 0), then
    // the picture labels are updated. SkipEvents is true throughout and has
    // its former value again afterwards, also after nested runs.
    void FieldChge_Dets(const QString& strAccType, AccCtl ctrControl);
    // The same for field n of the type.
    void FieldChge_Dets(const QString& strAccType, qint32 lngFieldNo);
    // The picture and field states the values shown call for, after a mark
    // was loaded into the fields; changes no value.
    void ShowChoices_Dets(const QString& strAccType);
    // Writes the picture labels from the current field values; Apex Ties also
    // choose their picture by the angle.
    void AllFieldsLUpd_Dets(const QString& strAccType);

    // Shows the named picture when the environment finds it (otherwise the
    // picture shown stays), centred in the frame when asked.
    void AccessoryPicture_Load(const QString& name, bool centre);
    // Every picture name the panel asks for, in order (tests, diagnostics).
    const QStringList& pictureRequests() const { return m_pictureRequests; }
    void clearPictureRequests() { m_pictureRequests.clear(); }

    // Every picture name a type's set-up or rule can ask for.
    static QStringList AllPictureNames();

Q_SIGNALS:
    // The state changed; emitted once at the end of each outermost operation.
    void changed();

public:
    // ---- used by the type tables and rules (AccDetailsRules)
    AccControlState& state(AccCtl ctl);
    void enableField(const QString& type, int n, bool enabled);
    void showField(const QString& type, int n, bool visible);
    // A field's number (16-bit), text and check state, read through its value.
    qint16 fieldNumber(const QString& type, int n) const;
    QString fieldText(const QString& type, int n) const;
    bool fieldChecked(const QString& type, int n) const;
    void setLabel(int i, const QString& caption);

private:
    class Batch; // counts nesting, emits changed() when the outermost ends
    void setText(AccCtl ctl, const QString& text, bool raiseEvent);
    void setLabelCaption(AccCtl ctl, const QString& caption);
    void layOutPictureLabels(const AccPanelType& t);
    void runChangeRule(const QString& type, int n, const QString& changedText);
    void raiseChange(AccCtl ctl);
    void centrePicture();
    void autoSizeLabel(AccCtl ctl);

    const AccDetailsEnvironment* m_env = nullptr;
    std::unique_ptr<AccDetailsEnvironment> m_defaultEnv;
    std::map<std::pair<int, int>, AccControlState> m_controls;
    AccPictureState m_picture;
    double m_frameTop = 1260;
    double m_frameWidth = 9420;
    double m_frameHeight = 3795;
    bool m_skipEvents = false;
    QString m_shownType;
    std::function<void()> m_onDirty;
    QStringList m_pictureRequests;
    int m_batchDepth = 0;
};
