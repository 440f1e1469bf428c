#pragma once
// Windows the screenshots program can render, by name. A window joins with a
// file tools/screenshots/shot_<name>.cpp holding
//
//   static const ScreenshotRegistry::Entry shot(QStringLiteral("frmSomething"), QSize(900, 600), [] {
//       auto* window = new frmSomething;   // set up as the user would see it
//       return window;
//   });
//
// The program shows the window offscreen at that size (an empty size keeps the
// window's own), lets it settle, writes <name>.png and deletes the window.
// An optional second function runs after the window shows (to pick a page, a
// tab, a row...).
#include <functional>
#include <QList>
#include <QSize>
#include <QString>

class QWidget;

class ScreenshotRegistry {
public:
    struct Shot {
        QString name;
        QSize size;
        std::function<QWidget*()> make;
        std::function<void(QWidget*)> afterShow;
    };
    struct Entry {
        Entry(const QString& name, QSize size, std::function<QWidget*()> make,
              std::function<void(QWidget*)> afterShow = {}) {
            ScreenshotRegistry::shots().append({name, size, std::move(make), std::move(afterShow)});
        }
    };
    static QList<Shot>& shots() {
        static QList<Shot> list;
        return list;
    }
};
