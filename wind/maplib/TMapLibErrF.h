#pragma once
// The map library's error log: a window staying on top that collects every error the
// library reports while its error mode is 1, until cleared. It also gives the system's
// warning sound for the silent mode.
#include "wind/maplib/ZORorIdi.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TMapLibErrF : public QWidget, public maplib::MapErrorSink {
    Q_OBJECT
public:
    explicit TMapLibErrF(QWidget* parent = nullptr);
    ~TMapLibErrF() override;

    // Shows the window (not modal) and adds the line.
    void showLog(const QString& line) override;
    void beep() override;

    QPlainTextEdit* Memo1;
    QPushButton* Clear1;
    QPushButton* Hide1;

    void Clear1Click();
    void Hide1Click();
};
