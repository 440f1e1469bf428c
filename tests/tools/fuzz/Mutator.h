#pragma once
// A small mutation fuzzer for the readers of files users are sent: each round
// takes a valid fixture and damages it the way copies, editors and hostile
// senders do (bytes flipped, the file cut, a range or a whole section
// repeated, a piece of another fixture spliced in, a value replaced by a
// number no reader expects, NUL bytes, invalid UTF-8, a very long line).
// The round's input follows from the seed and the round alone, so a failing
// round is found again from the two numbers it is reported with.
#include <atomic>
#include <chrono>
#include <functional>
#include <QByteArray>
#include <QList>
#include <QString>
#include <random>
#include <thread>

namespace fuzz {

struct Reader {
    QString name;
    QList<QByteArray> fixtures;
    // Reads the bytes as the program reads a file it is given; must not
    // crash, hang or run out of memory, whatever they are.
    std::function<void(const QByteArray&)> feed;
};

// The damaged input of one round.
QByteArray mutated(const QList<QByteArray>& fixtures, quint32 seed, quint32 round);

// Runs the reader over rounds [first, first + count): each input's size, the
// reader and round are written to stderr before it is fed when trace is set.
// A round that takes longer than limit ends the process with the reader, the
// seed and the round named, as a hang would otherwise stop the run with no word.
void run(const Reader& reader, quint32 seed, quint32 first, quint32 count,
         std::chrono::milliseconds limit, bool trace = false);

} // namespace fuzz
