// Fuzz target: the input as a xml archive.
#include "FuzzLoad.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rosipc_fuzz::loadEveryWay(data, size, foundation::msg_svc::exchange::ArchiveKind::Xml);
    return 0;
}
