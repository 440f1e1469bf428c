// The datum tabs under the section picture: which show, and the fallback to
// the whole bar when the shown segment goes.
#include "detailing/selvac/SVEntry.h"

SVEntry::DatumTabLook SVEntry::DatumTabs() const {
    return DatumTabs(m_DisplayDatum);
}

SVEntry::DatumTabLook SVEntry::DatumTabs(qint16 shown) const {
    if (Buffer_Compound()) return DatumTabLook();
    std::array<bool, 6> used{};
    for (qint16 n = 0; n < 6; ++n)
        used[size_t(n)] = DatumUsed(n);
    return EntryDatumTabs::Borders(used, shown);
}

void SVEntry::DatumTabs_Refresh() {
    if (Buffer_Compound()) return;
    if (!DatumUsed(m_DisplayDatum)) setDisplayDatum(0);
}
