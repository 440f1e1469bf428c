#pragma once
// A mark's quantities by phase: one row per phase reference, in list order.
// The rows follow the project's phases by the calls of a PhaseFollower, which
// a PhaseFollowerOf hands on to them where they are taken as one.
#include "detailing/project/clsPhaseQty.h"

#include <memory>
#include <optional>
#include <QList>
#include <QStringList>

class clsSaveFile;
class ItemLines;
class ItemPrefixText;
struct PhaseChange;

// framework/KeyedList.h and KeyedCollection.h: the rows are held in a keyed
// list under its first rule (KeyRule{}, ignoring case), named here only, so
// that the many files that see a mark's rows do not also take the list's
// declarations.
enum class KeyRule;
template <class T, KeyRule Rule> class KeyedCollection;
template <class T, KeyRule Rule> class KeyedList;

class clsPhaseQtys {
public:
    // The most a mark's quantity (the total of its rows) can be.
    static constexpr qint32 MaxTotalQty = 32767;

    clsPhaseQtys();
    clsPhaseQtys(clsPhaseQtys&&) noexcept;
    clsPhaseQtys& operator=(clsPhaseQtys&&) noexcept;
    ~clsPhaseQtys();

    // Writes listPrefix & "Count", then each row under listPrefix & its position & "_".
    void SaveFile(clsSaveFile& store, const QString& section, const QString& listPrefix) const;
    // Reads the rows, filling a row already held for the same reference, else
    // appending one. Throws vb::Error for a value that cannot be read.
    void OpenFile(const clsSaveFile& store, const QString& section, const QString& listPrefix);
    // The same from the lines given: the count and the rows taken from there
    // while they stand as written; listPrefixBytes is the prefix as the file
    // holds it.
    void OpenFile(ItemLines& lines, QByteArrayView listPrefixBytes, const clsSaveFile& store,
                  const QString& section, const ItemPrefixText& listPrefix);

    // Following the phases, on the rows alone:
    // removes the first row of that reference;
    void PhaseDelete(const QString& oldRef);
    // appends a zero row, whether or not one exists;
    void PhaseAdd(const QString& newRef);
    // gives the first row of oldRef the reference newRef, or appends a zero row
    // for newRef when there is none. When newRef already has a row, the two rows
    // merge into it (quantities added), unless their sum would not fit a row.
    void PhaseUpdate(const QString& oldRef, const QString& newRef);
    // PhaseDelete and PhaseUpdate played on the rows' references and quantities alone.
    bool PhaseChangesFit(const QList<PhaseChange>& changes) const;
    // 1 when a row of refs (any row for nullopt) holds a quantity, else 0.
    qint32 MarksWithQuantityIn(const std::optional<QStringList>& refs) const;

    // What every mark does with its own quantity on a phase change.
    // PhaseDelete, then the mark's quantity becomes the total of the rows left.
    void MarkPhaseDelete(const QString& oldRef, qint16& markQty);
    // PhaseUpdate; then, when the total differs from the mark's own quantity and
    // there is exactly one row, that row takes the mark's quantity and stamps.
    void MarkPhaseUpdate(const QString& oldRef, const QString& newRef, qint16 markQty,
                         const QString& markRevCode, const QDateTime& markRevised, const QString& markExtCode,
                         const QDateTime& markExtracted);

    KeyedCollection<clsPhaseQty, KeyRule{}>& PhaseQtys();
    const KeyedCollection<clsPhaseQty, KeyRule{}>& PhaseQtys() const;
    void setPhaseQtys(KeyedCollection<clsPhaseQty, KeyRule{}> rows);

    // The rows' total for the reference; with extract on, every such row revised
    // since its last export is stamped as exported now.
    qint32 QtyByPhase(const QString& ref, bool extract);
    // Total over all rows.
    qint32 Qty() const;
    // Message where a total is entered that no mark can hold; empty when it fits.
    static QString TotalQtyMessage(qint64 total);

    bool RefAlreadyExists(const QString& ref) const { return IndexByRef(ref) != 0; }
    qint32 IndexByRef(const QString& ref) const;
    clsPhaseQty* PhaseByRef(const QString& ref) const;
    bool ItemAlreadyExists(int position) const;
    bool ItemAlreadyExists(const QString& key) const;
    qint32 IndexByKey(const QString& id) const;
    qint32 Count() const;

    // A new row; without an ID it gets NextID("PQ"). Only the arguments given are stored.
    struct NewRow {
        std::optional<QString> ID{};
        std::optional<QString> PhaseRef{};
        std::optional<qint16> Qty{};
        std::optional<QString> RevCode{};
        std::optional<QDateTime> revised{};
        std::optional<QString> ExtCode{};
        std::optional<QDateTime> extracted{};
    };
    clsPhaseQty& Add(const NewRow& row);
    clsPhaseQty& Add() { return Add(NewRow{}); }
    clsPhaseQty& Add(const QString& phaseRef); // a zero row for the reference

    QString NextID(const QString& prefix);
    void setNextID(const QString& prefix, const QString& id);
    void Remove(int position);
    void Remove(const QString& key);
    void Clear();
    clsPhaseQty& Item(int position) const;
    clsPhaseQty& Item(const QString& key) const;
    clsPhaseQtys Clone() const;

    // The rows in list order, by position.
    class iterator {
    public:
        iterator(const clsPhaseQtys* rows, qint32 position) : m_rows(rows), m_position(position) {}
        clsPhaseQty& operator*() const { return m_rows->Item(m_position); }
        clsPhaseQty* operator->() const { return &m_rows->Item(m_position); }
        iterator& operator++() {
            ++m_position;
            return *this;
        }
        bool operator==(const iterator& o) const { return m_position == o.m_position; }
        bool operator!=(const iterator& o) const { return m_position != o.m_position; }

    private:
        const clsPhaseQtys* m_rows;
        qint32 m_position;
    };
    iterator begin() const { return iterator(this, 1); }
    iterator end() const { return iterator(this, Count() + 1); }

private:
    // A second row of one reference read from the file, merged into the first.
    static void mergeRow(clsPhaseQty& into, const clsPhaseQty& more);

    using Rows = KeyedList<clsPhaseQty, KeyRule{}>;
    // Made when first written to; none reads as no rows.
    Rows& rows();
    const Rows& rows() const;
    std::unique_ptr<Rows> m_rows;
};
