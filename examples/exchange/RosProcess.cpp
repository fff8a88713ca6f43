// The ROS process's side: a RosServiceAPI implementation that answers the requests of the
// demo, and the loop that receives, prints, delivers and answers.
#include "Exchange.hpp"

#include <rosipc/rosipc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <utility>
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

// Builds each reply of this service from a code and an error text. Refusals carry a negative code
// with the reason; success carries zero or more, which may be a new handle, a count or a yes/no
// flag with an empty text. Results that are not a small integer travel in the data arrays, which
// default to none.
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

// Gives each message class in the ROSIPC_FOR_EACH_SERVICE_MESSAGE list an override that refuses it
// with -1. A derived class therefore overrides just what it serves, and the rest still gets a
// reply instead of leaving the class abstract.
class UnservedRosService : public RosServiceAPI {
public:
    ROSIPC_FOR_EACH_SERVICE_MESSAGE(ROSIPC_DEMO_UNSERVED)
};

#undef ROSIPC_DEMO_UNSERVED

// Sends a callback message to the host while a request is being handled.
using CallbackSender = std::function<void(const Message&)>;

// Keeps the demo's nodes, topics, parameters, trees, services and actions in ordered maps in
// memory and answers from them. The using declaration below keeps the inherited onMessage
// overloads visible; the overloads declared here would otherwise hide them from calls made on this
// type.
class DemoRosService : public UnservedRosService {
public:
    explicit DemoRosService(CallbackSender sendCallback) : sendCallback_(std::move(sendCallback)) {}

    using UnservedRosService::onMessage;

    DeliveryResult onMessage(const CreateNodeMessage& m) override
    {
        if (m.name().empty()) return answer(-2, "a node needs a name");
        // Counts up before answering, so the first node gets handle 1 and 0 never names a node.
        // Nodes are never removed, which is why a bare counter is enough to know them.
        return answer(static_cast<int>(++nodes_), "");
    }

    DeliveryResult onMessage(const NodeInfoMessage& m) override
    {
        if (!knownNode(m.handle())) return answer(-3, "no node " + std::to_string(m.handle()));
        // Echoes the data of the request, unchanged, once the node is known.
        return answer(0, "", m.data());
    }

    DeliveryResult onMessage(const GetCurrentTimeMessage& m) override
    {
        if (!knownNode(m.handle())) return answer(-3, "no node " + std::to_string(m.handle()));
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        // Seconds since the clock's epoch as a double, so the fraction of a second survives; the
        // time is in the data, not in the code.
        return answer(0, "", {createScalar(std::chrono::duration<double>(now).count())});
    }

    DeliveryResult onMessage(const ResolveNameMessage& m) override
    {
        DataArrayVector data = m.data();
        // rfind with position 0 can match at the start of the name only, so it tests for a leading
        // slash without searching further. "chatter" becomes "/chatter", while "/chatter" stays as
        // it is. The result is appended after whatever data the request carried.
        data.push_back(createCharArray(m.name().rfind('/', 0) == 0 ? m.name() : "/" + m.name()));
        return answer(0, "", data);
    }

    // Publishers and subscribers: what is published on a topic goes back to the host
    // through every started subscription of that topic.
    DeliveryResult onMessage(const CreatePublisherMessage& m) override
    {
        if (!knownNode(m.nodeHandle())) return answer(-3, "no node " + std::to_string(m.nodeHandle()));
        const long handle = nextHandle_++;
        // Only the topic is kept. PublishMessage names the publisher by handle, and the topic
        // found here selects the subscriptions.
        publishers_[handle] = m.topic();
        return answer(static_cast<int>(handle), "");
    }

    DeliveryResult onMessage(const PublishMessage& m) override
    {
        const auto publisher = publishers_.find(m.handle());
        if (publisher == publishers_.end()) return answer(-4, "no publisher " + std::to_string(m.handle()));
        // Becomes the reply code. A publish that no started subscription receives is a success
        // with code 0, distinct from -4 for an unknown publisher.
        int delivered = 0;
        for (const auto& [handle, subscriber] : subscribers_) {
            if (subscriber.topic != publisher->second || !subscriber.started) continue;
            // Runs inside the loop over subscribers_, so the sender must not change that map. The
            // one given by runRosProcess just writes a frame. Callbacks leave in ascending handle
            // order, and before the reply to the publish itself.
            sendCallback_(SubscribeMessage(handle, subscriber.callback, m.data()));
            ++delivered;
        }
        return answer(delivered, "");
    }

