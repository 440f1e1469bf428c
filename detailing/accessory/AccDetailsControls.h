#pragma once
// The controls of the accessory window's Details page as the details panel
// sees them: control arrays addressed by name and index, and the state of
// each control that the panel sets and the window's widgets mirror.
// Controls numbered 200-210 lie in the field area (positions and widths in
// twips); those numbered 300-307 and the picture labels lie on the accessory
// picture (pixels).
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

enum class AccCtlArray : quint8 {
    None,
    lblArray,    // caption labels 200-210 (field area)
    txtArray,    // text boxes 200-202 (field area), 300-305 (picture)
    cboArray,    // drop-down lists 200-207 (field area), 300 (picture)
    chkArray,    // check boxes 200-201 (field area)
    vblblArray,  // caption labels 300-307 (picture)
    vblblAccPic, // picture labels 0-10 (picture)
};

// One control of the panel; a null one (array None) stands for "no object".
struct AccCtl {
    AccCtlArray array = AccCtlArray::None;
    qint16 index = 0;

    bool isNull() const { return array == AccCtlArray::None; }
    // On the accessory picture (pixels) rather than in the field area (twips).
    bool onPicture() const { return array == AccCtlArray::vblblAccPic || index >= 300; }
    bool isLabel() const {
        return array == AccCtlArray::lblArray || array == AccCtlArray::vblblArray ||
               array == AccCtlArray::vblblAccPic;
    }
    bool operator==(const AccCtl&) const = default;
};

// A label's text colour.
enum class AccColour : quint8 { WindowText, Black, Red };

struct AccControlState {
    // A text box's text, a list's chosen entry (empty: none chosen), a label's
    // or a check box's caption.
    QString text;
    // A drop-down list's entries.
    QStringList items;
    bool checked = false;
    bool enabled = true;
    bool visible = false;
    // In the unit of the control's area (twips or pixels); a label that sizes
    // itself to its caption has the size of its caption.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    // Place in the window's tab order; -1 until set.
    qint16 tabIndex = -1;
    QString helpText;
    // Text boxes: display format ("0" or empty), zero shown as an empty box,
    // input mask ("#0", "##0", "###0", "####0", ">&&&&&&").
    QString format;
    bool formatZeroAsBlank = false;
    QString inputMask;
    // Labels.
    bool autoSize = false;
    qint16 alignment = 0; // 0 left, 1 right, 2 centred
    bool wordWrap = false;
    AccColour foreColor = AccColour::WindowText;
    bool opaque = false; // a white background hides the picture under it

    bool operator==(const AccControlState&) const = default;
};

// The accessory picture in its frame.
struct AccPictureState {
    QString name;    // the picture shown, without ".bmp"; empty: none
    QSizeF size;     // pixels
    double left = 0; // pixels in the frame
    double top = 0;
    bool visible = false;

    bool operator==(const AccPictureState&) const = default;
};
