// The maker's name as it appears in folder names and registry keys
// ("Software\<maker>\<product>", the shared data and temporary folders).
#pragma once

#include <QString>

namespace kw {

inline QString FolderProducenta()
{
    return QStringLiteral("TorvanSoftware");
}

} // namespace kw
