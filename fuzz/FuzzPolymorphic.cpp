// Fuzz target: the input read through polymorphic_iarchive. Its first byte chooses the
// archive behind the interface (binary, text or XML); the rest is the archive.
#include "FuzzLoad.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using foundation::msg_svc::exchange::ArchiveKind;
    if (size == 0) return 0;
    constexpr ArchiveKind kBehind[] = {ArchiveKind::PolymorphicBinary, ArchiveKind::PolymorphicText,
                                       ArchiveKind::PolymorphicXml};
    rosipc_fuzz::loadEveryWay(data + 1, size - 1, kBehind[data[0] % 3]);
    return 0;
}
