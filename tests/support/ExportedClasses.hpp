// Every class the library exports, written by hand: the 45 requests received by
// RosServiceAPI in their handler order, the 4 callbacks received by RosReceiveServiceAPI,
// and the reply, which no handler receives.
#pragma once

#include <string>

namespace rosipc_test {

// Splits the table into its three groups: 45 Service entries, 4 Callback entries and one None, 50
// in all.
enum class Receiver { Service, Callback, None };

// Has to stay an aggregate with its members in this order, since the table fills each entry from a
// brace list of name, then receiver.
struct Exported {
    // Points at a string literal in the table, so it stays valid for the whole run and is not to
    // be freed. The names carry no namespace.
    const char* className;
    Receiver receiver;
};

// Every class the library exports, by hand; the requests in their handler order.
inline const Exported kExported[] = {
    {"CreateNodeMessage", Receiver::Service},
    {"NodeInfoMessage", Receiver::Service},
    {"GetCurrentTimeMessage", Receiver::Service},
    {"NodeIntrospectionMessage", Receiver::Service},
    {"CreatePublisherMessage", Receiver::Service},
    {"PublishMessage", Receiver::Service},
    {"DeletePublisherMessage", Receiver::Service},
    {"CreateSubscriberMessage", Receiver::Service},
    {"StartStopSubscribeMessage", Receiver::Service},
    {"DeleteSubscriberMessage", Receiver::Service},
    {"CreateSvcServerMessage", Receiver::Service},
    {"CreateSvcClientMessage", Receiver::Service},
    {"RequestFromVkForSvcServerMessage", Receiver::Service},
    {"ResponseFromVkForSvcServerMessage", Receiver::Service},
    {"ResponseFromVkOnErrorMessage", Receiver::Service},
    {"ClientRequestTimeoutMessage", Receiver::Service},
    {"DeleteSvcServerMessage", Receiver::Service},
    {"IfSvcServerAvailableMessage", Receiver::Service},
    {"DeleteSvcClientMessage", Receiver::Service},
    {"CreateActClientMessage", Receiver::Service},
    {"WaitForActServerMessage", Receiver::Service},
    {"SendGoalToActServerMessage", Receiver::Service},
    {"CancelGoalMessage", Receiver::Service},
    {"CancelAllGoalMessage", Receiver::Service},
    {"DeleteActClientMessage", Receiver::Service},
    {"CreateTestActServerMessage", Receiver::Service},
    {"ResolveNameMessage", Receiver::Service},
    {"IsServerConnectedMessage", Receiver::Service},
    {"GetStateMessage", Receiver::Service},
    {"GetResultMessage", Receiver::Service},
    {"GetParamMessage", Receiver::Service},
    {"SetParamMessage", Receiver::Service},
    {"GetParamNamesMessage", Receiver::Service},
    {"HasParamMessage", Receiver::Service},
    {"SearchParamMessage", Receiver::Service},
    {"DeleteParamMessage", Receiver::Service},
    {"CreateTfTreeMessage", Receiver::Service},
    {"DeleteTfTreeMessage", Receiver::Service},
    {"LookupTransformMessage", Receiver::Service},
    {"SendTransformMessage", Receiver::Service},
    {"GetFramesMessage", Receiver::Service},
    {"GetBufferTimeMessage", Receiver::Service},
    {"SetBufferTimeMessage", Receiver::Service},
    {"CanTransformMessage", Receiver::Service},
    {"LastUpdateMessage", Receiver::Service},
    {"SubscribeMessage", Receiver::Callback},
    {"SvcServerCallbackMessage", Receiver::Callback},
    {"SvcClientCallbackMessage", Receiver::Callback},
    {"ActClientCallbackMessage", Receiver::Callback},
    {"ServerReplyMessage", Receiver::None},
};

// Searches from the front for an exact, case-sensitive match. "PublishMessage" gives the sixth
// entry, a Service one, while "publishMessage" or a name with a namespace in front gives null. The
// result points into the table itself, so the caller does not own it.
inline const Exported* findExported(const std::string& className)
{
    // Bound by reference because the address of the entry is returned; a copy would leave the
    // caller with a dangling pointer.
    for (const Exported& e : kExported) {
        // The std::string on the left makes this a comparison of text, not of pointers.
        if (className == e.className) return &e;
    }
    // An unknown name is an ordinary result, so a caller has to test for null before using the
    // entry.
    return nullptr;
}

} // namespace rosipc_test
