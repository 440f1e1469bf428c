#include "platform/controls/RQHelpLine.h"

RQHelpLine::RQHelpLine(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
    setIndent(4);
    setMinimumWidth(1);
}

void RQHelpLine::setDefaultText(const QString& text) {
    m_defaultText = text;
    if (!m_showingField) QLabel::setText(text);
}

void RQHelpLine::setText(const QString& text) {
    QLabel::setText(text);
}

void RQHelpLine::showHelp(const QString& helpText) {
    m_showingField = !helpText.isEmpty();
    QLabel::setText(m_showingField ? helpText : m_defaultText);
}

void RQHelpLine::clearHelp() {
    m_showingField = false;
    QLabel::setText(m_defaultText);
}
