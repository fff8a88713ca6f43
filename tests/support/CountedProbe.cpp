/*
 * Gives the probe's live-object count its storage and the constructors that raise it.
 */
#include "CountedProbe.hpp"

#include <foundation/msg_svc/exchange/ArchiveHeaders.hpp>

#include <utility>

namespace rosipc_test {

int CountedProbeMessage::live = 0;

CountedProbeMessage::CountedProbeMessage(std::string name_, const ros::interprocess::util::DataArrayVector& data_)
    : name(std::move(name_)), data(data_)
{
    // Reached only once the members are built; if one throws, no destructor runs and nothing was
    // counted.
    ++live;
}

CountedProbeMessage::CountedProbeMessage(const CountedProbeMessage& other)
    : Message(other), name(other.name), data(other.data)
{
    ++live;
}

ROSIPC_DEFINE_SERIALIZE_EXPLICIT(CountedProbeMessage)

} // namespace rosipc_test

ROSIPC_MESSAGE_EXPORT(rosipc_test::CountedProbeMessage)
