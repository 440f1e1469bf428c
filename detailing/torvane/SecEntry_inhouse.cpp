// The Torvane entry core in in-house mode: the order line's marks in, and
// handed back when the window closes.
#include "detailing/torvane/clsTorvanes.h"
#include "detailing/torvane/SecEntry.h"
#include "detailing/torvane/TVInHouse.h"
#include "platform/catalogue/CatalogueError.h"
#include "platform/catalogue/OrderSelection.h"

void SecEntry::InHouse_Get() {
    OrderSelection* order = OrderSelection::current();
    if (!order) return;
    clsTorvanes& list = Buffer_Torvanes();
    list.Clear();
    setOrderSecRef(order->SecRef());
    m_orderSectionName = order->SectionName();
    try {
        std::optional<RecordSet> marks = order->Marks(QStringLiteral("Torvane"));
        if (marks) TVInHouse::Get(list, *marks, order->SecRef());
    } catch (...) {
        // Half a line's marks would be handed back as the whole line.
        list.Clear();
        throw;
    }
}

QString SecEntry::InHouse_Put() {
    OrderSelection* order = OrderSelection::current();
    if (!order) return {};
    try {
        RecordSet marks = TVInHouse::Put(Buffer_Torvanes());
        order->SaveMarks(QStringLiteral("Torvane"), marks);
    } catch (const RecordSetError& e) {
        return e.message();
    } catch (const CatalogueError& e) {
        return e.message();
    }
    return {};
}
