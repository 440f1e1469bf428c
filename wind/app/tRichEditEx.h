#pragma once
// The report pane: a read-only rich-text edit whose AddLine appends one line of the
// report markup, formatted once per run of equal attributes.
#include <QColor>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

class tRichEditEx : public QTextEdit {
    Q_OBJECT
public:
    explicit tRichEditEx(QWidget* parent = nullptr);

    void AddLine(const QString& text);
    // A line shown as it stands.
    void AddPlainLine(const QString& text);
    // The size of the lines that follow.
    void setLinePointSize(double points) { m_pointSize = points; }
    // Tab stops (points) of the lines that follow.
    void SetReportTabs(const QList<double>& points);
    // The next line starts a group the printed report keeps on one page where it fits;
    // keepWithNext keeps it with the group after it too (reportlines::Flag).
    void beginGroup(bool keepWithNext);
    // The lines that follow are (or no longer are) the heading of their group's table.
    void setHeadingLines(bool on) { m_heading = on; }
    // How many times a format was applied (once per run).
    int formatCount() const { return m_formats; }
    // Lines added between BeginUpdate and EndUpdate go into a document of their own, laid
    // out by nobody, which the pane takes over in one go at EndUpdate: a no-wrap pane lays
    // out every line it is given, so it is given the report once.
    void BeginUpdate();
    void EndUpdate();
    // Empties the pane.
    void ClearReport();
    // Whether the pane holds no line.
    bool isEmpty() const { return m_lines == 0; }

private:
    // A cursor in an open edit block on a new last line with the tab stops in force.
    QTextCursor newLine();
    // An invalid colour: the pane's own.
    const QTextCharFormat& runFormat(quint8 style, const QColor& colour, const QString& face);
    // Where lines go: the document being written, or the pane's own.
    QTextDocument* target() const;
    QTextDocument* newDocument() const;

    double m_pointSize = 8;
    QTextBlockFormat m_block;
    struct Format {
        quint8 style;
        QColor colour;
        double points;
        QString face;
        QTextCharFormat format;
    };
    QList<Format> m_formatCache;
    int m_formats = 0;
    int m_lines = 0;
    QTextDocument* m_writing = nullptr;
    int m_nextFlags = 0;
    bool m_heading = false;
};
