#include "detailing/app/OutputTextForm.h"

#include "framework/clsHaldor.h"
#include "framework/clsMousePointer.h"
#include "platform/controls/RQForm.h"
#include "platform/controls/RQResize.h"
#include "platform/controls/RQUnits.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScreen>

OutputTextForm::OutputTextForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("OutputTextForm"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setSizeGripEnabled(true);
    resize(rqunits::toPixels(7935 - 120), rqunits::toPixels(7035 - 420));

    m_box = new QPlainTextEdit(this);
    m_box->setObjectName(QStringLiteral("OutputTextBox"));
    m_box->setReadOnly(true);
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_box->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lists of records and columns read best in a fixed-pitch font.
    m_box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    rqunits::place(m_box, 0, 0, 5895, 3075);

    // The box fills the window's inner area.
    m_resize = new RQResize(this);
    m_resize->AddControl(m_box, RQResize::FollowWidth, this, 0);
    m_resize->AddControl(m_box, RQResize::FollowHeight, this, 0);
    m_resize->setEnabled(true);

    m_rqForm = new RQForm(this);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    Haldor().SetUpForm(m_rqForm, {.width = qRound(rqunits::toTwips(pixels.width()) * 0.8),
                                  .height = qRound(rqunits::toTwips(pixels.height()) * 0.8),
                                  .lastSize = true,
                                  .helpLine = false});

    // The normal pointer while the window is open, even under a caller's hourglass.
    m_pointer = std::make_unique<clsMousePointer>();
    m_pointer->setPointerType(clsMousePointer::vbDefault);
}

OutputTextForm::~OutputTextForm() = default;

void OutputTextForm::setOutputText(const QString& value) {
    // A CR on its own becomes CR LF; a CR LF pair already there becomes CR CR LF.
    QString text;
    text.reserve(value.size() + value.count(QLatin1Char('\r')));
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != QLatin1Char('\r')) {
            text += value[i];
        } else if (i + 1 < value.size() && value[i + 1] == QLatin1Char('\n')) {
            text += QStringLiteral("\r\r");
        } else {
            text += QStringLiteral("\r\n");
        }
    }
    m_text = text;
    // The box shows a line per CR LF; a CR left over from a CR CR LF is not a line of its own.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.remove(QLatin1Char('\r'));
    m_box->setPlainText(shown);
}

void OutputTextForm::Show(const QString& caption, const QString& text, QWidget* parent) {
    OutputTextForm viewer(parent ? parent : QApplication::activeWindow());
    viewer.setWindowTitle(caption);
    viewer.setOutputText(text);
    viewer.exec();
}
