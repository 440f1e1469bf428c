#include "platform/controls/RQHelpLine.h"

#include <QApplication>

RQHelpLine::RQHelpLine(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
    setIndent(4);
    setMinimumWidth(1);
    // A prompt's buttons are no fields: the line learns of them from the focus itself.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void RQHelpLine::setDefaultText(const QString& text) {
    m_defaultText = text;
    if (!m_showingField && !m_showingPrompt) QLabel::setText(text);
}

void RQHelpLine::setText(const QString& text) {
    QLabel::setText(text);
}

void RQHelpLine::showHelp(const QString& helpText, QWidget* field) {
    m_showingField = !helpText.isEmpty();
    m_showingPrompt = false;
    m_lastField = field;
    m_lastHelp = helpText;
    QLabel::setText(m_showingField ? helpText : m_defaultText);
}

void RQHelpLine::clearHelp() {
    m_showingField = false;
    m_showingPrompt = false;
    QLabel::setText(m_defaultText);
}

void RQHelpLine::focusMoved(QWidget* now) {
    // A field that took the focus has put its own help on the line already.
    if (m_showingField || !now) return;
    QWidget* box = now->window();
    const QWidget* owner = m_lastField ? m_lastField->window() : nullptr;
    // A message box or input box, not a dialog of fields that show their own help.
    const bool question = box->inherits("QMessageBox") || box->inherits("QInputDialog");
    const bool prompt = question && owner && box != owner && box == QApplication::activeModalWidget() &&
                        box->parentWidget() && box->parentWidget()->window() == owner &&
                        m_lastField->isVisible() && !m_lastHelp.isEmpty();
    if (prompt) {
        m_showingPrompt = true;
        m_prompt = box;
        QLabel::setText(m_lastHelp);
    } else if (m_showingPrompt && box != m_prompt) {
        // Back from the prompt (gone by now, perhaps) to the button, or on to another window.
        m_showingPrompt = false;
        QLabel::setText(m_defaultText);
    }
}
