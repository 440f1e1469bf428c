#include "detailing/project/clsPrices.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "detailing/project/ProjectFamilies.h"
#include "framework/clsCommon.h"
#include "framework/KeyedListFile.h"
#include "platform/files/WholeRead.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbConstants.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"
#include "platform/vb/Win1252.h"

#include <cmath>
#include <functional>
#include <optional>
#include <QFile>

template class KeyedList<clsPrice>;

void clsPrices::setPrices(KeyedCollection<clsPrice> colNewValue) {
    m_Prices.collection() = std::move(colNewValue);
}

qint32 clsPrices::IndexByKey(const QString& strID) const {
    return m_Prices.collection().IndexByKey(strID);
}

clsPrices::clsPrices() {
    const QString path = PriceFilePath();
    if (path.isEmpty()) throw vb::Error(53, QStringLiteral("File not found: PRICE.DAT"));
    load(path);
}

clsPrices::clsPrices(const QString& path) {
    load(path);
}

QString clsPrices::PriceFilePath() {
    for (const QString& folder : {Common().userFolderWithSlash(), Common().AppPathWithSlash()}) {
        const QString found = Common().existingFile(folder + QStringLiteral("PRICE.DAT"));
        if (!found.isEmpty()) return found;
    }
    return QString();
}

namespace {
// True when the bytes are the fixed records the system writes, read by record
// number: no line ends at all, or each record's line end in its place and none
// inside its fields. A list edited as text (LF alone, a byte order mark, a
// line cut or lengthened, a multi-byte letter) is not, and is read by lines:
// read by record number, every record after the change would take its
// neighbour's bytes, and so another item's price.
bool isFixedRecords(QByteArrayView bytes) {
    if (!bytes.contains('\r') && !bytes.contains('\n')) return true;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const qsizetype column = i % clsPrices::RecordLength;
        const char c = bytes[i];
        if (column == clsPrices::kFieldsLength) {
            if (c != '\r') return false;
        } else if (column == clsPrices::kFieldsLength + 1) {
            if (c != '\n') return false;
        } else if (c == '\r' || c == '\n') {
            return false;
        }
    }
    return true;
}
} // namespace

void clsPrices::load(const QString& path) {
    m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(53, QStringLiteral("File not found: %1 (%2)").arg(path, file.errorString()));
    QString reason;
    std::optional<QByteArray> read = files::readToEnd(file, &reason);
    if (!read) throw vb::Error(57, QStringLiteral("Device I/O error: %1 (%2)").arg(path, reason));
    QByteArray bytes = std::move(*read);
    // An end-of-file mark or a block's NUL padding after the last record is no record.
    bytes.truncate(vb::withoutEndPadding(bytes).size());

    if (isFixedRecords(bytes)) {
        const qint64 records = std::llround(double(bytes.size()) / RecordLength);
        for (qint64 number = 1; number <= records; ++number) {
            const QByteArray record = bytes.mid((number - 1) * RecordLength, RecordLength);
            // Only the line end may be missing: a price or unit cut short would
            // price the item wrongly.
            readRecord(number, vb::fromWin1252(record.left(kFieldsLength)), record.size() < kFieldsLength);
        }
        return;
    }

    const QString text = vb::fromEditedText(bytes);
    const QStringList lines = vb::splitLines(text);
    const bool lastEnded = text.endsWith(u'\r') || text.endsWith(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qint64 number = i + 1;
        // A blank line an editor left between or after the records is no record.
        if (number > 1 && line.trimmed().isEmpty()) continue;
        const QString ref = line.left(12).section(u'\t', 0, 0).trimmed();
        // The fields are found by their columns: a tab or text past the unit
        // means they are not where the price is read from.
        if (number > 1 && line.contains(u'\t')) {
            m_BadRecords << QStringLiteral(
                                "Record %1 (%2): it holds a tab, so its price is not in its columns")
                                .arg(number)
                                .arg(ref);
            continue;
        }
        if (number > 1 && !line.mid(kFieldsLength).trimmed().isEmpty()) {
            m_BadRecords << QStringLiteral(
                                "Record %1 (%2): it is longer than %3 characters, so its price is not "
                                "in its columns")
                                .arg(number)
                                .arg(ref)
                                .arg(kFieldsLength);
            continue;
        }
        // An ended line is whole (an editor may have dropped its trailing
        // blanks); the last one, unended, may have been cut short.
        const bool cutShort = i == lines.size() - 1 && !lastEnded && line.size() < kFieldsLength;
        readRecord(number, line.left(kFieldsLength), cutShort);
    }
}

