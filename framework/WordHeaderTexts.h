#pragma once
// The 16 texts every Word report hands the Word output first: the version, the
// job, the client, the design file's name without surrounding blanks, and four
// empty texts.
#include <QString>
#include <QStringList>

#include "framework/clsCommon.h"
#include "framework/clsHaldor.h"

inline QStringList WordHeaderTexts(const QString& designFileName) {
    const clsHaldor& h = Haldor();
    QStringList texts{Common().AppVersion(), h.JobNumber(),  h.JobDescription(), h.ClientName(),
                      h.ClientAdd1(),        h.ClientAdd2(), h.ClientAdd3(),     h.ClientAdd4(),
                      h.ClientTel(),         h.ClientFax(),  h.ClientEmail(),    designFileName.trimmed()};
    while (texts.size() < 16) texts << QString();
    return texts;
}
