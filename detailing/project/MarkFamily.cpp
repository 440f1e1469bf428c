#include "detailing/project/MarkFamily.h"

#include "framework/clsSaveFile.h"

void EmptyMarkFamily::SaveFile(clsSaveFile& store, const QString& section) {
    store.setData(section, QStringLiteral("Count"), QStringLiteral("0"));
}
