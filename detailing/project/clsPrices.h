#pragma once
// The unit prices of the costing report, read from "PRICE.DAT": fixed records of
// 61 bytes (reference 12, description 40, price 6, unit 1, line end 2), the first
// a header; a list edited as text is read by its lines. PriceByRef turns an item's reference, type and length
// into a price key and prices it, or answers -1 when the item is not priced. The keys of a type, and any
// surcharge, are the rules of the family the type is of (FamilyDescriptor::Prices).
#include "detailing/project/clsPrice.h"
#include "framework/KeyedList.h"

#include <functional>
#include <optional>
#include <QStringList>

class clsPrices {
public:
    // String field fieldNo (from 0) of the project's item with that mark and
    // type; nullopt when there is none.
    using FieldLookup =
        std::function<std::optional<QString>(const QString& mark, const QString& type, int fieldNo)>;

    static constexpr int RecordLength = 61;
    // The reference, description, price and unit fields, without the line end.
    static constexpr int kFieldsLength = 59;

    // Reads the price list the program uses (PriceFilePath). Throws vb::Error when
    // there is none or it cannot be read.
    clsPrices();
    // Reads the file at path; throws vb::Error when it cannot be read.
    explicit clsPrices(const QString& path);
    clsPrices(clsPrices&&) noexcept = default;
    clsPrices& operator=(clsPrices&&) noexcept = default;

    // "PRICE.DAT" in the user's folder, else beside the program; empty when neither exists.
    static QString PriceFilePath();

    // Price of one item, or -1 when it is not priced.
    vb::Currency PriceByRef(const QString& strRef, const QString& strMark, const QString& strAccType,
                            double dblLength_m) const;
    // The key PriceByRef looks up for the item.
    QString PriceKey(const QString& strRef, const QString& strMark, const QString& strAccType,
                     double dblLength_m) const;

    bool PriceAlreadyExists(const QString& strRef) const { return IndexByRef(strRef) != 0; }
    KeyedCollection<clsPrice>& Prices() { return m_Prices.collection(); }
    void setPrices(KeyedCollection<clsPrice> colNewValue);
    bool Dirty() const;
    qint32 IndexByRef(const QString& strRef) const;
    bool ItemAlreadyExists(int position) const { return m_Prices.ItemAlreadyExists(position); }
    bool ItemAlreadyExists(const QString& key) const { return m_Prices.ItemAlreadyExists(key); }
    qint32 IndexByKey(const QString& strID) const;
    qint32 Count() const { return m_Prices.Count(); }

    struct NewPrice {
        std::optional<QString> ID{};
        std::optional<QString> Ref{};
        std::optional<vb::Currency> Price{};
        std::optional<QString> Unit{};
        std::optional<bool> Dirty{};
    };
    clsPrice& Add(const NewPrice& entry);
    clsPrice& Add() { return Add(NewPrice{}); }
    QString NextID(const QString& strIDPrefix) { return m_Prices.NextID(strIDPrefix); }
    void setNextID(const QString& strIDPrefix, const QString& strNewValue) {
        m_Prices.setNextID(strIDPrefix, strNewValue);
    }
    void Remove(int position) { m_Prices.Remove(position); }
    void Remove(const QString& key) { m_Prices.Remove(key); }
    void Clear() { m_Prices.Clear(); }
    clsPrice& Item(int position) const { return m_Prices.Item(position); }
    clsPrice& Item(const QString& key) const { return m_Prices.Item(key); }
    // A copy of the entries, counter and header text; the file is not read again.
    clsPrices Clone() const;

    QString HeaderText() const { return m_HeaderText; }
    void setHeaderText(const QString& value) { m_HeaderText = value; }

    // Records that could not be read and were left out, one line each: a price
    // that is not a number, or a last record that ends before its unit.
    QStringList BadRecords() const { return m_BadRecords; }
    // Shows the left-out records in one warning box naming the file; nothing
    // when there are none.
    void ReportBadRecords() const;

    // Where the items' fields (finishes, ends) come from; the current
    // project's collections unless set.
    void setFieldLookup(FieldLookup lookup) { m_lookup = std::move(lookup); }

private:
    struct Empty {};
    explicit clsPrices(Empty) {}
    void load(const QString& path);
    // One record's 59 characters (blank-padded); cutShort when the file ended
    // inside its fields.
    void readRecord(qint64 number, QString record, bool cutShort);
    std::optional<QString> itemField(const QString& mark, const QString& type, int fieldNo) const;

    KeyedList<clsPrice> m_Prices;
    QString m_HeaderText;
    QString m_path;
    QStringList m_BadRecords;
    FieldLookup m_lookup;
};
