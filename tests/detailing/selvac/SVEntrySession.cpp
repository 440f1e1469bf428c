/*
 * Opens the entry core on a tab and sets up bars and assembly quantities straight in the project,
 * without going through the entry buffer.
 */
#include "SVEntrySession.h"

#include "detailing/selvac/clsSelvacs.h"
#include "detailing/selvac/clsSVSection.h"

namespace sventry {

void Session::open(qint32 tab) {
    // makeEntry leaves tab 1 chosen, so 0 makes the click below a real change even for tab 1.
    chooseTab(0);
    entry->tabArray_Click(tab);
    clearPrompts();
}

clsSVSection& Session::addTriple(const QString& mark, const QString& assembly) {
    clsSVSection& bar = addBar(mark, assembly);
    bar.setSpanType(2);
    bar.setOverhang(3);
    bar.setDatum_LOH(300);
    bar.setDatum_1t2(3000);
    bar.setDatum_2t3(3500);
    bar.setDatum_3t4(4000);
    bar.setDatum_ROH(500);
    return bar;
}

void Session::assemble(const QString& assembly, qint32 qty) {
    bool updated = false;
    bars().UpdateAssemblyQty(assembly, qty, updated);
}

} // namespace sventry
