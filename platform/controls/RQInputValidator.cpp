#include "platform/controls/RQInputValidator.h"

#include "platform/vb/VbNumbers.h"
#include "platform/vb/Win1252.h"

RQInputValidator::RQInputValidator(QObject* parent) : QValidator(parent) {}

QValidator::State RQInputValidator::validate(QString& input, int& pos) const {
    // A letter and its accent written as two characters (e and U+0301, as some
    // keyboards and pasted texts give é) is the one letter the files can hold.
    if (QString composed = input.normalized(QString::NormalizationForm_C); composed != input) {
        pos = int(input.left(pos).normalized(QString::NormalizationForm_C).size());
        input = std::move(composed);
    }
    if (!m_keptCase || !m_keptCase(input)) input = m_mask.applyCase(input);
    // Arabic and Persian keyboards type their own digits (and mark): the files
    // hold 0 to 9, the same numbers.
    for (QChar& c : input) {
        if (c.unicode() >= 128 && c.isDigit() && c.digitValue() >= 0)
            c = QChar(u'0' + c.digitValue());
        else if (c == QChar(0x066B) && m_mask.isNumeric())
            c = vb::decimalSeparator().front();
    }
    // The files are Windows-1252: a character they cannot hold would be saved as "?".
    if (!vb::isWin1252(input)) {
        if (m_outsideCodePage) m_outsideCodePage(vb::outsideWin1252(input));
        return Invalid;
    }
    for (const QChar c : input)
        if (m_disabledKeys.contains(c)) return Invalid;
    if (!m_mask.accepts(input, m_allowSign)) return Invalid;
    if (m_list && !input.isEmpty()) {
        bool prefix = false;
        for (const QString& item : m_list()) {
            if (item.compare(input, Qt::CaseInsensitive) == 0) return Acceptable;
            if (item.startsWith(input, Qt::CaseInsensitive)) prefix = true;
        }
        return prefix ? Intermediate : Invalid;
    }
    return Acceptable;
}
