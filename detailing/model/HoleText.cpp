#include "detailing/model/HoleText.h"

#include "framework/KeyedCollection.h"

#include <deque>
#include <mutex>
#include <QHash>

const QString HoleText::s_null;

namespace {
const QString kIdPrefix = QStringLiteral("H");

// The texts kept for the program: never given back, so a hole may point at one
// from any thread for as long as it lives.
struct Kept {
    std::mutex lock;
    std::deque<QString> texts;
    QHash<QString, const QString*> byText;
};

Kept& kept() {
    static Kept* const instance = new Kept;
    return *instance;
}

// A text a hole owns: a copy of the characters, as the value may be a view
// of bytes that change later (null and empty stay apart).
QString ownCopy(const QString& value) {
    return value.isNull() ? value : QString(value.constData(), value.size());
}
} // namespace

QString HoleText::makeId(qint32 n) {
    return keyed::numberedId(kIdPrefix, n);
}

HoleText HoleText::madeId(qint32 n) {
    return HoleText(makeId(n));
}

void HoleText::dropOwned() noexcept {
    delete &text();
}

const QString* HoleText::ids() {
    static const QString* const ids = [] {
        auto* made = new QString[kIds];
        for (qint32 n = 0; n < kIds; ++n)
            made[n] = makeId(n);
        return made;
    }();
    return ids;
}

HoleText HoleText::shared(const QString& value) {
    if (value.isNull()) return HoleText();
    if (value.size() > kSharedLength) return HoleText(ownCopy(value));
    // A thread mostly sets one code after another on many holes.
    thread_local const QString* last = nullptr;
    if (last && last->size() == value.size() && (last->constData() == value.constData() || *last == value))
        return HoleText(last);
    Kept& k = kept();
    const std::lock_guard<std::mutex> guard(k.lock);
    const QString* text = k.byText.value(value);
    if (!text) {
        if (qsizetype(k.texts.size()) >= kShared) return HoleText(ownCopy(value));
        // A copy of its own: the value may be a view of bytes that change later.
        text = &k.texts.emplace_back(value.constData(), value.size());
        k.byText.insert(*text, text);
    }
    last = text;
    return HoleText(text);
}

HoleText HoleText::id(const QString& value) {
    // "H" and the digits of a number below kIds, without leading zeros.
    const qsizetype size = value.size();
    const QChar* c = value.constData();
    if (size >= 2 && size <= 5 && c[0] == u'H' && (c[1] != u'0' || size == 2)) {
        qint32 n = 0;
        qsizetype i = 1;
        for (; i < size && c[i] >= u'0' && c[i] <= u'9'; ++i)
            n = n * 10 + (c[i].unicode() - u'0');
        if (i == size && n < kIds) return HoleText(&ids()[n]);
    }
    return HoleText(ownCopy(value));
}
