#pragma once
// The title picture shown while a program starts: a borderless window that
// closes on any key or a click on the picture.
#include <QString>
#include <QWidget>

class QLabel;
class RQForm;

class frmTitle : public QWidget {
    Q_OBJECT
public:
    explicit frmTitle(QWidget* owner = nullptr);

    // True when the picture file exists (it is then shown at load); otherwise
    // the user is told and the window is not to be shown.
    bool OpenImage(const QString& ImageFileName);
    QString imageFileName() const { return m_imageFileName; }

    void setVisible(bool visible) override;

    // Lets the window messages run, with the title in focus, until it has gone or
    // the milliseconds are up; then closes it. Nothing happens for a title not shown.
    static void WaitWhileShown(frmTitle* title, qint64 milliseconds);

    QLabel* imgTitle;
    RQForm* rqfrm;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();

    QString m_imageFileName;
    bool m_loaded = false;
};
