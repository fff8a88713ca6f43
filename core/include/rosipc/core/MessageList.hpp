// The 49 request and callback message classes, each list in the order of the handler
// operations of its interface. The order is binding: the processes that implement the
// interfaces reach each operation by its position.
#pragma once

// ROSIPC_FOR_EACH_SERVICE_MESSAGE(X) expands X(Class) for the 45 requests that the ROS
// process receives through RosServiceAPI.
#define ROSIPC_FOR_EACH_SERVICE_MESSAGE(X) \
    X(CreateNodeMessage)                   \
    X(NodeInfoMessage)                     \
    X(GetCurrentTimeMessage)               \
    X(NodeIntrospectionMessage)            \
    X(CreatePublisherMessage)              \
    X(PublishMessage)                      \
    X(DeletePublisherMessage)              \
    X(CreateSubscriberMessage)             \
    X(StartStopSubscribeMessage)           \
    X(DeleteSubscriberMessage)             \
    X(CreateSvcServerMessage)              \
    X(CreateSvcClientMessage)              \
    X(RequestFromVkForSvcServerMessage)    \
    X(ResponseFromVkForSvcServerMessage)   \
    X(ResponseFromVkOnErrorMessage)        \
    X(ClientRequestTimeoutMessage)         \
    X(DeleteSvcServerMessage)              \
    X(IfSvcServerAvailableMessage)         \
    X(DeleteSvcClientMessage)              \
    X(CreateActClientMessage)              \
    X(WaitForActServerMessage)             \
    X(SendGoalToActServerMessage)          \
    X(CancelGoalMessage)                   \
    X(CancelAllGoalMessage)                \
    X(DeleteActClientMessage)              \
    X(CreateTestActServerMessage)          \
    X(ResolveNameMessage)                  \
    X(IsServerConnectedMessage)            \
    X(GetStateMessage)                     \
    X(GetResultMessage)                    \
    X(GetParamMessage)                     \
    X(SetParamMessage)                     \
    X(GetParamNamesMessage)                \
    X(HasParamMessage)                     \
    X(SearchParamMessage)                  \
    X(DeleteParamMessage)                  \
    X(CreateTfTreeMessage)                 \
    X(DeleteTfTreeMessage)                 \
    X(LookupTransformMessage)              \
    X(SendTransformMessage)                \
    X(GetFramesMessage)                    \
    X(GetBufferTimeMessage)                \
    X(SetBufferTimeMessage)                \
    X(CanTransformMessage)                 \
    X(LastUpdateMessage)

// ROSIPC_FOR_EACH_CALLBACK_MESSAGE(X) expands X(Class) for the 4 callbacks that the host
// receives through RosReceiveServiceAPI.
#define ROSIPC_FOR_EACH_CALLBACK_MESSAGE(X) \
    X(SubscribeMessage)                     \
    X(SvcServerCallbackMessage)             \
    X(SvcClientCallbackMessage)             \
    X(ActClientCallbackMessage)
