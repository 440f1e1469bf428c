#pragma once
#include <QLabel>
#include <QPointer>

// The help line along the bottom of the main window: it shows the help text
// of the entry field that has the focus, and DefaultText otherwise.
//
// A prompt (a message box, a question) that opens over the window in which the
// user last had a field, after the field gave the focus to a button whose
// command asks it, shows that field's help while it is open: the line tells
// what the question is about, not DefaultText.
class RQHelpLine : public QLabel {
    Q_OBJECT
public:
    explicit RQHelpLine(QWidget* parent = nullptr);

    QString DefaultText() const { return m_defaultText; }
    // Shown at once when no field's text is on the line.
    void setDefaultText(const QString& text);
    // The text on the line now.
    QString Text() const { return text(); }
    void setText(const QString& text);

    // field got the focus and shows its help text; an empty one shows DefaultText.
    void showHelp(const QString& helpText, QWidget* field = nullptr);
    // The field let the focus go.
    void clearHelp();

private:
    void focusMoved(QWidget* now);

    QString m_defaultText;
    bool m_showingField = false;
    // The field that showed its help last, and that help.
    QPointer<QWidget> m_lastField;
    QString m_lastHelp;
    // m_lastHelp is on the line for the prompt m_prompt.
    bool m_showingPrompt = false;
    QPointer<QWidget> m_prompt;
};
