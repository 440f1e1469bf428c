#include "framework/frmTitle.h"

#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQUnits.h"
#include "platform/drawing/PictureFile.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kDesignWidth = 4875;
constexpr int kDesignHeight = 3600;
} // namespace

frmTitle::frmTitle(QWidget* owner) : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("frmTitle"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    resize(rqunits::twipsRect(0, 0, kDesignWidth, kDesignHeight).size());
    imgTitle = new QLabel(this);
    imgTitle->setObjectName(QStringLiteral("imgTitle"));
    rqunits::place(imgTitle, 135, 135, 2775, 3000);
    imgTitle->installEventFilter(this);
    rqfrm = new RQForm(this);
}

bool frmTitle::OpenImage(const QString& ImageFileName) {
    const QString found = Common().existingFile(ImageFileName);
    if (!found.isEmpty()) {
        m_imageFileName = found;
        return true;
    }
    Common().MsgBox(QStringLiteral("Unable to Access Image File: ") + ImageFileName.trimmed(), vb::vbCritical,
                    QStringLiteral("Warning"));
    return false;
}

void frmTitle::setVisible(bool visible) {
    if (visible && !m_loaded) Form_Load();
    QWidget::setVisible(visible);
    if (visible) {
        activateWindow();
        setFocus();
    }
}

void frmTitle::Form_Load() {
    m_loaded = true;
    Haldor().SetUpForm(
        rqfrm, {.width = kDesignWidth, .height = kDesignHeight, .lastPosition = false, .helpLine = false});
    rqfrm->applyAtLoad();

    const QPixmap picture = QPixmap::fromImage(PictureFile::Read(m_imageFileName));
    const int margin = rqunits::toPixels(15);
    imgTitle->setPixmap(picture);
    imgTitle->setGeometry(margin, margin, picture.width(), picture.height());
    resize(picture.width() + 2 * margin, picture.height() + 2 * margin);
    // Centred at its own size, not at the design size.
    rqfrm->SetDefaultPosition();
}

void frmTitle::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

bool frmTitle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgTitle && event->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmTitle::WaitWhileShown(frmTitle* title, qint64 milliseconds) {
    QPointer<frmTitle> watched(title);
    if (!watched || !watched->isVisible()) return;
    watched->setFocus();
    if (milliseconds > 0) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (!watched || !watched->isVisible()) loop.quit();
        });
        QObject::connect(title, &QObject::destroyed, &loop, &QEventLoop::quit);
        deadline.start(int(milliseconds));
        check.start(50);
        loop.exec();
    }
    if (watched && watched->isVisible()) watched->close();
}
