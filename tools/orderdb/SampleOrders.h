#pragma once
// A small order database to try the in-house mode with: one order of two
// Selvac lines, their marks in the layout the order system enters them.
#include <QString>

namespace SampleOrders {

// Writes the sample database at path, replacing a file already there. Empty
// when written, else why not.
QString write(const QString& path);

} // namespace SampleOrders
