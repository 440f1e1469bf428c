#pragma once
// The programs' widget style: the platform's own, except that the standard
// icons of the menu-bar and tool-bar extension buttons are read when first
// drawn. Reading them at once makes Qt probe every installed image plugin,
// the dearest step of building a main window, for buttons that show only on
// a bar too narrow for its items. And a tool bar is drawn in strips: see
// drawControl.
#include <QProxyStyle>

class RQStyle : public QProxyStyle {
    Q_OBJECT
public:
    RQStyle();
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // Makes it the application's style, once.
    static void Install();
};
