// The consumer's load without any message header, linked the same way. Nothing here needs
// librosipc, so a linker that drops unneeded libraries leaves it out and the key is
// unknown. Exits 0 only when the load fails for that reason: the consumer loads because
// of its include, not by luck of the link.
#include "NodeArchive.hpp"

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <boost/archive/archive_exception.hpp>

#include <iostream>

int main()
{
    namespace exchange = foundation::msg_svc::exchange;
    try {
        exchange::loadMessage(std::string(kNodeArchive), exchange::ArchiveKind::Xml);
    } catch (const boost::archive::archive_exception& e) {
        std::cout << e.what() << '\n';
        return e.code == boost::archive::archive_exception::unregistered_class ? 0 : 1;
    }
    std::cout << "loaded without librosipc\n";
    return 1;
}
