#pragma once
// What the hardware does with the same bytes, measured beside the code under
// test in the same run, so each figure is a ratio rather than a time that
// depends on how busy the machine is.
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <vector>

namespace baseline {

// CPU time of this thread, seconds.
inline double cpuNow() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The lines of the bytes as views, ended by CR LF, LF or CR.
inline size_t splitLines(QByteArrayView bytes, std::vector<QByteArrayView>& lines) {
    lines.clear();
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char* e = p;
        while (e < end && *e != '\r' && *e != '\n')
            ++e;
        lines.emplace_back(p, e - p);
        if (e < end && *e == '\r' && e + 1 < end && e[1] == '\n') ++e;
        p = e + 1;
    }
    return lines.size();
}

// Reads a file and splits it into lines.
inline size_t readAndSplit(const QString& path) {
    static std::vector<QByteArrayView> lines;
    const QByteArray bytes = readFile(path);
    const size_t n = splitLines(bytes, lines);
    benchmark::DoNotOptimize(lines.data());
    return n;
}

// Copies files: each read whole and written whole under a new name.
inline void copyFiles(const std::vector<QString>& from, const std::vector<QString>& to) {
    for (size_t i = 0; i < from.size(); ++i)
        writeFile(to[i], readFile(from[i]));
}

// CPU time of the work under test against the baseline's, run in turn each
// iteration: reported as counters "ms" (the work), "base_ms" and "x_base".
class Ratio {
public:
    template <typename Work> void work(Work&& w) {
        const double t = timed(w);
        if (m_work == 0) m_firstWork = t;
        m_work += t;
    }
    template <typename Base> void base(Base&& b) {
        const double t = timed(b);
        if (m_base == 0) m_firstBase = t;
        m_base += t;
    }
    void report(benchmark::State& state) const {
        const double n = double(state.iterations());
        state.counters["ms"] = m_work / n * 1e3;
        state.counters["base_ms"] = m_base / n * 1e3;
        state.counters["x_base"] = m_base > 0 ? m_work / m_base : 0;
    }
    // The first round's seconds, work and base.
    double firstWork() const { return m_firstWork; }
    double firstBase() const { return m_firstBase; }

private:
    template <typename F> static double timed(F& f) {
        const double t0 = cpuNow();
        f();
        return cpuNow() - t0;
    }
    double m_work = 0;
    double m_base = 0;
    double m_firstWork = 0;
    double m_firstBase = 0;
};

} // namespace baseline
