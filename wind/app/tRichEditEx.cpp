#include "wind/app/tRichEditEx.h"

#include "wind/app/ReportLines.h"
#include "wind/app/RichLine.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

namespace {
// Text in the pane's own colour carries none: the pane shows it in the
// desktop's text colour, and paper and a saved report in black, so a dark
// desktop's light text never goes onto the white page. No "\\C" reaches
// this value.
constexpr quint32 PaneColour = 0xFF000000u;

QColor fromBgr(quint32 v) {
    if (v == PaneColour) return {};
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
} // namespace

tRichEditEx::tRichEditEx(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("RepMem"));
    setReadOnly(true);
    setAcceptRichText(false);
    QFont paneFont(QStringLiteral("Arial"));
    paneFont.setPixelSize(11);
    setFont(paneFont);
    document()->setDefaultFont(paneFont);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::NoWrap);
    // A report pane is never edited: nothing to undo, and no history to keep of every line.
    document()->setUndoRedoEnabled(false);
    SetReportTabs({});
}

QTextDocument* tRichEditEx::newDocument() const {
    auto* doc = new QTextDocument(const_cast<tRichEditEx*>(this));
    doc->setDefaultFont(document()->defaultFont());
    doc->setUndoRedoEnabled(false);
    return doc;
}

QTextDocument* tRichEditEx::target() const {
    return m_writing ? m_writing : document();
}

void tRichEditEx::BeginUpdate() {
    if (m_writing) return;
    // Lines already shown stay at the head of the report.
    if (m_lines > 0) {
        m_writing = document()->clone(this);
        m_writing->setUndoRedoEnabled(false);
    } else {
        m_writing = newDocument();
    }
}

void tRichEditEx::EndUpdate() {
    if (!m_writing) return;
    // The editor drops its own first document itself; one of ours is ours to drop.
    const QPointer<QTextDocument> shown = document();
    setDocument(m_writing);
    m_writing = nullptr;
    if (shown && shown->parent() == this) delete shown;
}

void tRichEditEx::ClearReport() {
    if (m_writing) {
        delete m_writing;
        m_writing = newDocument();
    }
    clear();
    m_lines = 0;
    m_nextFlags = 0;
    m_heading = false;
}

void tRichEditEx::SetReportTabs(const QList<double>& points) {
    QList<QTextOption::Tab> tabs;
    for (double p : points)
        tabs << QTextOption::Tab(p * 96.0 / 72.0, QTextOption::LeftTab);
    m_block = QTextBlockFormat();
    m_block.setTabPositions(tabs);
}

void tRichEditEx::beginGroup(bool keepWithNext) {
    m_nextFlags = reportlines::GroupStart | (keepWithNext ? reportlines::KeepWithNext : 0);
}

QTextCursor tRichEditEx::newLine() {
    QTextCursor cursor(target());
    // Inside an edit block the cursor does not lay out the line it moves over.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    const int flags = m_nextFlags | (m_heading ? reportlines::Heading : 0);
    m_nextFlags = 0;
    QTextBlockFormat block = m_block;
    if (flags != 0) block.setProperty(reportlines::FlagsProperty, flags);
    // The first line goes into the empty document's own paragraph.
    if (m_lines++ == 0)
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block);
    return cursor;
}

const QTextCharFormat& tRichEditEx::runFormat(quint8 style, const QColor& colour, const QString& face) {
    // A report uses a handful of formats over thousands of runs: each is built once.
    for (const Format& f : m_formatCache)
        if (f.style == style && f.colour == colour && f.points == m_pointSize && f.face == face)
            return f.format;
    QTextCharFormat format;
    format.setFontPointSize(m_pointSize);
    format.setFontWeight(style & RichLine::Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style & RichLine::Italic);
    format.setFontUnderline(style & RichLine::Underline);
    format.setFontStrikeOut(style & RichLine::Strikeout);
    if (colour.isValid()) format.setForeground(colour);
    format.setFontFamilies({face});
    if (m_formatCache.size() >= 64) m_formatCache.removeFirst();
    m_formatCache.append({style, colour, m_pointSize, face, format});
    return m_formatCache.last().format;
}

void tRichEditEx::AddLine(const QString& text) {
    // One edit per line: the document lays the line out once, not once per run.
    QTextCursor cursor = newLine();
    const RichLine line = RichLine::parse(text, PaneColour, font().family());
    for (const RichLine::Run& run : line.runs) {
        cursor.insertText(line.text.mid(run.start, run.length),
                          runFormat(run.style, fromBgr(run.colour), run.face));
        ++m_formats;
    }
    cursor.endEditBlock();
}

void tRichEditEx::AddPlainLine(const QString& text) {
    QTextCursor cursor = newLine();
    cursor.insertText(text, runFormat(0, QColor(), font().family()));
    cursor.endEditBlock();
}
