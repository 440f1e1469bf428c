#pragma once
// What an import keeps while it reads the Selvac records of its files, and
// the reading of one bar record with it. A file holds thousands of records of
// a few sections and assemblies: each section is looked up in the catalogue
// once, and each record's texts are read from its bytes once.
#include "detailing/selvac/SelvacDetailingRules.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

class clsSVSection;
class clsTransfer;
class SelvacSectionList;
class SelvacSectionRecord;

namespace SelvacTransfer {

struct BarImportState {
    // Bars read so far, by assembly and mark.
    QHash<QString, clsSVSection*> bars;
    // What each bar read here was read from (barRecordHash of its record and of
    // its continuation), by the same key: a record repeating the mark is the
    // same bar again only when it says the same.
    QHash<QString, size_t> barRecords;
    QHash<QString, size_t> continuations;
    // The bar the last record repeated, and the quantity it added: the
    // continuation that follows belongs to the repeat, not to the bar.
    QString repeatKey;
    qint32 repeatQuantity = 0;
    // Bars whose record was refused: their continuations go with them.
    QSet<QString> refused;
    // The last assembly mark met: its bytes, its text and its key. A file's bars
    // mostly come assembly by assembly.
    QByteArray assemblyBytes;
    QString assemblyMark;
    QString assemblyKey;

    // A part reference as met in the records, and what the catalogue says of it.
    struct Section {
        QByteArray part;                             // the field's bytes
        QString reference;                           // the section's reference, blank when none
        const SelvacSectionRecord* record = nullptr; // null when not found or not enabled
        QString reason;                              // why it cannot be taken, empty when it can
    };
    const SelvacSectionList* sectionsOf = nullptr; // the catalogue list the sections come from
    std::vector<Section> sections;
    const Section& section(const SelvacSectionList& list, QByteArrayView part);

    // The bar rules' verdicts on the bars read so far.
    basDetailing::BarVerdicts verdicts;
};

// The record in the buffer read into the new bar, as TransferFile_Import(bar, t, error)
// does, with the record's mark and assembly mark as read and trimmed already; state
// (may be null) keeps what later records of the import can use again.
bool importBar(clsSVSection& bar, clsTransfer& t, const QString& mark, const QString& assemblyMark,
               BarImportState* state, QString& error);

// Whether a field's bytes are those of the text, without a call for a few bytes.
template <qsizetype N> bool sameBytes(QByteArrayView field, const char (&text)[N]) {
    if (field.size() != N - 1) return false;
    for (qsizetype i = 0; i < N - 1; ++i)
        if (field[i] != text[i]) return false;
    return true;
}

// A text field's bytes as the reader takes the text: trimmed.
QString trimmedText(QByteArrayView bytes);

} // namespace SelvacTransfer
