#pragma once
// A plain read-only window showing a long text (a list of problems, say) in a
// scrolling box. The caller makes one, sets the caption and OutputText, shows
// it modally and drops it; the user reads, selects, copies and closes.
#include <memory>
#include <QDialog>
#include <QString>

class QPlainTextEdit;
class RQForm;
class RQResize;
class clsMousePointer;

class OutputTextForm : public QDialog {
    Q_OBJECT
public:
    explicit OutputTextForm(QWidget* parent = nullptr);
    ~OutputTextForm() override;

    // The text as held: each CR of the text set ends a line (CR LF; a CR LF
    // pair already there becomes CR CR LF).
    QString OutputText() const { return m_text; }
    void setOutputText(const QString& value);

    QPlainTextEdit* OutputTextBox() const { return m_box; }
    RQForm* rqForm() const { return m_rqForm; }

    // Makes a viewer, shows the text under the caption modally and drops it.
    static void Show(const QString& caption, const QString& text, QWidget* parent = nullptr);

private:
    QPlainTextEdit* m_box = nullptr;
    RQForm* m_rqForm = nullptr;
    RQResize* m_resize = nullptr;
    std::unique_ptr<clsMousePointer> m_pointer;
    QString m_text;
};
