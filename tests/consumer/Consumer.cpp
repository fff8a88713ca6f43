// A program built against the installed rosipc: loads the request by its export key through
// Message*, prints it, saves it back and loads and prints that. It names no rosipc symbol.
#include "NodeArchive.hpp"

#include <rosipc/rosipc.hpp>

#include <iostream>

int main()
{
    namespace exchange = foundation::msg_svc::exchange;
    const auto loaded = exchange::loadMessage(std::string(kNodeArchive), exchange::ArchiveKind::Xml);
    loaded->toString(std::cout, 0);
    const std::string saved = exchange::saveMessage(*loaded, exchange::ArchiveKind::Xml);
    exchange::loadMessage(saved, exchange::ArchiveKind::Xml)->toString(std::cout, 0);
}
