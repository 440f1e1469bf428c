#include "detailing/project/clsPrices.h"

#include "detailing/project/basGlobals.h"
#include "detailing/project/clsProject.h"
#include "framework/clsCommon.h"
#include "platform/prompts/Prompts.h"
#include "platform/vb/VbError.h"
#include "platform/vb/VbNumbers.h"
#include "platform/vb/Win1252.h"

#include <cmath>
#include <limits>
#include <QFile>

namespace {

struct Band {
    double from;
    double to;
    const char* suffix;
};

// Lengths in metres; both limits belong to the band.
constexpr double kBelow = -std::numeric_limits<double>::infinity();
const Band kLongBands[] = {
    {kBelow, 1.401, "_1"}, {1.401, 1.55, "_2"},  {1.551, 1.7, "_3"},  {1.701, 1.85, "_4"},
    {1.851, 2.0, "_5"},    {2.001, 2.15, "_6"},  {2.151, 2.3, "_7"},  {2.301, 2.45, "_8"},
    {2.451, 2.6, "_9"},    {2.601, 2.75, "_10"}, {2.751, 2.9, "_11"}, {2.901, 3.05, "_12"},
    {3.051, 3.2, "_13"},   {3.201, 3.5, "_14"},
};
const Band kTieBands[] = {
    {kBelow, 1.401, "_1"}, {1.401, 1.55, "_2"}, {1.551, 1.7, "_3"}, {1.701, 1.85, "_4"},
    {1.851, 2.0, "_5"},    {2.001, 2.15, "_6"}, {2.151, 2.3, "_7"}, {2.301, 2.5, "_8"},
};
const Band kEavesCleatBands[] = {
    {0.136, 0.15, "_1"}, {0.151, 0.18, "_2"}, {0.181, 0.21, "_3"}, {0.211, 0.24, "_4"}, {0.241, 0.272, "_5"},
};
const Band kCleatBands[] = {
    {0.13, 0.21, "_1"}, {0.211, 0.269, "_2"}, {0.27, 0.335, "_3"}, {0.336, 0.39, "_4"}, {0.391, 0.45, "_5"},
};

// The suffix of the first `count` bands that holds the length; nullopt in none.
template <size_t N> std::optional<QString> suffixOf(const Band (&bands)[N], double length, size_t count = N) {
    for (size_t i = 0; i < count && i < N; ++i) {
        const Band& b = bands[i];
        const bool inBand = b.from == kBelow ? length < b.to : (length >= b.from && length <= b.to);
        if (inBand) return QString::fromLatin1(b.suffix);
    }
    return std::nullopt;
}

template <size_t N>
void appendBand(QString& key, const QString& stem, const Band (&bands)[N], double length, size_t count = N) {
    if (const std::optional<QString> suffix = suffixOf(bands, length, count)) key = stem + *suffix;
}

QString finishLetter(const std::optional<QString>& finish) {
    if (!finish) return QString();
    if (*finish == QLatin1String("Primer Paint")) return QStringLiteral("P");
    if (*finish == QLatin1String("Galvanised")) return QStringLiteral("G");
    return QString();
}

} // namespace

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

void clsPrices::load(const QString& path) {
    m_path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(53, QStringLiteral("File not found: %1 (%2)").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw vb::Error(57, QStringLiteral("Device I/O error: %1 (%2)").arg(path, file.errorString()));

    const qint64 records = std::llround(double(bytes.size()) / RecordLength);
    for (qint64 number = 1; number <= records; ++number) {
        // A record cut short by the end of the file reads as if padded with blanks.
        QByteArray record = bytes.mid((number - 1) * RecordLength, RecordLength);
        const qsizetype present = record.size();
        if (record.size() < RecordLength) record.append(QByteArray(RecordLength - record.size(), ' '));
        if (number == 1) {
            m_HeaderText = vb::fromWin1252(record.left(59)).trimmed();
            continue;
        }
        const QString ref = vb::fromWin1252(record.left(12));
        // Only the line end may be missing: a price or unit cut short would
        // price the item wrongly.
        if (present < kFieldsLength) {
            m_BadRecords << QStringLiteral("Record %1 (%2): cut short by the end of the file")
                                .arg(number)
                                .arg(ref.trimmed());
            continue;
        }
        const QString priceText = vb::fromWin1252(record.mid(52, 6));
        const std::optional<double> price = vb::parseNumber(priceText);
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
            continue;
        }
        NewPrice entry;
        entry.Ref = ref;
        entry.Price = *amount;
        entry.Dirty = false;
        entry.Unit = vb::fromWin1252(record.mid(58, 1));
        Add(entry);
    }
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
    return m_Prices.IndexWhere([&](const clsPrice& price) { return price.Ref() == strRef; });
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
    copy.m_Prices = m_Prices.CloneItems();
    copy.m_HeaderText = m_HeaderText;
    copy.m_lookup = m_lookup;
    return copy;
}