void clsPrices::readRecord(qint64 number, QString record, bool cutShort) {
    if (record.size() < kFieldsLength) record = record.leftJustified(kFieldsLength, u' ');
    if (number == 1) {
        m_HeaderText = record.trimmed();
        return;
    }
    const QString ref = record.left(12);
    if (cutShort) {
        m_BadRecords << QStringLiteral("Record %1 (%2): cut short by the end of the file")
                            .arg(number)
                            .arg(ref.trimmed());
        return;
    }
    const QString priceText = record.mid(52, 6);
    const std::optional<double> price = vb::parseFileNumber(priceText);
    std::optional<vb::Currency> amount;
    if (price) {
        try {
            amount = vb::Currency::fromDouble(*price);
        } catch (const vb::Error&) {
        }
    }
    if (!amount) {
        m_BadRecords << QStringLiteral("Record %1 (%2): the price \"%3\" is not a number")
                            .arg(number)
                            .arg(ref.trimmed(), priceText);
        return;
    }
    NewPrice entry;
    entry.Ref = ref;
    entry.Price = *amount;
    entry.Dirty = false;
    entry.Unit = record.mid(58, 1);
    Add(entry);
}

void clsPrices::ReportBadRecords() const {
    if (m_BadRecords.isEmpty()) return;
    Common().MsgBox("The following records of the price list " + m_path +
                        " could not be read and have been ignored: -\r\r" + m_BadRecords.join('\r'),
                    vb::vbExclamation | vb::vbOKOnly, QStringLiteral("Warning"));
}

bool clsPrices::Dirty() const {
    for (const clsPrice& price : m_Prices)
        if (price.Dirty()) return true;
    return false;
}

qint32 clsPrices::IndexByRef(const QString& strRef) const {
    return m_Prices.collection().IndexWhere([&](const clsPrice& price) { return price.Ref() == strRef; });
}

clsPrice& clsPrices::Add(const NewPrice& args) {
    auto price = std::make_unique<clsPrice>();
    price->setID(args.ID ? *args.ID : m_Prices.NextID(QStringLiteral("PR")));
    if (args.Ref) price->setRef(*args.Ref);
    if (args.Price) price->setPrice(*args.Price);
    if (args.Dirty) price->setDirty(*args.Dirty);
    if (args.Unit) price->setUnit(*args.Unit);
    const QString key = price->ID();
    return m_Prices.Add(key, std::move(price));
}

clsPrices clsPrices::Clone() const {
    clsPrices copy{Empty{}};
    copy.m_Prices.collection() = m_Prices.collection().CloneItems();
    copy.m_HeaderText = m_HeaderText;
    copy.m_lookup = m_lookup;
    return copy;
}

std::optional<QString> clsPrices::itemField(const QString& mark, const QString& type, int fieldNo) const {
    if (m_lookup) return m_lookup(mark, type, fieldNo);
    return Project().ItemField_String(mark, type, fieldNo);
}

namespace {
FamilyDescriptor::PricedItem pricedItem(const QString& ref, const QString& mark, const QString& type,
                                        double length_m, std::function<std::optional<QString>(int)> field) {
    return {.ref = ref, .mark = mark, .type = type, .length_m = length_m, .field = std::move(field)};
}
} // namespace

QString clsPrices::PriceKey(const QString& strRef, const QString& strMark, const QString& strAccType,
                            double dblLength_m) const {
    QString key = strRef;
    const QString p2 = strRef.left(2), p3 = strRef.left(3);
    if (p2 == QLatin1String("AT"))
        key = QStringLiteral("AT");
    else if (p2 == QLatin1String("SM"))
        key = QStringLiteral("SM");
    else if (p3 == QLatin1String("RNA"))
        key = QStringLiteral("RNA");

    // At most one family's rules apply: that of the item's type.
    const FamilyDescriptor::PricedItem item = pricedItem(
        strRef, strMark, strAccType, dblLength_m, [&](int n) { return itemField(strMark, strAccType, n); });
    for (const FamilyDescriptor* family : ProjectFamilies::All())
        if (family->Prices.Key && family->Prices.Key(key, item)) break;
    return key;
}

vb::Currency clsPrices::PriceByRef(const QString& strRef, const QString& strMark, const QString& strAccType,
                                   double dblLength_m) const {
    const QString key = PriceKey(strRef, strMark, strAccType, dblLength_m);

    vb::Currency surcharge;
    const FamilyDescriptor::PricedItem item = pricedItem(
        strRef, strMark, strAccType, dblLength_m, [&](int n) { return itemField(strMark, strAccType, n); });
    for (const FamilyDescriptor* family : ProjectFamilies::All()) {
        const QString surchargeRef =
            family->Prices.SurchargeRef ? family->Prices.SurchargeRef(item) : QString();
        if (surchargeRef.isEmpty()) continue;
        for (const clsPrice& price : m_Prices) {
            if (price.Ref().trimmed() == surchargeRef) {
                surcharge = price.Price();
                break;
            }
        }
        break;
    }

    for (const clsPrice& price : m_Prices) {
        if (price.Ref().trimmed() != key) continue;
        const vb::Currency result =
            price.Unit() == QLatin1String("M") ? price.Price() * dblLength_m : price.Price();
        return result + surcharge;
    }
    return vb::Currency::fromUnits(-10000);
}