    DeliveryResult onMessage(const DeletePublisherMessage& m) override
    {
        // erase returns how many entries it removed, so an unknown handle and a second delete of
        // the same handle both end in -4. The other delete handlers work the same way with their
        // own codes.
        return publishers_.erase(m.handle()) == 1 ? answer(0, "")
                                                  : answer(-4, "no publisher " + std::to_string(m.handle()));
    }

    DeliveryResult onMessage(const CreateSubscriberMessage& m) override
    {
        if (!knownNode(m.nodeHandle())) return answer(-3, "no node " + std::to_string(m.nodeHandle()));
        const long handle = nextHandle_++;
        // A new subscription starts out stopped and receives nothing until
        // StartStopSubscribeMessage turns it on.
        subscribers_[handle] = Subscriber{m.topic(), m.callback(), false};
        return answer(static_cast<int>(handle), "");
    }

    // Command 1 starts a subscription, 0 stops it.
    DeliveryResult onMessage(const StartStopSubscribeMessage& m) override
    {
        const auto subscriber = subscribers_.find(m.handle());
        if (subscriber == subscribers_.end()) return answer(-5, "no subscriber " + std::to_string(m.handle()));
        // Checked after the handle, so an unknown subscriber with a bad command gets -5, not -6. A
        // refused command leaves the started flag as it was; repeating a valid one is harmless.
        if (m.command() != 0 && m.command() != 1) return answer(-6, "unknown command " + std::to_string(m.command()));
        subscriber->second.started = m.command() == 1;
        return answer(0, "");
    }

    DeliveryResult onMessage(const DeleteSubscriberMessage& m) override
    {
        return subscribers_.erase(m.handle()) == 1 ? answer(0, "")
                                                   : answer(-5, "no subscriber " + std::to_string(m.handle()));
    }

    // Parameters: values by name, per process.
    DeliveryResult onMessage(const SetParamMessage& m) override
    {
        if (!knownNode(m.nodeHandle())) return answer(-3, "no node " + std::to_string(m.nodeHandle()));
        // Creates the parameter or replaces its earlier value. The map is shared by all nodes, so
        // a value set through one node is read through any other.
        params_[m.paramName()] = m.value();
        return answer(0, "");
    }

    DeliveryResult onMessage(const GetParamMessage& m) override
    {
        const auto param = params_.find(m.paramName());
        if (param == params_.end()) return answer(-7, "no parameter " + m.paramName());
        return answer(0, "", param->second);
    }

    DeliveryResult onMessage(const GetParamNamesMessage& m) override
    {
        if (!knownNode(m.nodeHandle())) return answer(-3, "no node " + std::to_string(m.nodeHandle()));
        DataArrayVector names;
        // The map is ordered by key, so the names come back sorted. With no parameters set, the
        // reply is a success with empty data.
        for (const auto& param : params_) names.push_back(createCharArray(param.first));
        return answer(0, "", names);
    }

    // Transform trees: a transform is sent as its parent frame, its child frame and its
    // seven numbers (translation, rotation quaternion), and looked up by the two frames.
    DeliveryResult onMessage(const CreateTfTreeMessage& m) override
    {
        if (!knownNode(m.handle())) return answer(-3, "no node " + std::to_string(m.handle()));
        const long handle = nextHandle_++;
        // Indexing inserts an empty tree. Without this statement, later requests with the new
        // handle would be refused with -8 as if the tree did not exist.
        trees_[handle];
        return answer(static_cast<int>(handle), "");
    }

    DeliveryResult onMessage(const SendTransformMessage& m) override
    {
        const auto tree = trees_.find(m.handle());
        if (tree == trees_.end()) return answer(-8, "no transform tree " + std::to_string(m.handle()));
        // Must come before the indexing below, which reads elements 0 to 2.
        if (m.data().size() != 3) return answer(-9, "a transform is a parent frame, a child frame and 7 numbers");
        // The key is the pair parent, child in that order. Sending the same pair again replaces
        // the stored transform, so a tree holds just the latest one per pair.
        tree->second[{m.data()[0].bytes(), m.data()[1].bytes()}] = m.data()[2];
        return answer(0, "");
    }

