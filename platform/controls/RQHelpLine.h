#pragma once
#include <QLabel>

// The help line along the bottom of the main window: it shows the help text
// of the entry field that has the focus, and DefaultText otherwise.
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

    // A field that got the focus shows its help text; an empty one shows DefaultText.
    void showHelp(const QString& helpText);
    // The field let the focus go.
    void clearHelp();

private:
    QString m_defaultText;
    bool m_showingField = false;
};
