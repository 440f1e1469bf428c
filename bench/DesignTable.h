#pragma once
// A channel section table written for the design benchmarks: n sections of
// every use and one shape in ascending mass, flanges in turn, and the same
// records read and decoded once each as the benchmarks' baseline.
#include "design/engine/SectionRecord.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <QFile>
#include <QTemporaryDir>

namespace designbench {

inline QTemporaryDir& scratch() {
    static QTemporaryDir dir;
    return dir;
}

inline void putSingle(char* r, int offset, float v) {
    std::memcpy(r + offset, &v, 4); // the bench runs on little-endian machines only
}

inline QByteArray table(int n) {
    static const char* flanges[] = {"066", "075", "090"};
    QByteArray bytes(n * 132, '\0');
    for (int i = 0; i < n; ++i) {
        char* r = bytes.data() + i * 132;
        const QByteArray reference = "H" + QByteArray::number(100 + i % 900).rightJustified(3, '0') +
                                     flanges[i % 3] + QByteArray::number(i % 1000).rightJustified(3, '0');
        std::memcpy(r, reference.constData(), 10);
        std::memcpy(r + 16, "MSC     ", 8);
        r[14] = 1;
        const float values[][2] = {{10, 390},    {24, 200},    {28, 75},    {32, 2.0f}, {36, 7.5f},
                                   {40, 6.0f},   {44, 470},    {48, 57},    {52, 47},   {56, 10.8f},
                                   {60, 0.096f}, {64, 4500},   {68, 3.3f},  {72, 940},  {76, 300},
                                   {80, 0.19f},  {84, 20000},  {88, 0.62f}, {92, 44},   {96, 10.7f},
                                   {100, 12.1f}, {124, 21.2f}, {128, 10.3f}};
        for (const auto& [offset, value] : values)
            putSingle(r, int(offset), value);
        putSingle(r, 40, 6.0f + 0.001f * float(i));
    }
    return bytes;
}

using Clock = std::chrono::steady_clock;
template <typename F> double wall(F&& f) {
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The folder of a table "Chanprem.bin" of n records.
inline QString folder(int n) {
    const QString path = scratch().path();
    QFile file(path + "/Chanprem.bin");
    file.open(QIODevice::WriteOnly);
    file.write(table(n));
    return path;
}

// The same records read from the file and decoded once each.
inline void decodeAll(const QString& path) {
    QFile file(path + "/Chanprem.bin");
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    float sum = 0;
    for (qsizetype i = 0; i + 132 <= bytes.size(); i += 132)
        sum += SectionRecord::decode(QByteArrayView(bytes.constData() + i, 132), 1).Mass;
    benchmark::DoNotOptimize(sum);
}

inline void report(benchmark::State& state, double work, double base) {
    const double it = double(state.iterations());
    state.counters["wall_ms"] = work / it * 1e3;
    state.counters["base_ms"] = base / it * 1e3;
    state.counters["x_base"] = base > 0 ? work / base : 0;
}

} // namespace designbench
