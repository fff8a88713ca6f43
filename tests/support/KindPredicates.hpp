// Which archive an archive kind writes, and its name, for tests and fuzz targets that go
// over the kinds at run time.
#pragma once

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <string>

namespace rosipc_test {

using foundation::msg_svc::exchange::ArchiveKind;

inline bool isBinary(ArchiveKind kind) noexcept
{
    return kind == ArchiveKind::Binary || kind == ArchiveKind::PolymorphicBinary;
}
inline bool isText(ArchiveKind kind) noexcept
{
    return kind == ArchiveKind::Text || kind == ArchiveKind::PolymorphicText;
}
inline bool isXml(ArchiveKind kind) noexcept
{
    return kind == ArchiveKind::Xml || kind == ArchiveKind::PolymorphicXml;
}

inline std::string kindName(ArchiveKind kind)
{
    return std::string(foundation::msg_svc::exchange::archiveKindName(kind));
}

} // namespace rosipc_test
