#pragma once
// A details panel for the tests: every known accessory picture is "found" at
// 600 x 300 pixels, text is 7 pixels a character, and the buffer's dirty
// marks are counted. Fields are set as a user sets them.
#include "detailing/accessory/AccDetailsPanel.h"
#include "platform/vb/VbVariant.h"

#include <gtest/gtest.h>
#include <QString>

namespace accdetailstest {

class FakeEnvironment : public AccDetailsEnvironment {
public:
    std::optional<QSizeF> findPicture(const QString& name) const override {
        if (AccDetailsPanel::AllPictureNames().contains(name)) return pictureSize;
        return std::nullopt;
    }
    double textWidthPx(const QString& text) const override { return charWidth * double(text.size()); }
    QSizeF pictureSize{600, 300};
    double charWidth = 7;
};

inline QString q(const char* text) {
    return QString::fromUtf8(text);
}

class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        panel.setDirtyHandler([this] { ++dirtyMarks; });
    }

    // The window's type change: set-up, then show.
    void setUp(const char* type) {
        current = q(type);
        panel.AllFieldsInit_Dets(current);
        panel.AllFieldsShow_Dets(current);
        panel.clearPictureRequests();
    }
    AccCtl ctl(int n) const { return panel.FieldControl_Dets(current, n); }
    AccCtl lbl(int n) const { return panel.FieldLabel_Dets(current, n); }
    const AccControlState& field(int n) const { return panel.control(ctl(n)); }
    const AccControlState& label(int n) const { return panel.control(lbl(n)); }
    const AccControlState& picLabel(int i) const {
        return panel.control({AccCtlArray::vblblAccPic, qint16(i)});
    }
    // What the user does.
    void choose(int n, const char* text) { panel.userSetText(ctl(n), q(text)); }
    void type(int n, const char* text) { panel.userSetText(ctl(n), q(text)); }
    void tick(int n, bool checked = true) { panel.userSetChecked(ctl(n), checked); }
    QString text(int n) const { return field(n).text; }
    QString reference(int n) const { return panel.FieldValue_Dets(current, n).toString(); }
    QString lastPicture() const {
        return panel.pictureRequests().isEmpty() ? QString() : panel.pictureRequests().back();
    }

    FakeEnvironment env;
    AccDetailsPanel panel{&env};
    QString current;
    int dirtyMarks = 0;
};

} // namespace accdetailstest
