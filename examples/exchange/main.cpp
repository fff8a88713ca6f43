// rosipc-exchange: a host process and a ROS process exchange requests and replies over a
// socket pair, in the archive kind chosen on the command line.
#include "Exchange.hpp"

#include <unistd.h>

#include <iostream>
#include <string>

namespace {

int usage(std::ostream& os, int status)
{
    os << "usage: rosipc-exchange [--archive binary|text|xml|polymorphic-binary|polymorphic-text|"
          "polymorphic-xml]\n";
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    using rosipc::exchange::ArchiveKind;
    ArchiveKind kind = ArchiveKind::Binary;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return usage(std::cout, 0);
        if (arg == "--archive" && i + 1 < argc) {
            const auto chosen = foundation::msg_svc::exchange::archiveKindFromName(argv[++i]);
            if (!chosen) {
                std::cerr << "rosipc-exchange: unknown archive kind '" << argv[i] << "'\n";
                return usage(std::cerr, 2);
            }
            kind = *chosen;
        } else {
            std::cerr << "rosipc-exchange: unexpected argument '" << arg << "'\n";
            return usage(std::cerr, 2);
        }
    }
    std::cout << std::unitbuf;
    return rosipc::exchange::runExchange(kind, std::cout, STDOUT_FILENO);
}
