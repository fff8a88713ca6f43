// The host's side: the requests of the demo, each with the reply it expects, and the loop
// that sends them and checks what comes back.
#include "Exchange.hpp"

#include <rosipc/rosipc.hpp>

#include <boost/serialization/extended_type_info_typeid.hpp>

#include <exception>
#include <memory>
#include <vector>

namespace rosipc {
namespace exchange {

namespace {

using namespace ros::interprocess::util;
using foundation::msg_svc::exchange::Message;
using foundation::varlokdata::createArray;
using foundation::varlokdata::createCharArray;
using foundation::varlokdata::createScalar;

// One request and what it must draw from the ROS process. The steps depend on each other, because
// later requests use objects that earlier ones created.
struct Step {
    std::unique_ptr<Message> request;
    int expectedCode;
    // The arrays the reply must begin with (the handler may add more after them).
    DataArrayVector expectedData;
    // The exact number of arrays in the reply. It must not be smaller than expectedData.size(),
    // because mismatch() relies on it when it indexes the reply.
    std::size_t expectedArrays;
    // How many callbacks the ROS process sends back before it replies.
    std::size_t expectedCallbacks = 0;
};

// The host's handler of what the ROS process calls back with.
class DemoReceiver : public RosReceiveServiceAPI {
public:
    explicit DemoReceiver(std::ostream& out) : out_(out) {}

    DeliveryResult onMessage(const SubscribeMessage& m) override { return received("subscription", m.data()); }
    DeliveryResult onMessage(const SvcServerCallbackMessage& m) override
    {
        return received("service server", m.data());
    }
    DeliveryResult onMessage(const SvcClientCallbackMessage& m) override
    {
        return received("service client", m.data());
    }
    DeliveryResult onMessage(const ActClientCallbackMessage& m) override { return received("action client", m.data()); }

    std::size_t count() const noexcept { return count_; }

private:
    // The four onMessage overloads all end here, so count_ covers every kind of callback over the
    // whole run and is never reset.
    DeliveryResult received(const char* what, const DataArrayVector& data)
    {
        ++count_;
        out_ << "host: " << what << " callback with " << data.size() << " arrays" << std::endl;
        return {};
    }

