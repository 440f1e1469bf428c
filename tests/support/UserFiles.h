#pragma once
// The user folder emptied (in the tests' private home), so a test starts as on
// a first run; a folder a test put where a file belongs goes too.
#include "framework/clsCommon.h"

#include <QDir>
#include <QFileInfo>

namespace testsupport {

inline void forgetUserFiles() {
    QDir user(Common().userFolderWithSlash());
    for (const QFileInfo& entry :
         user.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            user.remove(entry.fileName());
    }
}

} // namespace testsupport
