// The ROS process's side: a RosServiceAPI implementation that answers the requests of the
// demo, and the loop that receives, prints, delivers and answers.
#include "Exchange.hpp"

#include <rosipc/rosipc.hpp>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>

namespace rosipc {
namespace exchange {

namespace {

using namespace ros::interprocess::util;
using foundation::msg_svc::exchange::ActorMessageAPI;
using foundation::msg_svc::exchange::Actor;
using foundation::msg_svc::exchange::Message;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

DeliveryResult answer(int code, const std::string& error, const DataArrayVector& data = {})
{
    return std::make_shared<ServerReplyMessage>(code, error, data);
}

// Every request this process does not serve is answered with -1 and the reason.
#define ROSIPC_DEMO_UNSERVED(Class)                                                        \
    DeliveryResult onMessage(const Class&) override                                        \
    {                                                                                      \
        return answer(-1, "this ROS process does not serve " #Class);                     \
    }

class UnservedRosService : public RosServiceAPI {
public:
    ROSIPC_FOR_EACH_SERVICE_MESSAGE(ROSIPC_DEMO_UNSERVED)
};

#undef ROSIPC_DEMO_UNSERVED

class DemoRosService : public UnservedRosService {
public:
    using UnservedRosService::onMessage;

    DeliveryResult onMessage(const CreateNodeMessage& m) override
    {
        if (m.name().empty()) return answer(-2, "a node needs a name");
        return answer(static_cast<int>(++nodes_), "");
    }

    DeliveryResult onMessage(const NodeInfoMessage& m) override
    {
        if (!knownNode(m.handle())) return answer(-3, "no node " + std::to_string(m.handle()));
        return answer(0, "", m.data());
    }

    DeliveryResult onMessage(const GetCurrentTimeMessage& m) override
    {
        if (!knownNode(m.handle())) return answer(-3, "no node " + std::to_string(m.handle()));
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return answer(0, "", {createScalar(std::chrono::duration<double>(now).count())});
    }

    DeliveryResult onMessage(const ResolveNameMessage& m) override
    {
        DataArrayVector data = m.data();
        data.push_back(createCharArray(m.name().rfind('/', 0) == 0 ? m.name() : "/" + m.name()));
        return answer(0, "", data);
    }

private:
    bool knownNode(long handle) const { return handle >= 1 && static_cast<unsigned long>(handle) <= nodes_; }

    unsigned long nodes_ = 0;
};

} // namespace

int runRosProcess(int fd, ArchiveKind kind, std::ostream& out)
{
    try {
        const Actor<RosServiceAPI> actor(std::make_shared<DemoRosService>());
        while (const std::optional<Frame> frame = receiveFrame(fd)) {
            if (frame->tag != FrameTag::Request) throw FrameError("the host sent a frame that is no request");
            const std::unique_ptr<Message> message = loadMessage(frame->archive, kind);
            out << "ros:  received";
            message->toString(out, 0);
            auto* request = dynamic_cast<ActorMessageAPI<RosServiceAPI>*>(message.get());
            const DeliveryResult reply =
                request != nullptr ? actor.receive(*request)
                                   : answer(-1, "a callback is no request for the ROS process");
            sendFrame(fd, FrameTag::Reply, saveReply(*reply, kind));
        }
        return 0;
    } catch (const std::exception& e) {
        out << "ros:  stopped: " << e.what() << std::endl;
        return 1;
    }
}

} // namespace exchange
} // namespace rosipc
