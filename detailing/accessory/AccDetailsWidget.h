#pragma once
// The Details page's field area of the accessory window as widgets: the
// caption labels, text boxes, lists and check boxes of the fields, the
// picture frame with the accessory picture, and on the picture its fields and
// dimension labels. It holds no state of its own: it mirrors the details
// panel (AccDetailsPanel) whenever that changes, hands what the user types,
// chooses or ticks to the panel, and measures texts and finds pictures for it.
#include "detailing/accessory/AccDetailsControls.h"
#include "detailing/accessory/AccDetailsEnvironment.h"
#include "detailing/accessory/AccDetailsPanel.h"

#include <functional>
#include <map>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>

class QLabel;

class AccDetailsWidget : public QWidget, public AccDetailsEnvironment {
    Q_OBJECT
public:
    explicit AccDetailsWidget(QWidget* parent = nullptr);
    ~AccDetailsWidget() override;

    // Mirrors the panel from now on, and measures texts and finds pictures for
    // it. accType gives the type shown, so that a resize places its fields
    // again; without it a resize only resizes the picture frame.
    void bind(AccDetailsPanel* panel, std::function<QString()> accType = {});
    AccDetailsPanel* panel() const { return m_panel; }
    // Brings every control into line with the panel (done on each change of it).
    void refresh();

    // The widget that shows a control; null for a control outside the arrays.
    QWidget* controlWidget(AccCtl ctl) const;
    QWidget* pictureFrame() const { return m_frame; }
    QLabel* picture() const { return m_picture; }

    // The field area's size as designed (9435 x 5100 twips).
    QSize sizeHint() const override;

    // Measuring and finding pictures, in the window's font and folders.
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    double textWidthPx(const QString& text) const override;
    QSizeF labelSizePx(const QString& caption, bool wordWrap, double width) const override;
    double textBoxHeightPx() const override;
    std::optional<QSizeF> findPicture(const QString& name) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Mirror {
        AccCtl ctl;
        QWidget* widget = nullptr;
        AccControlState shown;
        bool fresh = true;
    };
    void makeControls();
    void forward(AccCtl ctl, const QString& text);
    void mirror(Mirror& m, const AccControlState& s);
    void mirrorTabOrder();
    void mirrorPicture();
    void showCaptionColour(QLabel* label, AccColour colour) const;
    QImage pictureImage(const QString& name) const;
    QRect geometryOf(AccCtl ctl, const AccControlState& s, QWidget* w) const;

    QPointer<AccDetailsPanel> m_panel;
    std::function<QString()> m_accType;
    QWidget* m_frame = nullptr;
    QWidget* m_client = nullptr;
    QLabel* m_picture = nullptr;
    std::map<std::pair<int, int>, Mirror> m_mirrors;
    QString m_shownPicture;
    QList<QWidget*> m_tabOrder;
    int m_mirroring = 0;
    bool m_layoutChanged = false;
    mutable QHash<QString, QImage> m_pictures; // by file path
    mutable double m_textBoxHeight = 0;
};