    DeliveryResult onMessage(const LookupTransformMessage& m) override
    {
        const auto tree = trees_.find(m.handle());
        if (tree == trees_.end()) return answer(-8, "no transform tree " + std::to_string(m.handle()));
        // The target frame is matched against the parent and the source frame against the child,
        // as an exact pair: nothing is chained or inverted. After sending (map, base) and (base,
        // laser), target map with source base is found, but target map with source laser, or
        // target base with source map, ends in -10.
        const auto transform = tree->second.find({m.targetFrame(), m.sourceFrame()});
        if (transform == tree->second.end()) {
            return answer(-10, "no transform from " + m.sourceFrame() + " to " + m.targetFrame());
        }
        return answer(0, "", {transform->second});
    }

    DeliveryResult onMessage(const GetFramesMessage& m) override
    {
        const auto tree = trees_.find(m.handle());
        if (tree == trees_.end()) return answer(-8, "no transform tree " + std::to_string(m.handle()));
        // A frame can be the child of one transform and the parent of another; the set keeps it
        // once. (map, base) and (base, laser) give base, laser, map, in that sorted order.
        std::set<std::string> frames;
        for (const auto& transform : tree->second) {
            frames.insert(transform.first.first);
            frames.insert(transform.first.second);
        }
        DataArrayVector names;
        for (const std::string& frame : frames) names.push_back(createCharArray(frame));
        return answer(0, "", names);
    }

    DeliveryResult onMessage(const DeleteTfTreeMessage& m) override
    {
        return trees_.erase(m.handle()) == 1 ? answer(0, "")
                                             : answer(-8, "no transform tree " + std::to_string(m.handle()));
    }

    // Services: the host serves a service and uses it. A request from the host's client
    // goes to the server as a callback to the host; the host's response goes to the client
    // as a callback too.
    DeliveryResult onMessage(const CreateSvcServerMessage& m) override
    {
        if (!knownNode(m.nodeHandle())) return answer(-3, "no node " + std::to_string(m.nodeHandle()));
        const long handle = nextHandle_++;
        servers_[handle] = Endpoint{m.serviceName(), m.serverCallback()};
        return answer(static_cast<int>(handle), "");
    }

    DeliveryResult onMessage(const CreateSvcClientMessage& m) override
    {
        if (!knownNode(m.nodeHandle())) return answer(-3, "no node " + std::to_string(m.nodeHandle()));
        const long handle = nextHandle_++;
        clients_[handle] = Endpoint{m.serviceName(), m.clientCallback()};
        return answer(static_cast<int>(handle), "");
    }

    DeliveryResult onMessage(const RequestFromVkForSvcServerMessage& m) override
    {
        const auto client = clients_.find(m.handle());
        if (client == clients_.end()) return answer(-11, "no service client " + std::to_string(m.handle()));
        // Services are paired by name at the time of the request, not when the client is created,
        // so client and server may be created in either order.
        const auto server = serverOf(client->second.service);
        if (server == servers_.end()) return answer(-12, "no server for " + client->second.service);
        // Remembers who asked before the request goes out, because the response from the host
        // names the server and not the client.
        pendingClient_ = client->first;
        sendCallback_(SvcServerCallbackMessage(server->first, server->second.callback, m.data()));
        return answer(0, "");
    }

    DeliveryResult onMessage(const ResponseFromVkForSvcServerMessage& m) override
    {
        if (servers_.count(m.handle()) == 0) return answer(-13, "no service server " + std::to_string(m.handle()));
        // Handles start at 100, so the value 0 finds no client and ends in -14. So does a client
        // that was deleted while its request was waiting.
        const auto client = clients_.find(pendingClient_);
        if (client == clients_.end()) return answer(-14, "no request is waiting for a response");
        sendCallback_(SvcClientCallbackMessage(client->first, client->second.callback, m.data()));
        // Closes the exchange: a second response to the same request finds no waiting client.
        pendingClient_ = 0;
        return answer(0, "");
    }

    DeliveryResult onMessage(const IfSvcServerAvailableMessage& m) override
    {
        const auto client = clients_.find(m.handle());
        if (client == clients_.end()) return answer(-11, "no service client " + std::to_string(m.handle()));
        // Having no server is a valid answer here, code 0, and not an error; only an unknown
        // client gets a negative code.
        return answer(serverOf(client->second.service) != servers_.end() ? 1 : 0, "");
    }

    DeliveryResult onMessage(const DeleteSvcClientMessage& m) override
    {
        return clients_.erase(m.handle()) == 1 ? answer(0, "")
                                               : answer(-11, "no service client " + std::to_string(m.handle()));
    }

