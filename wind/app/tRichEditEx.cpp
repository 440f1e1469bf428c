#include "wind/app/tRichEditEx.h"

#include "wind/app/RichLine.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

namespace {
quint32 bgr(const QColor& c) {
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}
QColor fromBgr(quint32 v) {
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
}

void tRichEditEx::newBlock(QTextCursor& cursor) {
    QTextBlockFormat block;
    QList<QTextOption::Tab> tabs;
    for (double points : m_tabs)
        tabs << QTextOption::Tab(points * 96.0 / 72.0, QTextOption::LeftTab);
    block.setTabPositions(tabs);
    // The first line goes into the empty document's own paragraph.
    if (m_lines++ == 0)
        cursor.setBlockFormat(block);
    else
        cursor.insertBlock(block);
}

void tRichEditEx::AddLine(const QString& text) {
    // One edit per line: the document lays the line out once, not once per run.
    QTextCursor cursor(target());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    newBlock(cursor);
    const RichLine line = RichLine::parse(text, bgr(palette().text().color()), font().family());
    for (const RichLine::Run& run : line.runs) {
        QTextCharFormat format;
        format.setFontPointSize(m_pointSize);
        format.setFontWeight(run.style & RichLine::Bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.style & RichLine::Italic);
        format.setFontUnderline(run.style & RichLine::Underline);
        format.setFontStrikeOut(run.style & RichLine::Strikeout);
        format.setForeground(fromBgr(run.colour));
        format.setFontFamilies({run.face});
        cursor.insertText(line.text.mid(run.start, run.length), format);
        ++m_formats;
    }
    cursor.endEditBlock();
}

void tRichEditEx::AddPlainLine(const QString& text) {
    QTextCursor cursor(target());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    newBlock(cursor);
    QTextCharFormat format;
    format.setFontPointSize(m_pointSize);
    format.setForeground(palette().text().color());
    format.setFontFamilies({font().family()});
    cursor.insertText(text, format);
    cursor.endEditBlock();
}
