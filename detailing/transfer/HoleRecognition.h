#pragma once
// Recognises hole groups in the punched-hole details of a Torvane or eaves-beam
// transfer record: each hole type of the catalogue, largest pattern first, is
// looked for among the details; every occurrence found becomes a hole and uses
// up its details. What no type explains is left over for the import log.
//
// The search keeps the old program's rules to the letter, so a file reads back
// as it always did: details are compared as stored (two-character codes,
// blanks included, with the catalogue's texts); the detail numbers a failed
// candidate wrote into the slot list stay there, and are passed over by later
// candidates of the same type, until the type's turn ends. One rule is
// sounder than the old one: a detail and its copy on the other line stand for
// one punched hole, so they are never matched together (which turned a single
// hole into a pair) nor used by two holes. Details are indexed
// by code and position so a record costs little however many types fail.
#include "platform/catalogue/PunchedHole.h"

#include <QHash>
#include <QString>
#include <vector>

class HoleRecognition {
public:
    struct Detail {
        QString yCode; // 2 characters
        QString x;     // 5 characters
        QString shape; // 2 characters; blank once used up or when the detail is empty
    };
    struct Pattern {
        qint32 number;                // what the recognised hole stores
        const PunchedHoleList* holes; // in the catalogue's order
    };
    struct Found {
        qint32 number;
        qint32 dimension; // from the record's datum, along the bar
    };

    explicit HoleRecognition(std::vector<Detail> details);

    // The order in which types are tried: positions into counts, most punched
    // holes first, by the old exchange sort (equal counts keep no stable order:
    // 1, 1, 2 gives the third, the second, the first).
    static std::vector<int> ExchangeOrder(const std::vector<qint32>& counts);

    // One pass of every pattern over the whole table; finds are appended.
    void MatchHoleTypes(const std::vector<Pattern>& order, qint32 leftAllowance, std::vector<Found>& found);
    // The top/bottom retry: for each detail on the top or bottom line ("HT",
    // "HB") still unused, a copy on the other line joins the table and the
    // whole pass runs again.
    void RetryTopBottom(const std::vector<Pattern>& order, qint32 leftAllowance, std::vector<Found>& found);

    // The record's details (not the copies) that are still unused and none of
    // whose copies was used, in record order.
    std::vector<int> Leftovers() const;
    const Detail& detail(int number) const { return m_entries[size_t(number - 1)].detail; }

    // The log line of a leftover detail: "- Mark: M, Position: Y, Dimension:
    // X, Shape: S Hole Not Recognised" and a CR.
    static QString LeftoverLine(const QString& mark, const Detail& d);

private:
    struct Entry {
        Detail detail;
        qint32 x = 0;      // the position as a number (0 when the field holds none)
        int copyOf = 0;    // for a copy, the detail it was made from
        bool used = false; // its punched hole belongs to a recognised hole
        bool copyUsed = false;
        std::vector<int> copies; // of a detail, the copies made of it
    };
    void append(Entry entry);
    // The entries of one code and shape by position, with a bit per position
    // the fields can hold so that most misses cost one test.
    struct PositionIndex {
        static constexpr qint32 MaxBit = 99999;
        QHash<qint32, std::vector<int>> byX;
        std::vector<quint64> bits = std::vector<quint64>(MaxBit / 64 + 1, 0);
        void add(qint32 x, int number);
        bool mayHold(qint64 x) const {
            return x < 0 || x > MaxBit || (bits[size_t(x) / 64] >> (x % 64) & 1u);
        }
    };
    // The first entry, from 1, at that position of a code and shape's index
    // that is unused and stands in no slot.
    int search(const PositionIndex& index, qint64 x, const std::vector<int>& slots) const;
    void useUp(int number);
    int identity(int number) const {
        const int original = m_entries[size_t(number - 1)].copyOf;
        return original ? original : number;
    }
    static QString key(const QString& yCode, const QString& shape) { return yCode + QChar(0x1F) + shape; }

    std::vector<Entry> m_entries;
    int m_originals = 0;
    QHash<QString, std::vector<int>> m_byCode;  // code and shape -> entries, ascending
    QHash<QString, PositionIndex> m_byPosition; // the same by position
};
