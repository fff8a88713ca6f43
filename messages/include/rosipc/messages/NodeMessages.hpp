// Node messages: the requests with which the host has the ROS process create a node and
// query it (information, introspection, current time, name resolution). All five are
// received by RosServiceAPI.
#pragma once

#include <rosipc/core/ActorMessage.hpp>
#include <rosipc/core/HandlerInterfaces.hpp>
#include <rosipc/core/SerializationFrame.hpp>
#include <rosipc/core/VarlokDataWrapper.hpp>

#include <ostream>
#include <string>

namespace ros {
namespace interprocess {
namespace util {

// Create a node. The one message of the family with neither a handle nor data arrays.
class CreateNodeMessage
    : public foundation::msg_svc::exchange::ActorMessage<CreateNodeMessage, RosServiceAPI> {
public:
    // Boost.Serialization default-constructs an object it loads through a pointer and fills it
    // afterwards, so this constructor has to stay, and the member initialisers below decide what
    // the object holds until then.
    CreateNodeMessage() = default;
    CreateNodeMessage(const std::string& name, const std::string& nameSpace, int mode, int logLevel,
                      const std::string& logPath);
    ~CreateNodeMessage() override = default;

    // The string accessors return references into the message, so a caller that outlives the
    // message must copy what it needs.
    const std::string& name() const noexcept { return name_; }
    const std::string& nameSpace() const noexcept { return nameSpace_; }
    int mode() const noexcept { return mode_; }
    int logLevel() const noexcept { return logLevel_; }
    const std::string& logPath() const noexcept { return logPath_; }

    // Values and the next label run together with no separator: name n, namespace s, mode 1, level
    // 2 and path p read "name: nnamespace: smode: 1log: 2logpath: p" after the indentation.
    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "name: " << name_ << "namespace: " << nameSpace_
                                    << "mode: " << mode_ << "log: " << logLevel_
                                    << "logpath: " << logPath_ << std::endl;
        return os;
    }

    // One template serves both directions: operator& writes to a saving archive and reads from a
    // loading one. The statement order is therefore the archive layout, and moving, adding or
    // dropping a field makes existing archives unreadable or misread.
    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        // With another version nothing is transferred, not even the base part; on loading, the
        // members keep the values they were constructed with.
        if (version != kMessageClassVersion) return;
        frame::serializeBase<CreateNodeMessage, Message>(ar, "CreateNodeMessage", *this);
        frame::serializeString(ar, "Name", name_);
        frame::serializeString(ar, "NameSpace", nameSpace_);
        // The name given to make_nvp becomes the element name in an XML archive, so renaming it
        // breaks XML loading; text and binary archives do not store it.
        ar& boost::serialization::make_nvp("Mode", mode_);
        ar& boost::serialization::make_nvp("LogLevel", logLevel_);
        frame::serializeString(ar, "LogPath", logPath_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    std::string name_;
    std::string nameSpace_;
    // The defaulted constructor leaves a plain int indeterminate unless it is initialised here.
    int mode_ = 0;
    // A node created from a loaded message that carries no level keeps -1.
    int logLevel_ = -1;
    std::string logPath_;
};

// Ask for information on the node that the handle names.
class NodeInfoMessage
    : public foundation::msg_svc::exchange::ActorMessage<NodeInfoMessage, RosServiceAPI> {
public:
    NodeInfoMessage() = default;
    NodeInfoMessage(long handle, const DataArrayVector& data);
    ~NodeInfoMessage() override = default;

    long handle() const noexcept { return handle_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        // Only the handle is printed; the data arrays travel in the archive but never show here.
        // Handle 7 gives "handle: 7".
        writeIndent(os, indent + 2) << "handle: " << handle_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<NodeInfoMessage, Message>(ar, "NodeInfoMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        // The arrays come last, after the handle, and a loading archive must meet them in that
        // same place.
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    // Zero is what a default-constructed message reports until a load or the other constructor
    // sets the handle.
    long handle_ = 0;
    DataArrayVector data_;
};

// Ask for the current time; the flag asks for wall-clock time.
class GetCurrentTimeMessage
    : public foundation::msg_svc::exchange::ActorMessage<GetCurrentTimeMessage, RosServiceAPI> {
public:
    GetCurrentTimeMessage() = default;
    GetCurrentTimeMessage(long handle, bool wallClockTime);
    ~GetCurrentTimeMessage() override = default;

    long handle() const noexcept { return handle_; }
    bool wallClockTime() const noexcept { return wallClockTime_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        // The flag prints as 1 or 0 unless the caller has set boolalpha on the stream, so handle 7
        // with the flag set gives "handle: 7wallClockTime: 1".
        writeIndent(os, indent + 2) << "handle: " << handle_ << "wallClockTime: " << wallClockTime_
                                    << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<GetCurrentTimeMessage, Message>(ar, "GetCurrentTimeMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        // The flag goes through the frame helper, unlike the handle, which is passed straight to
        // the archive; it ends this message, which has no data arrays.
        frame::serializeFlag(ar, "WallClockTime", wallClockTime_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    bool wallClockTime_ = false;
};

// Ask for introspection data of the node that the handle names. Laid out exactly as
// NodeInfoMessage; the export key tells the two apart.
class NodeIntrospectionMessage
    : public foundation::msg_svc::exchange::ActorMessage<NodeIntrospectionMessage, RosServiceAPI> {
public:
    NodeIntrospectionMessage() = default;
    NodeIntrospectionMessage(long handle, const DataArrayVector& data);
    ~NodeIntrospectionMessage() override = default;

    long handle() const noexcept { return handle_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        // The output is the same as that of NodeInfoMessage, so the printed line alone does not
        // tell which of the two requests it came from.
        writeIndent(os, indent + 2) << "handle: " << handle_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<NodeIntrospectionMessage, Message>(ar, "NodeIntrospectionMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Ask for a name to be resolved. Carries no handle.
class ResolveNameMessage
    : public foundation::msg_svc::exchange::ActorMessage<ResolveNameMessage, RosServiceAPI> {
public:
    ResolveNameMessage() = default;
    // The name is taken by value, so a caller may move a string in, while the data is taken by
    // const reference.
    ResolveNameMessage(std::string name, const DataArrayVector& data);
    ~ResolveNameMessage() override = default;

    const std::string& name() const noexcept { return name_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        // The label differs from the "name: " that CreateNodeMessage prints, and the data arrays
        // are again left out.
        writeIndent(os, indent + 2) << "Received Node name: " << name_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<ResolveNameMessage, Message>(ar, "ResolveNameMessage", *this);
        // With no handle in this message, the name directly follows the base part.
        frame::serializeString(ar, "Name", name_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    std::string name_;
    DataArrayVector data_;
};

} // namespace util
} // namespace interprocess
} // namespace ros

// These lines stand at global scope, after the namespaces close, and so name each class in full.
// Every class defined above has its line here.
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CreateNodeMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::NodeInfoMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::GetCurrentTimeMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::NodeIntrospectionMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::ResolveNameMessage)
