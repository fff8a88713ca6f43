// Routing: the record the transport keeps of where a message comes from and goes to.
// Messages only ever print it.
#pragma once

#include <ostream>
#include <string>

namespace foundation {
namespace msg_svc {
namespace exchange {

class Routing {
public:
    Routing() = default;
    Routing(std::string source, std::string destination);
    virtual ~Routing();

    const std::string& source() const noexcept { return source_; }
    const std::string& destination() const noexcept { return destination_; }

    // One line: the indentation, then "Routing: <source> -> <destination>".
    virtual std::ostream& toString(std::ostream& os, int indent) const;

private:
    std::string source_;
    std::string destination_;
};

} // namespace exchange
} // namespace msg_svc
} // namespace foundation