    DeliveryResult onMessage(const DeleteSvcServerMessage& m) override
    {
        return servers_.erase(m.handle()) == 1 ? answer(0, "")
                                               : answer(-13, "no service server " + std::to_string(m.handle()));
    }

    // Actions: the test action server computes a Fibonacci sequence of the goal's order;
    // the goal's activation, feedback and result come back to the host as callbacks.
    DeliveryResult onMessage(const CreateTestActServerMessage& m) override
    {
        if (!knownNode(m.nodeHandle())) return answer(-3, "no node " + std::to_string(m.nodeHandle()));
        const long handle = nextHandle_++;
        actionServers_[handle] = m.actionName();
        return answer(static_cast<int>(handle), "");
    }

    DeliveryResult onMessage(const CreateActClientMessage& m) override
    {
        if (!knownNode(m.nodeHandle())) return answer(-3, "no node " + std::to_string(m.nodeHandle()));
        const long handle = nextHandle_++;
        // Until a goal is sent, the state reads PENDING and the result is empty, so
        // GetStateMessage and GetResultMessage succeed from the start.
        actionClients_[handle] =
            ActionClient{m.actionName(), m.onGoalActive(), m.onFeedbackReceived(), m.onResultReceived(), "PENDING", {}};
        return answer(static_cast<int>(handle), "");
    }

    DeliveryResult onMessage(const WaitForActServerMessage& m) override
    {
        const auto client = actionClients_.find(m.handle());
        if (client == actionClients_.end()) return answer(-15, "no action client " + std::to_string(m.handle()));
        return answer(hasActionServer(client->second.action) ? 1 : 0, "");
    }

    // Runs the whole goal before it returns: the host is sent the activation, the feedback and the
    // result callbacks, in this order, and then the reply.
    DeliveryResult onMessage(const SendGoalToActServerMessage& m) override
    {
        const auto client = actionClients_.find(m.handle());
        if (client == actionClients_.end()) return answer(-15, "no action client " + std::to_string(m.handle()));
        if (!hasActionServer(client->second.action)) return answer(-16, "no server for " + client->second.action);
        // The order of the tests matters: the count guards the indexing, and type and element
        // count guard the typed read of element 0 below.
        if (m.data().size() != 1 || m.data()[0].type() != foundation::varlokdata::ElementType::Int32 ||
            m.data()[0].numberOfElements() != 1) {
            return answer(-17, "a goal is the order of the sequence, one int32");
        }
        const std::int32_t order = m.data()[0].at<std::int32_t>(0);
        ActionClient& c = client->second;
        sendCallback_(ActClientCallbackMessage(client->first, c.onActive, {}));
        std::vector<std::int64_t> sequence{0, 1};
        // Starts at 2 because the two seeds are already there. Order 5 adds three numbers and
        // gives 0, 1, 1, 2, 3.
        for (std::int32_t i = 2; i < order; ++i) sequence.push_back(sequence[sequence.size() - 1] + sequence[sequence.size() - 2]);
        // Trims the seeds for small orders: order 1 leaves just 0, and order 0 or a negative order
        // leaves an empty sequence. The max keeps a negative order from turning into a huge
        // unsigned size.
        sequence.resize(static_cast<std::size_t>(std::max(order, 0)));
        const auto asArray = [](const std::vector<std::int64_t>& values) {
            return foundation::varlokdata::createArray<std::int64_t>({1, values.size()}, values);
        };
        // Feedback is the first half, rounded down: for order 5 it is 0, 1, and for order 1 it is
        // empty.
        sendCallback_(ActClientCallbackMessage(client->first, c.onFeedback,
                                               {asArray({sequence.begin(), sequence.begin() + sequence.size() / 2})}));
        // State and result are stored on the client as well as sent, so GetStateMessage and
        // GetResultMessage can still fetch them after the callbacks, until the client is deleted
        // or another goal replaces the result.
        c.state = "SUCCEEDED";
        c.result = {asArray(sequence)};
        sendCallback_(ActClientCallbackMessage(client->first, c.onResult, c.result));
        return answer(0, "");
    }

    DeliveryResult onMessage(const GetStateMessage& m) override
    {
        const auto client = actionClients_.find(m.handle());
        if (client == actionClients_.end()) return answer(-15, "no action client " + std::to_string(m.handle()));
        return answer(0, "", {createCharArray(client->second.state)});
    }

