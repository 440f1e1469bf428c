#include "platform/controls/RQStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace {

// The base style's icon, asked for when first needed.
class DeferredIcon final : public QIconEngine {
public:
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_style(style), m_which(which), m_direction(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    // size is in device pixels here, the base icon is asked in the window's.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        if (!(scale > 0)) scale = 1;
        return icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // The base style always has these; asking must not read them.
    bool isNull() override { return m_made ? m_icon.isNull() : m_style.isNull(); }
    QString key() const override { return QStringLiteral("RQStyleDeferredIcon"); }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& icon() {
        if (!m_made) {
            m_made = true;
            if (m_style) {
                QStyleOption option;
                option.direction = m_direction;
                m_icon = m_style->standardIcon(m_which, &option);
            }
        }
        return m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    Qt::LayoutDirection m_direction;
    bool m_made = false;
    QIcon m_icon;
};

} // namespace

RQStyle::RQStyle() = default;

QIcon RQStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                            const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direction = option   ? option->direction
                                              : widget ? widget->layoutDirection()
                                                       : QGuiApplication::layoutDirection();
        return QIcon(new DeferredIcon(baseStyle(), standardIcon, direction));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void RQStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const {
    // The base style draws a tool bar's edge lines a pixel at a time, and Qt
    // hands a run of that many pixels to its worker threads in pieces, the
    // paint waiting for each handover: a wide window's first paint waited on
    // dozens of them. Drawn in strips, every run is short enough to be drawn
    // where it is, and the pixels are the same.
    constexpr int strip = 64;
    if (element == CE_ToolBar && option && painter &&
        (option->rect.width() > strip || option->rect.height() > strip)) {
        const QRect whole = option->rect;
        for (int y = whole.top(); y <= whole.bottom(); y += strip) {
            for (int x = whole.left(); x <= whole.right(); x += strip) {
                painter->save();
                painter->setClipRect(QRect(x, y, strip, strip) & whole, Qt::IntersectClip);
                QProxyStyle::drawControl(element, option, painter, widget);
                painter->restore();
            }
        }
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void RQStyle::Install() {
    if (!qobject_cast<RQStyle*>(QApplication::style())) QApplication::setStyle(new RQStyle);
}
