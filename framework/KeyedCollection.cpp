#include "framework/KeyedCollection.h"

#include "platform/vb/VbError.h"

namespace keyed {

namespace {
QString makeId(const QString& prefix, qint32 n) {
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, n);
    QString id;
    id.reserve(prefix.size() + (written.ptr - digits));
    id.append(prefix).append(QLatin1StringView(digits, written.ptr));
    return id;
}

// The shared texts by prefix; numbers from 0 below kShared, for a few prefixes.
constexpr qint32 kShared = 4096;
constexpr qsizetype kPrefixes = 8;
} // namespace

QString numberedId(const QString& prefix, qint32 n) {
    if (n < 0 || n >= kShared) return makeId(prefix, n);
    // Each thread keeps its own texts: a lock per ID would cost more than the
    // ID, and a text made in one thread may be used and freed in any other.
    thread_local std::vector<std::pair<QString, std::vector<QString>>> shared;
    // Nearly every caller passes the same prefix text each time: it is
    // recognised by its data before its letters are compared.
    auto it = std::find_if(shared.begin(), shared.end(), [&](const auto& p) {
        return p.first.size() == prefix.size() &&
               (p.first.constData() == prefix.constData() || p.first == prefix);
    });
    if (it != shared.end() && (it != shared.begin() || it->first.constData() != prefix.constData())) {
        // Looked at first next time, and by this caller's text.
        std::iter_swap(it, shared.begin());
        it = shared.begin();
        it->first = prefix;
    }
    if (it == shared.end()) {
        if (qsizetype(shared.size()) >= kPrefixes) return makeId(prefix, n);
        shared.emplace_back(prefix, std::vector<QString>());
        it = shared.end() - 1;
    }
    std::vector<QString>& ids = it->second;
    if (qsizetype(ids.size()) <= n) ids.resize(size_t(n) + 1);
    QString& id = ids[size_t(n)];
    if (id.isNull()) id = makeId(prefix, n);
    return id;
}

void throwTypeMismatch() {
    throw vb::Error::typeMismatch();
}

} // namespace keyed
