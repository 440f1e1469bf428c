#include "detailing/model/StoredKeys.h"

#include "detailing/model/SelvacFileValues.h"
#include "framework/clsSaveFile.h"

StoredKeys StoredKeys::read(const clsSaveFile& store, const QString& section, const QString& prefix,
                            const QStringList& keys, std::initializer_list<List> lists, Items items) {
    StoredKeys out;
    const auto take = [&](const QString& key) {
        if (store.KeyExists(section, prefix + key))
            out.m_keys.append({key, store.Data(section, prefix + key)});
    };
    for (const QString& key : keys)
        take(key);
    for (const List& list : lists) {
        take(list.name + QStringLiteral("Count"));
        const QString listPrefix = prefix + list.name;
        const qint32 n =
            items == Items::Counted
                ? SelvacFileValues::count(store, section, listPrefix + QStringLiteral("Count"), listPrefix)
                : store.CountPresent(section, listPrefix, 2147483647);
        for (qint32 m = 1; m <= n; ++m)
            for (const QString& key : list.itemKeys)
                take(list.name + QString::number(m) + QLatin1Char('_') + key);
    }
    return out;
}

void StoredKeys::write(clsSaveFile& store, const QString& section, const QString& prefix) const {
    for (const auto& [key, value] : m_keys)
        store.setData(section, prefix + key, value);
}

QString StoredKeys::value(const QString& key, const QString& fallback) const {
    for (const auto& [k, v] : m_keys)
        if (k == key) return v;
    return fallback;
}
