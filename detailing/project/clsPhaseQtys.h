#pragma once
// A mark's quantities by phase: one row per phase reference, in list order.
#include "detailing/project/clsPhaseQty.h"
#include "detailing/project/PhaseFollower.h"
#include "framework/KeyedCollection.h"

#include <optional>

class clsSaveFile;
class ItemLines;
class ItemPrefixText;

class clsPhaseQtys : public PhaseFollower {
public:
    // The most a mark's quantity (the total of its rows) can be.
    static constexpr qint32 MaxTotalQty = 32767;

    clsPhaseQtys() = default;
    clsPhaseQtys(clsPhaseQtys&&) noexcept = default;
    clsPhaseQtys& operator=(clsPhaseQtys&&) noexcept = default;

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

    // PhaseFollower, on the rows alone:
    // removes the first row of that reference;
    void PhaseDelete(const QString& oldRef) override;
    // appends a zero row, whether or not one exists;
    void PhaseAdd(const QString& newRef) override;
    // gives the first row of oldRef the reference newRef, or appends a zero row
    // for newRef when there is none. When newRef already has a row, the two rows
    // merge into it (quantities added), unless their sum would not fit a row.
    void PhaseUpdate(const QString& oldRef, const QString& newRef) override;
    // PhaseDelete and PhaseUpdate played on the rows' references and quantities alone.
    bool PhaseChangesFit(const QList<PhaseChange>& changes) const override;
    // 1 when a row of refs (any row for nullopt) holds a quantity, else 0.
    qint32 MarksWithQuantityIn(const std::optional<QStringList>& refs) const override;

    // What every mark does with its own quantity on a phase change.
    // PhaseDelete, then the mark's quantity becomes the total of the rows left.
    void MarkPhaseDelete(const QString& oldRef, qint16& markQty);
    // PhaseUpdate; then, when the total differs from the mark's own quantity and
    // there is exactly one row, that row takes the mark's quantity and stamps.
    void MarkPhaseUpdate(const QString& oldRef, const QString& newRef, qint16 markQty,
                         const QString& markRevCode, const QDateTime& markRevised, const QString& markExtCode,
                         const QDateTime& markExtracted);

    KeyedCollection<clsPhaseQty>& PhaseQtys() { return m_rows; }
    const KeyedCollection<clsPhaseQty>& PhaseQtys() const { return m_rows; }
    void setPhaseQtys(KeyedCollection<clsPhaseQty> rows) { m_rows = std::move(rows); }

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
    bool ItemAlreadyExists(int position) const { return m_rows.ItemAlreadyExists(position); }
    bool ItemAlreadyExists(const QString& key) const { return m_rows.ItemAlreadyExists(key); }
    qint32 IndexByKey(const QString& id) const { return m_rows.IndexByKey(id); }
    qint32 Count() const { return m_rows.Count(); }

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

    QString NextID(const QString& prefix) { return m_rows.NextID(prefix); }
    void setNextID(const QString& prefix, const QString& id) { m_rows.SetNextID(prefix, id); }
    void Remove(int position) { m_rows.Remove(position); }
    void Remove(const QString& key) { m_rows.Remove(key); }
    void Clear() { m_rows.Clear(); }
    clsPhaseQty& Item(int position) const { return const_cast<clsPhaseQty&>(m_rows.Item(position)); }
    clsPhaseQty& Item(const QString& key) const { return const_cast<clsPhaseQty&>(m_rows.Item(key)); }
    clsPhaseQtys Clone() const;

    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

private:
    // A second row of one reference read from the file, merged into the first.
    static void mergeRow(clsPhaseQty& into, const clsPhaseQty& more);

    KeyedCollection<clsPhaseQty> m_rows;
};