    // Held by reference: the stream has to outlive the receiver.
    std::ostream& out_;
    std::size_t count_ = 0;
};

// Builds the script that runHost plays from front to back. The codes 100 to 106 are expected from
// the create requests and passed back as literals by later ones, so whoever changes one number has
// to change it wherever it is used.
std::vector<Step> demoSteps()
{
    const DataArrayVector name{createCharArray("chatter")};
    const DataArrayVector info{createArray<double>({1, 3}, {1.0, 2.0, 3.0})};
    // A Step owns its request through a unique_ptr and can only be moved. An initializer list for
    // the whole vector would need copies, hence the single push_back calls.
    std::vector<Step> steps;
    steps.push_back({std::make_unique<CreateNodeMessage>("talker", "/demo", 0, 2, "/tmp/talker.log"), 1, {}, 0});
    // With no expectedData only the number of arrays is checked, so a value that differs from run
    // to run can still match.
    steps.push_back({std::make_unique<GetCurrentTimeMessage>(1, true), 0, {}, 1});
    // Two arrays must come back, but only the first is compared, with the one that was sent.
    steps.push_back({std::make_unique<ResolveNameMessage>("chatter", name), 0, name, 2});
    steps.push_back({std::make_unique<NodeInfoMessage>(1, info), 0, info, 1});
    // Not served by the demo's ROS process: the reply says so with a negative code.
    steps.push_back({std::make_unique<NodeIntrospectionMessage>(1, DataArrayVector{}), -1, {}, 0});

    // A subscription and a publisher on one topic: what is published comes back to the host
    // as the subscription's callback.
    const DataArrayVector hello{createCharArray("hello from the host")};
    steps.push_back({std::make_unique<CreateSubscriberMessage>(1, "/demo", "chatter", "std_msgs/String", "onChatter",
                                                               DataArrayVector{}, DataArrayVector{}, false),
                     100, {}, 0});
    steps.push_back({std::make_unique<StartStopSubscribeMessage>(100, 1, "default"), 0, {}, 0});
    steps.push_back({std::make_unique<CreatePublisherMessage>(1, "/demo", "chatter", "std_msgs/String",
                                                              DataArrayVector{}, DataArrayVector{}),
                     101, {}, 0});
    // The fifth value is expectedCallbacks: one callback has to arrive before this reply. Steps
    // that leave it out expect none, and a stray callback makes them fail.
    steps.push_back({std::make_unique<PublishMessage>(101, hello), 1, {}, 0, 1});
    steps.push_back({std::make_unique<DeletePublisherMessage>(101, DataArrayVector{}), 0, {}, 0});
    steps.push_back({std::make_unique<DeleteSubscriberMessage>(100, DataArrayVector{}), 0, {}, 0});

    // Parameters: set one, read it back, list the names.
    const DataArrayVector rate{createArray<double>({1, 1}, {10.0})};
    steps.push_back({std::make_unique<SetParamMessage>(1, "/demo/rate", rate), 0, {}, 0});
    steps.push_back({std::make_unique<GetParamMessage>(1, "/demo/rate"), 0, rate, 1});
    steps.push_back({std::make_unique<GetParamNamesMessage>(1), 0, {createCharArray("/demo/rate")}, 1});
    // No step sets this name, so the expected outcome is a negative code and no arrays.
    steps.push_back({std::make_unique<GetParamMessage>(1, "/demo/missing"), -7, {}, 0});

    // A transform tree: send a transform, look it up, list the frames.
    const DataArrayVector pose{createArray<double>({1, 7}, {1.0, 2.0, 0.5, 0.0, 0.0, 0.0, 1.0})};
    steps.push_back({std::make_unique<CreateTfTreeMessage>(1, DataArrayVector{}), 102, {}, 0});
    // pose[0] is the same array that the lookup below must return, so the transform has to come
    // back unchanged.
    steps.push_back({std::make_unique<SendTransformMessage>(
                         102, DataArrayVector{createCharArray("world"), createCharArray("base_link"), pose[0]}),
                     0, {}, 0});
    steps.push_back({std::make_unique<LookupTransformMessage>(102, "world", "base_link", 0, 0, 1, 0, DataArrayVector{}),
                     0, pose, 1});
    // Arrays are compared by position, so base_link must come before world in the reply, although
    // the transform above was sent with world first.
    steps.push_back({std::make_unique<GetFramesMessage>(102, DataArrayVector{}), 0,
                     {createCharArray("base_link"), createCharArray("world")}, 2});
    steps.push_back({std::make_unique<DeleteTfTreeMessage>(102, DataArrayVector{}), 0, {}, 0});

    // A service the host both serves and uses: its request reaches the host's server as a
    // callback, the host's response reaches its client as a callback.
    const DataArrayVector none;
    steps.push_back({std::make_unique<CreateSvcServerMessage>(1, "/demo", "add_two_ints", "AddTwoInts", "onAddRequest",
                                                              none, "default", none),
                     103, {}, 0});
    steps.push_back({std::make_unique<CreateSvcClientMessage>(1, "/demo", "add_two_ints", "AddTwoInts", "onAddResponse",
                                                              none, "default", none),
                     104, {}, 0});
    steps.push_back({std::make_unique<IfSvcServerAvailableMessage>(104, 1000, none), 1, {}, 0});
    steps.push_back({std::make_unique<RequestFromVkForSvcServerMessage>(
                         104, DataArrayVector{createArray<std::int64_t>({1, 2}, {2, 3})}),
                     0, {}, 0, 1});
    // The receiver only counts and prints callbacks; it computes no answer. The response is
    // therefore a scripted step of its own: 5, the sum of the 2 and 3 requested above, sent with
    // the server's code 103 rather than the client's 104.
    steps.push_back({std::make_unique<ResponseFromVkForSvcServerMessage>(
                         103, DataArrayVector{createArray<std::int64_t>({1, 1}, {5})}),
                     0, {}, 0, 1});
    steps.push_back({std::make_unique<DeleteSvcClientMessage>(104, none), 0, {}, 0});
    steps.push_back({std::make_unique<DeleteSvcServerMessage>(103, none), 0, {}, 0});

    // An action goal: its activation, feedback and result come back as callbacks.
    const DataArrayVector fibonacci{createArray<std::int64_t>({1, 7}, {0, 1, 1, 2, 3, 5, 8})};
    steps.push_back({std::make_unique<CreateTestActServerMessage>(1, "/demo", "fibonacci", "Fibonacci"), 105, {}, 0});
    steps.push_back({std::make_unique<CreateActClientMessage>(1, "/demo", "fibonacci", "FibonacciClient", "onActive",
                                                              "onFeedback", "onResult", "default", none),
                     106, {}, 0});
    steps.push_back({std::make_unique<WaitForActServerMessage>(106, 1000, none), 1, {}, 0});
    // All three callbacks must precede the reply to this request. Any that came later would be
    // read during the next step, which expects none.
    steps.push_back({std::make_unique<SendGoalToActServerMessage>(106, DataArrayVector{createScalar<std::int32_t>(7)}),
                     0, {}, 0, 3});
    // Asks for the state right after the goal, without waiting or polling, so the goal has to be
    // finished by the time its own reply has been handled.
    steps.push_back({std::make_unique<GetStateMessage>(106, none), 0, {createCharArray("SUCCEEDED")}, 1});
    steps.push_back({std::make_unique<GetResultMessage>(106, none), 0, fibonacci, 1});
    steps.push_back({std::make_unique<DeleteActClientMessage>(106, none), 0, {}, 0});
    return steps;
}

// The class of a message as the archives name it, without its namespace.
std::string className(const Message& message)
{
    // The lookup goes by the dynamic type of the object, not by Message, and gives null for a type
    // that is not registered.
    const auto* type = boost::serialization::extended_type_info_typeid<Message>::get_const_instance()
                           .get_derived_extended_type_info(message);
    const std::string key = type != nullptr && type->get_key() != nullptr ? type->get_key() : "?";
    // Keeps what follows the last colon, so a key "a::b::PublishMessage" becomes "PublishMessage".
    // Without a colon rfind gives npos, and npos + 1 wraps to 0, which keeps the whole key, as for
    // "?".
    return key.substr(key.rfind(':') + 1);
}

// Why `reply` is not what `step` expects, or an empty text.
std::string mismatch(const Step& step, const foundation::msg_svc::exchange::Reply& reply)
{
    const auto* server = dynamic_cast<const ServerReplyMessage*>(&reply);
    if (server == nullptr) return "the reply is no ServerReplyMessage";
    if (server->returnCode() != step.expectedCode) {
        return "return code " + std::to_string(server->returnCode()) + ", expected " +
               std::to_string(step.expectedCode);
    }
    // This test has to come before the loop below, which indexes the reply's arrays without a
    // bounds check of its own.
    if (server->data().size() != step.expectedArrays) {
        return std::to_string(server->data().size()) + " arrays, expected " + std::to_string(step.expectedArrays);
    }
    // Runs over the expected arrays only, so further arrays in the reply are counted above but
    // their content is not compared.
    for (std::size_t i = 0; i < step.expectedData.size(); ++i) {
        if (server->data()[i] != step.expectedData[i]) return "array " + std::to_string(i + 1) + " differs";
    }
    return "";
}

} // namespace

// Works through the steps one at a time: the next request goes out only after the reply to the
// last one has been checked. A reply that differs is counted and the run goes on, while an
// exception ends it. The descriptor stays open for the caller to close.
int runHost(int fd, ArchiveKind kind, std::ostream& out)
{
    try {
        int failures = 0;
        // The actor delivers callbacks to this same object, and its count then tells how many a
        // step has drawn.
        const auto receiver = std::make_shared<DemoReceiver>(out);
        const foundation::msg_svc::exchange::Actor<RosReceiveServiceAPI> actor(receiver);
        // The vector is a temporary that the range-based for keeps alive until the loop ends, so
        // the references to its steps stay valid.
        for (const Step& step : demoSteps()) {
            out << "host: sending " << className(*step.request) << '\n' << "             ";
            step.request->toString(out, 0);
            sendFrame(fd, FrameTag::Request, saveMessage(*step.request, kind));
            const std::size_t callbacksBefore = receiver->count();
            // Declared outside the loop below because the frame that ends that loop, normally the
            // reply, is still needed after it.
            std::optional<Frame> frame;
            // Callbacks may come back while the request is handled; then its reply.
            while ((frame = receiveFrame(fd)) && frame->tag == FrameTag::Callback) {
                const std::unique_ptr<Message> callback = loadMessage(frame->archive, kind);
                out << "host: callback " << className(*callback) << '\n' << "             ";
                callback->toString(out, 0);
                // The tag does not prove what the archive holds. A message that is not meant for
                // the receiver's interface gives null here and ends the run instead of being
                // delivered.
                auto* delivery = dynamic_cast<foundation::msg_svc::exchange::ActorMessageAPI<RosReceiveServiceAPI>*>(
                    callback.get());
                if (delivery == nullptr) throw FrameError("the ROS process sent a request as a callback");
                // `delivery` points into the object that `callback` owns, so it is valid only
                // within this pass of the loop.
                actor.receive(*delivery);
            }
            // The empty case must be ruled out first, since the next line dereferences the frame.
            if (!frame) throw FrameError("the ROS process closed the connection before it replied");
            if (frame->tag != FrameTag::Reply) throw FrameError("the ROS process sent a frame that is no reply");
            const std::unique_ptr<foundation::msg_svc::exchange::Reply> reply = loadReply(frame->archive, kind);
            out << "host: reply   ";
            reply->toString(out, 0);
            std::string why = mismatch(step, *reply);
            // The receiver counts over the whole run, so the step's share is a difference. If all
            // goes as expected, the goal step takes the count from 3 to 6, which gives 3.
            const std::size_t callbacks = receiver->count() - callbacksBefore;
            // Looked at only if the reply itself matched, so the first reason found is the one
            // printed and a step adds at most one failure.
            if (why.empty() && callbacks != step.expectedCallbacks) {
                why = std::to_string(callbacks) + " callbacks, expected " + std::to_string(step.expectedCallbacks);
            }
            if (!why.empty()) {
                out << "host: unexpected reply: " << why << std::endl;
                ++failures;
            }
        }
        out << "host: " << (failures == 0 ? "every reply as expected" : "some replies were not as expected")
            << " (" << archiveKindName(kind) << " archives)" << std::endl;
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        // Broken frames, failed sends and archives that raise an exception on loading all end
        // here, and the remaining steps are not sent.
        out << "host: stopped: " << e.what() << std::endl;
        return 1;
    }
}

} // namespace exchange
} // namespace rosipc