    DeliveryResult onMessage(const GetResultMessage& m) override
    {
        const auto client = actionClients_.find(m.handle());
        if (client == actionClients_.end()) return answer(-15, "no action client " + std::to_string(m.handle()));
        return answer(0, "", client->second.result);
    }

    DeliveryResult onMessage(const DeleteActClientMessage& m) override
    {
        return actionClients_.erase(m.handle()) == 1
                   ? answer(0, "")
                   : answer(-15, "no action client " + std::to_string(m.handle()));
    }

private:
    using Frames = std::pair<std::string, std::string>;  // parent, child

    // Used for service servers and service clients alike: the service name that pairs them and the
    // callback name to put in messages to the host.
    struct Endpoint {
        std::string service;
        std::string callback;
    };

    struct ActionClient {
        std::string action;
        std::string onActive;
        std::string onFeedback;
        std::string onResult;
        std::string state;
        DataArrayVector result;
    };

    // Returns the server with the lowest handle if several offer the same service, or
    // servers_.end() if none does; callers must compare with end before using it.
    std::map<long, Endpoint>::const_iterator serverOf(const std::string& service) const
    {
        return std::find_if(servers_.begin(), servers_.end(),
                            [&](const auto& server) { return server.second.service == service; });
    }

    bool hasActionServer(const std::string& action) const
    {
        return std::any_of(actionServers_.begin(), actionServers_.end(),
                           [&](const auto& server) { return server.second == action; });
    }

    struct Subscriber {
        std::string topic;
        std::string callback;
        bool started;
    };

    // Valid handles are 1 to nodes_. After two nodes, 1 and 2 pass while 0 and 3 fail. Testing the
    // lower bound first means the cast to unsigned only sees positive values.
    bool knownNode(long handle) const { return handle >= 1 && static_cast<unsigned long>(handle) <= nodes_; }

    CallbackSender sendCallback_;
    unsigned long nodes_ = 0;
    // One counter serves publishers, subscribers, trees, services and actions, so a handle of one
    // kind is never also issued for another of them, and deleted handles are not reused.
    long nextHandle_ = 100;
    std::map<long, std::string> publishers_;
    std::map<long, Subscriber> subscribers_;
    std::map<std::string, DataArrayVector> params_;
    std::map<long, std::map<Frames, foundation::varlokdata::Array>> trees_;
    std::map<long, Endpoint> servers_;
    std::map<long, Endpoint> clients_;
    // Handle of the service client waiting for a response, 0 when there is none.
    long pendingClient_ = 0;
    std::map<long, std::string> actionServers_;
    std::map<long, ActionClient> actionClients_;
};

} // namespace

// Serves requests one at a time until receiveFrame yields no frame, then returns 0; an exception
// ends the loop and returns 1. The host must use the same archive kind, since it is passed to
// loading and saving alike and not read from the frame.
int runRosProcess(int fd, ArchiveKind kind, std::ostream& out)
{
    try {
        // Callbacks go out on the same descriptor as the replies, told apart by their tag.
        // Handlers send them while running, so the host has to accept callback frames before the
        // reply it is waiting for.
        const Actor<RosServiceAPI> actor(std::make_shared<DemoRosService>([fd, kind](const Message& callback) {
            sendFrame(fd, FrameTag::Callback, saveMessage(callback, kind));
        }));
        while (const std::optional<Frame> frame = receiveFrame(fd)) {
            if (frame->tag != FrameTag::Request) throw FrameError("the host sent a frame that is no request");
            const std::unique_ptr<Message> message = loadMessage(frame->archive, kind);
            out << "ros:  received";
            message->toString(out, 0);
            // Null when the message is bound to another interface than RosServiceAPI. That case is
            // answered with -1 and the loop goes on, whereas a frame with the wrong tag stops the
            // process.
            auto* request = dynamic_cast<ActorMessageAPI<RosServiceAPI>*>(message.get());
            const DeliveryResult reply =
                request != nullptr ? actor.receive(*request)
                                   : answer(-1, "a callback is no request for the ROS process");
            sendFrame(fd, FrameTag::Reply, saveReply(*reply, kind));
        }
        return 0;
    } catch (const std::exception& e) {
        // Also reached by exceptions from inside a handler, such as a failed callback send; the
        // request being handled then gets no reply.
        out << "ros:  stopped: " << e.what() << std::endl;
        return 1;
    }
}

} // namespace exchange
} // namespace rosipc
