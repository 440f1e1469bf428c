// Writes the sample order database:  make_orderdb PATH
// Then set OrderDatabase=PATH and InHouseDataServices=True in the
// "[Detailing Software]" section of Detailing.INI and start Detailing.
#include "tools/orderdb/SampleOrders.h"

#include <cstdio>
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_orderdb PATH\n");
        return 2;
    }
    const QString why = SampleOrders::write(args[1]);
    if (!why.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    return 0;
}
