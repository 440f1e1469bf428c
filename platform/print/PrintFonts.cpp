/*
 * Turns font specifications into Qt fonts and answers how wide and high text is in them. A lookup
 * goes first to the four fonts used lately, then to a cache that lasts as long as the program, and
 * builds the metrics only if both miss. Each cached font also keeps the widths of texts already
 * measured in it.
 */
#include "platform/print/PrintFonts.h"

#include "platform/fonts/StandInFonts.h"

#include <array>
#include <memory>

// The size is hashed in whole twips while equality compares it exactly: 10 and 10.01 points share
// a hash but remain separate entries.
size_t qHash(const PrintFontSpec& f, size_t seed) {
    return qHashMulti(seed, f.name, qRound(f.size * 20), f.bold, f.italic, f.underline, f.strikeout);
}

namespace {
struct Measured {
    explicit Measured(const QFont& font) : metrics(font) {}
    QFontMetricsF metrics;
    QHash<QString, double> widths;
};

// Entries are held by pointer so that their addresses survive a rehash; the recent list and the
// references handed out rely on that.
QHash<PrintFontSpec, std::shared_ptr<Measured>>& metricsCache() {
    static QHash<PrintFontSpec, std::shared_ptr<Measured>> cache;
    return cache;
}

// A report's texts take turns among a few fonts (a table's plain and bold
// cells); comparing with those few is cheaper than hashing the whole font,
// name and all, for every text measured. The cache never lets go of an entry.
Measured& measured(const PrintFontSpec& fontSpec) {
    struct Recent {
        PrintFontSpec font;
        Measured* measured = nullptr;
    };
    static std::array<Recent, 4> recent;
    static size_t next = 0;
    for (const Recent& r : recent)
        if (r.measured && r.font == fontSpec) return *r.measured;
    auto& cache = metricsCache();
    auto it = cache.constFind(fontSpec);
    Measured* found = nullptr;
    if (it != cache.constEnd()) {
        found = it->get();
    } else {
        auto m = std::make_shared<Measured>(PrintFonts::font(fontSpec));
        cache.insert(fontSpec, m);
        found = m.get();
    }
    // The slots are overwritten in turn, whichever was used last.
    recent[next] = {fontSpec, found};
    next = (next + 1) % recent.size();
    return *found;
}
} // namespace

QFont PrintFonts::font(const PrintFontSpec& fontSpec) {
    StandInFonts::ensureLoaded();
    QFont f(StandInFonts::familyFor(fontSpec.name));
    // 10 points become 200 pixels; the minimum of 1 is there because Qt wants a pixel size above
    // zero.
    f.setPixelSize(qMax(1, qRound(fontSpec.size * 20)));
    f.setBold(fontSpec.bold);
    f.setItalic(fontSpec.italic);
    f.setUnderline(fontSpec.underline);
    f.setStrikeOut(fontSpec.strikeout);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoSubpixelAntialias));
    return f;
}

const QFontMetricsF& PrintFonts::metrics(const PrintFontSpec& fontSpec) {
    return measured(fontSpec).metrics;
}

double PrintFonts::width(const PrintFontSpec& fontSpec, const QString& text) {
    Measured& m = measured(fontSpec);
    auto it = m.widths.constFind(text);
    if (it != m.widths.constEnd()) return *it;
    const double w = m.metrics.horizontalAdvance(text);
    // Emptying bounds the memory. Only widths go, so references from metrics() stay valid.
    if (m.widths.size() > 20000) m.widths.clear();
    m.widths.insert(text, w);
    return w;
}