std::optional<QString> clsPrices::accessoryField(const QString& mark, const QString& accType,
                                                 int fieldNo) const {
    if (m_lookup) return m_lookup(mark, accType, fieldNo);
    return Project().AccessoryField_String(mark, accType, fieldNo);
}

QString clsPrices::PriceKey(const QString& strRef, const QString& strMark, const QString& strAccType,
                            double dblLength_m) const {
    QString key = strRef;
    const QString p2 = strRef.left(2), p3 = strRef.left(3), p4 = strRef.left(4);
    const QString type = strAccType.trimmed();
    const double length = dblLength_m;

    if (p2 == QLatin1String("AT"))
        key = QStringLiteral("AT");
    else if (p2 == QLatin1String("SM"))
        key = QStringLiteral("SM");
    else if (p3 == QLatin1String("RNA"))
        key = QStringLiteral("RNA");

    if (type == QLatin1String("Grapnel Ties")) {
        appendBand(key, p2, kLongBands, length, 5);
    } else if (type == QLatin1String("Angle Strut System (Tiled)")) {
        if (p2 == QLatin1String("SX") || p2 == QLatin1String("SW") || p2 == QLatin1String("SY"))
            appendBand(key, p2, kLongBands, length, 7);
        if (p4 == QLatin1String("TRSP")) appendBand(key, key, kLongBands, length, 14);
    } else if (type == QLatin1String("Tubular Ties")) {
        if (p3 == QLatin1String("TSA") || p3 == QLatin1String("TSB") || p3 == QLatin1String("TSC") ||
            p3 == QLatin1String("TSD"))
            appendBand(key, p3, kTieBands, length);
        if (p4 == QLatin1String("TS14")) appendBand(key, p4, kTieBands, length);
    } else if (type == QLatin1String("Screwed Rod Ties")) {
        appendBand(key, p2, kLongBands, length, 7);
    } else if (type == QLatin1String("Eaves Beam Cleats")) {
        key = key.left(6) + finishLetter(accessoryField(strMark, strAccType, 1));
        appendBand(key, key, kEavesCleatBands, length + 0.022);
    } else if (type == QLatin1String("Selvac Cleats") || type == QLatin1String("Purlin/Rail Cleats") ||
               type == QLatin1String("MS 120x")) {
        const bool endsWithX = key.endsWith('X');
        key += finishLetter(accessoryField(strMark, strAccType, 3));
        if (endsWithX) appendBand(key, key, kCleatBands, length);
    }
    return key;
}

vb::Currency clsPrices::PriceByRef(const QString& strRef, const QString& strMark, const QString& strAccType,
                                   double dblLength_m) const {
    const QString key = PriceKey(strRef, strMark, strAccType, dblLength_m);

    vb::Currency surcharge;
    if (strAccType.trimmed() == QLatin1String("G140/150")) {
        const std::optional<QString> end0 = accessoryField(strMark, strAccType, 0);
        const std::optional<QString> end1 = accessoryField(strMark, strAccType, 1);
        if (end0 && end1 && (*end0 != QLatin1String("None") || *end1 != QLatin1String("None"))) {
            for (const clsPrice& price : m_Prices) {
                if (price.Ref().trimmed() == QLatin1String("X_ASSEMBLY")) {
                    surcharge = price.Price();
                    break;
                }
            }
        }
    }

    for (const clsPrice& price : m_Prices) {
        if (price.Ref().trimmed() != key) continue;
        const vb::Currency result =
            price.Unit() == QLatin1String("M") ? price.Price() * dblLength_m : price.Price();
        return result + surcharge;
    }
    return vb::Currency::fromUnits(-10000);
}
