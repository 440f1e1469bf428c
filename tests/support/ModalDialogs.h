#pragma once
// Answers a modal dialog the code under test is about to open: f runs on the dialog once
// it is up, even where the code lets events through before it opens the dialog.
#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace testsupport {

inline void whenModal(std::function<void(QWidget*)> f, int triesLeft = 500) {
    QTimer::singleShot(triesLeft == 500 ? 0 : 10, [f = std::move(f), triesLeft]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && triesLeft > 0) return whenModal(std::move(f), triesLeft - 1);
        ASSERT_NE(modal, nullptr);
        f(modal);
    });
}

// As whenModal, for a dialog of one class: modal windows of other classes that come and go
// first (a progress window that closes by itself) are waited out.
template <class Dialog> void whenModalOf(std::function<void(Dialog*)> f, int triesLeft = 500) {
    QTimer::singleShot(triesLeft == 500 ? 0 : 10, [f = std::move(f), triesLeft]() mutable {
        auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!modal && triesLeft > 0) return whenModalOf<Dialog>(std::move(f), triesLeft - 1);
        ASSERT_NE(modal, nullptr) << "no " << Dialog::staticMetaObject.className() << " came up";
        f(modal);
    });
}

} // namespace testsupport
