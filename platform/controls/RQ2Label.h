#pragma once
#include <optional>
#include <QColor>
#include <QLabel>
#include <QMargins>
#include <QPointer>

// The in-house label. A caption with an access key ("&Name:") gives the focus
// to the next field when the key is typed. With a ValueFormat the label shows
// its Value through that picture ("0.00 mm").
class RQ2Label : public QLabel {
    Q_OBJECT
public:
    explicit RQ2Label(QWidget* parent = nullptr);
    explicit RQ2Label(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    float Value() const { return m_value; }
    void setValue(double value);
    QString ValueFormat() const { return m_valueFormat; }
    void setValueFormat(const QString& format);

    // Grows or shrinks to its text; with word wrap only the height follows.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool WordWrap() const { return wordWrap(); }
    void setWordWrapOn(bool on);
    // 0 transparent, 1 opaque.
    int BackStyle() const { return m_backStyle; }
    void setBackStyle(int style);
    // 0 left, 1 right, 2 centred.
    int Alignment() const;
    void setAlignment(int alignment);
    // 0 none, 1 single line.
    void setBorderStyle(int style);
    // A colour given here is shown as given where it reads on what lies
    // behind the label, else made readable (rqcolors::readableOn), again
    // whenever the desktop's colours change.
    QColor ForeColor() const;
    void setForeColor(const QColor& colour);
    QColor BackColor() const;
    void setBackColor(const QColor& colour);

    // The field the access key leads to; by default the next field in the
    // window's focus order.
    void setBuddyControl(QWidget* buddy);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showColours();
    void showCaption();
    QWidget* nextField() const;
    void fitToText();

    QString m_caption;
    QString m_valueFormat;
    float m_value = 0;
    bool m_autoSize = false;
    int m_backStyle = 1;
    std::optional<QColor> m_foreColor;
    std::optional<QColor> m_backColor;
    bool m_showingColours = false;
    QPointer<QWidget> m_explicitBuddy;
    // The field the label last found for itself in the focus order.
    QPointer<QWidget> m_foundBuddy;

    // What the size was last fitted to: laying out a long caption costs, and
    // showing the label fits it again though nothing may have changed.
    struct FitFor {
        QString text;
        QFont font;
        int width;
        bool wrap;
        int margin;
        int indent;
        int frame;
        QMargins contents;
        Qt::Alignment alignment;
        bool operator==(const FitFor&) const = default;
    };
    std::optional<FitFor> m_fitFor;
    QSize m_fitted;
};
