#pragma once
// A text a hole keeps in one word. A project holds hundreds of thousands of
// holes whose codes are a few dozen texts and whose IDs are mostly "H" and a
// small number: those texts are kept once for the whole program and a hole
// points at them, so making or copying a hole neither allocates nor counts
// references. Any other text the hole owns a copy of.
#include <cstdint>
#include <QString>
#include <utility>

class HoleText {
public:
    // The null text.
    HoleText() noexcept : m_bits(reinterpret_cast<std::uintptr_t>(&s_null)) {}
    HoleText(const HoleText& other) : m_bits(other.owned() ? own(other.text()) : other.m_bits) {}
    HoleText(HoleText&& other) noexcept : m_bits(std::exchange(other.m_bits, nullBits())) {}
    HoleText& operator=(const HoleText& other) {
        if (!owned() && !other.owned())
            m_bits = other.m_bits;
        else if (m_bits != other.m_bits)
            HoleText(other).swap(*this);
        return *this;
    }
    HoleText& operator=(HoleText&& other) noexcept {
        HoleText(std::move(other)).swap(*this);
        return *this;
    }
    ~HoleText() {
        if (owned()) dropOwned();
    }
    void swap(HoleText& other) noexcept { std::swap(m_bits, other.m_bits); }

    const QString& text() const { return *reinterpret_cast<const QString*>(m_bits & ~std::uintptr_t(1)); }

    // The value as a code: texts of up to kSharedLength letters are kept for
    // the program (at most kShared of them; past that each hole owns its copy).
    static HoleText shared(const QString& value);
    // The value as an ID: "H" and a number below kIds is the program's own text.
    static HoleText id(const QString& value);
    // "H" and n, as a list's counter hands it out.
    static HoleText id(qint32 n) { return id(ids(), n); }
    // The same, from the table ids() gave.
    static HoleText id(const QString* ids, qint32 n) {
        return quint32(n) < quint32(kIds) ? HoleText(&ids[n]) : madeId(n);
    }
    // The program's texts of "H0" to "H<kIds - 1>", made on first use.
    static const QString* ids();

    static constexpr qint32 kIds = 1024;
    static constexpr qsizetype kShared = 4096;
    static constexpr qsizetype kSharedLength = 32;

private:
    // A text kept for the program, not owned.
    explicit HoleText(const QString* kept) noexcept : m_bits(reinterpret_cast<std::uintptr_t>(kept)) {}
    // A copy of value owned by this text.
    explicit HoleText(const QString& value) : m_bits(own(value)) {}

    bool owned() const { return m_bits & 1; }
    static std::uintptr_t own(const QString& value) {
        return value.isNull() ? nullBits() : reinterpret_cast<std::uintptr_t>(new QString(value)) | 1;
    }
    static std::uintptr_t nullBits() { return reinterpret_cast<std::uintptr_t>(&s_null); }
    static QString makeId(qint32 n);
    // An ID beyond the program's texts, the hole's own.
    static HoleText madeId(qint32 n);
    void dropOwned() noexcept;

    // The kept QString, or (low bit set) the owned one.
    std::uintptr_t m_bits;
    static const QString s_null;
    static_assert(alignof(QString) >= 2, "the low bit marks an owned text");
};
