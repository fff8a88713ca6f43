// Fuzz target: the input as a text archive.
#include "FuzzLoad.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rosipc_fuzz::loadEveryWay(data, size, foundation::msg_svc::exchange::ArchiveKind::Text);
    return 0;
}
