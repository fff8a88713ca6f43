// Transform-tree messages: the requests with which the host has the ROS process create and
// delete a transform tree, send and look up transforms, list frames, read and set the
// buffer cache time and ask for the latest update. All nine are received by RosServiceAPI.
// Every message carries the handle first and a data-array vector last, whose contents are
// the sender's: the messages neither read nor print it.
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

// Create a transform tree in the ROS process.
class CreateTfTreeMessage
    : public foundation::msg_svc::exchange::ActorMessage<CreateTfTreeMessage, RosServiceAPI> {
public:
    // Boost's usual way of loading through a pointer default-constructs the object and lets
    // serializeImpl fill it in, so this constructor has to stay. Until the load, the handle is 0
    // and the vector is empty.
    CreateTfTreeMessage() = default;
    CreateTfTreeMessage(long handle, const DataArrayVector& data);
    ~CreateTfTreeMessage() override = default;

    long handle() const noexcept { return handle_; }
    // The reference points into this message. A caller that needs the arrays after the message is
    // gone must take its own copy of the vector.
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        // Prints two steps deeper than the caller's level: an indent of 0 reaches writeIndent as
        // 2. std::endl also flushes the stream, and returning the stream lets the caller go on
        // writing to it.
        writeIndent(os, indent + 2) << "handle: " << handle_ << std::endl;
        return os;
    }

    // One template serves both directions: ar& writes a field to an output archive and reads it
    // from an input archive. The order of the statements is therefore the layout on both sides,
    // and a field that is added, dropped or moved must change in both processes together.
    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        // Any other version returns before the archive is touched and raises no error. On a load
        // the fields keep what they held, which is handle 0 and no arrays for a
        // default-constructed message.
        if (version != kMessageClassVersion) return;
        // The Message part comes before the fields of this class, so a reader must also take it
        // first.
        frame::serializeBase<CreateTfTreeMessage, Message>(ar, "CreateTfTreeMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    // Declares what ROSIPC_DEFINE_SERIALIZE_EXPLICIT defines in a source file, as
    // ActionMessages.cpp does for its classes. The two are used in pairs, one of each per message
    // class.
    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Delete the transform tree that the handle names.
class DeleteTfTreeMessage
    : public foundation::msg_svc::exchange::ActorMessage<DeleteTfTreeMessage, RosServiceAPI> {
public:
    DeleteTfTreeMessage() = default;
    // Takes the same arguments as CreateTfTreeMessage, so the compiler can't notice when the wrong
    // one of the two is built with them. Only the type chosen says whether the tree is created or
    // deleted.
    DeleteTfTreeMessage(long handle, const DataArrayVector& data);
    ~DeleteTfTreeMessage() override = default;

    long handle() const noexcept { return handle_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "handle: " << handle_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        // The class appears twice here, as a template argument and as a string, and nothing makes
        // the two agree. When this block is copied for a new message, change both.
        frame::serializeBase<DeleteTfTreeMessage, Message>(ar, "DeleteTfTreeMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Look up the transform from the source frame to the target frame at the target time,
// waiting at most the time-out. Times are seconds and nanoseconds, carried as given.
class LookupTransformMessage
    : public foundation::msg_svc::exchange::ActorMessage<LookupTransformMessage, RosServiceAPI> {
public:
    LookupTransformMessage() = default;
    // The target frame comes before the source frame, and the time before the time-out. A
    // transform from "base" to "map" at 12.5 s, waiting 2 s, is (handle, "map", "base", 12,
    // 500000000, 2, 0, data). The two strings, like the four numbers, share a type, so swapped
    // arguments still compile.
    LookupTransformMessage(long handle, const std::string& targetFrame, const std::string& sourceFrame,
                           unsigned int targetTimeSec, unsigned int targetTimeNsec, unsigned int timeoutSec,
                           unsigned int timeoutNsec, const DataArrayVector& data);
    ~LookupTransformMessage() override = default;

    long handle() const noexcept { return handle_; }
    const std::string& targetFrame() const noexcept { return targetFrame_; }
    const std::string& sourceFrame() const noexcept { return sourceFrame_; }
    // Seconds and nanoseconds stay separate halves of one time. Code that joins them needs a
    // 64-bit type: 5 s is already 5000000000 ns, more than the 4294967295 a 32-bit unsigned int
    // can hold.
    unsigned int targetTimeSec() const noexcept { return targetTimeSec_; }
    unsigned int targetTimeNsec() const noexcept { return targetTimeNsec_; }
    unsigned int timeoutSec() const noexcept { return timeoutSec_; }
    unsigned int timeoutNsec() const noexcept { return timeoutNsec_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        // Each half of a time is printed as a plain number without padding: 12 s and 5 ns show as
        // 12 and 5, not as 12.000000005.
        writeIndent(os, indent + 2) << "Handle: " << handle_ << "Target Frame: " << targetFrame_
                                    << "Source Frame:  " << sourceFrame_
                                    << "TargetTime sec: " << targetTimeSec_
                                    << "TargetTime nsec: " << targetTimeNsec_
                                    << "TimeOut sec: " << timeoutSec_ << "TimeOut nsec: " << timeoutNsec_
                                    << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<LookupTransformMessage, Message>(ar, "LookupTransformMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        frame::serializeString(ar, "TargetFrame", targetFrame_);
        frame::serializeString(ar, "SourceFrame", sourceFrame_);
        // The archive name is "TimeSec", though the field is targetTimeSec_. Boost's XML archives
        // compare names while loading, so renaming the field is harmless but changing this string
        // alters the format.
        ar& boost::serialization::make_nvp("TimeSec", targetTimeSec_);
        ar& boost::serialization::make_nvp("TimeNsec", targetTimeNsec_);
        // Four unsigned ints follow one another here. A binary archive stores no names, so if one
        // side swapped two of them the load would still succeed, with the time and the time-out
        // mixed up.
        ar& boost::serialization::make_nvp("TimeoutSec", timeoutSec_);
        ar& boost::serialization::make_nvp("TimeoutNsec", timeoutNsec_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    std::string targetFrame_;
    std::string sourceFrame_;
    // The zero initialisers matter: without them a default-constructed message would hold
    // indeterminate numbers, and a load that stops at the version test would leave them that way.
    unsigned int targetTimeSec_ = 0;
    unsigned int targetTimeNsec_ = 0;
    unsigned int timeoutSec_ = 0;
    unsigned int timeoutNsec_ = 0;
    DataArrayVector data_;
};

// Send a transform to the tree. The transform itself travels in the data arrays: the
// message has no field of its own for it.
class SendTransformMessage
    : public foundation::msg_svc::exchange::ActorMessage<SendTransformMessage, RosServiceAPI> {
public:
    SendTransformMessage() = default;
    // An empty vector still makes a message that can be built and serialized; it then names a tree
    // but brings no transform.
    SendTransformMessage(long handle, const DataArrayVector& data);
    ~SendTransformMessage() override = default;

    long handle() const noexcept { return handle_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        // Only the handle is printed, so two different transforms sent to the same tree give
        // identical output.
        writeIndent(os, indent + 2) << "handle: " << handle_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<SendTransformMessage, Message>(ar, "SendTransformMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        // This is the statement that carries the transform. Without it the peer would receive just
        // the base part and the handle.
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Ask for the frames the tree knows; the list comes back from the ROS process.
class GetFramesMessage
    : public foundation::msg_svc::exchange::ActorMessage<GetFramesMessage, RosServiceAPI> {
public:
    GetFramesMessage() = default;
    // Holds only what the request needs. There is no field for the frame names, so the answer
    // can't be read from this object afterwards.
    GetFramesMessage(long handle, const DataArrayVector& data);
    ~GetFramesMessage() override = default;

    long handle() const noexcept { return handle_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "Availabel Frames are given as output, Handle :" << handle_
                                    << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<GetFramesMessage, Message>(ar, "GetFramesMessage", *this);
        // From here on the layout is the same as in the other messages made of a handle and
        // arrays; what sets this one apart is its type and the name of its base pair.
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Ask for the tree's buffer cache time.
class GetBufferTimeMessage
    : public foundation::msg_svc::exchange::ActorMessage<GetBufferTimeMessage, RosServiceAPI> {
public:
    GetBufferTimeMessage() = default;
    GetBufferTimeMessage(long handle, const DataArrayVector& data);
    ~GetBufferTimeMessage() override = default;

    long handle() const noexcept { return handle_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        // The sentence is a fixed label. The message holds no cache time, so the handle is the
        // only value that varies.
        writeIndent(os, indent + 2) << "Gives buffer cache time as output, Handle: " << handle_ << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<GetBufferTimeMessage, Message>(ar, "GetBufferTimeMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        // The arrays close the layout, after the handle. SetBufferTimeMessage puts its two time
        // values between these two, so the layouts of the pair are not interchangeable.
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

// Set the buffer cache time of the tree, as seconds and nanoseconds. The peer reads all
// three numbers under the name "Handle", by their position; the time is carried as given,
// neither normalised nor checked.
class SetBufferTimeMessage
    : public foundation::msg_svc::exchange::ActorMessage<SetBufferTimeMessage, RosServiceAPI> {
public:
    SetBufferTimeMessage() = default;
    // Seconds come first: a cache time of 10.5 s is passed as 10 and 500000000. Both are unsigned
    // ints, so a swap compiles and would ask for 500000000 s and 10 ns.
    SetBufferTimeMessage(long handle, unsigned int cacheTimeSec, unsigned int cacheTimeNsec,
                         const DataArrayVector& data);
    ~SetBufferTimeMessage() override = default;

    long handle() const noexcept { return handle_; }
    unsigned int cacheTimeSec() const noexcept { return cacheTimeSec_; }
    unsigned int cacheTimeNsec() const noexcept { return cacheTimeNsec_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "Gives buffer cache time as output, Handle: " << handle_
                                    << " TimeSec: " << cacheTimeSec_ << " TimeNsec: " << cacheTimeNsec_
                                    << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<SetBufferTimeMessage, Message>(ar, "SetBufferTimeMessage", *this);
        // With handle 3 and a cache time of 10 s and 500 ns, the archive gets "Handle" three
        // times, holding 3, 10 and 500 in that order. Since the names are equal, even an archive
        // that checks names can't detect a changed order, so these three statements must stay in
        // sequence.
        ar& boost::serialization::make_nvp("Handle", handle_);
        ar& boost::serialization::make_nvp("Handle", cacheTimeSec_);
        ar& boost::serialization::make_nvp("Handle", cacheTimeNsec_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    // Zero until the constructor or a load sets it; a load stopped by the version test leaves both
    // halves at 0.
    unsigned int cacheTimeSec_ = 0;
    unsigned int cacheTimeNsec_ = 0;
    DataArrayVector data_;
};

// Ask whether the transform that a LookupTransformMessage of the same fields would look
// up is available. Laid out exactly as LookupTransformMessage; the export key tells the
// two apart.
class CanTransformMessage
    : public foundation::msg_svc::exchange::ActorMessage<CanTransformMessage, RosServiceAPI> {
public:
    CanTransformMessage() = default;
    // The parameters match those of LookupTransformMessage in type and order, so a caller can ask
    // first and then look up with the very same arguments. Keep the two lists alike when one
    // changes.
    CanTransformMessage(long handle, const std::string& targetFrame, const std::string& sourceFrame,
                        unsigned int targetTimeSec, unsigned int targetTimeNsec, unsigned int timeoutSec,
                        unsigned int timeoutNsec, const DataArrayVector& data);
    ~CanTransformMessage() override = default;

    long handle() const noexcept { return handle_; }
    const std::string& targetFrame() const noexcept { return targetFrame_; }
    const std::string& sourceFrame() const noexcept { return sourceFrame_; }
    unsigned int targetTimeSec() const noexcept { return targetTimeSec_; }
    unsigned int targetTimeNsec() const noexcept { return targetTimeNsec_; }
    unsigned int timeoutSec() const noexcept { return timeoutSec_; }
    unsigned int timeoutNsec() const noexcept { return timeoutNsec_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        writeIndent(os, indent + 2) << "Handle: " << handle_ << "Target Frame: " << targetFrame_
                                    << "Source Frame:  " << sourceFrame_
                                    << "TargetTime sec: " << targetTimeSec_
                                    << "TargetTime nsec: " << targetTimeNsec_
                                    << "TimeOut sec: " << timeoutSec_ << "TimeOut nsec: " << timeoutNsec_
                                    << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        // The base pair carries this class's own name; the pairs after it repeat the names and
        // order of LookupTransformMessage. A field added to one layout has to be added at the same
        // place in the other for them to stay equal.
        frame::serializeBase<CanTransformMessage, Message>(ar, "CanTransformMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        frame::serializeString(ar, "TargetFrame", targetFrame_);
        frame::serializeString(ar, "SourceFrame", sourceFrame_);
        ar& boost::serialization::make_nvp("TimeSec", targetTimeSec_);
        ar& boost::serialization::make_nvp("TimeNsec", targetTimeNsec_);
        ar& boost::serialization::make_nvp("TimeoutSec", timeoutSec_);
        ar& boost::serialization::make_nvp("TimeoutNsec", timeoutNsec_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    std::string targetFrame_;
    std::string sourceFrame_;
    unsigned int targetTimeSec_ = 0;
    unsigned int targetTimeNsec_ = 0;
    unsigned int timeoutSec_ = 0;
    unsigned int timeoutNsec_ = 0;
    DataArrayVector data_;
};

// Ask for the time of the tree's latest update.
class LastUpdateMessage
    : public foundation::msg_svc::exchange::ActorMessage<LastUpdateMessage, RosServiceAPI> {
public:
    LastUpdateMessage() = default;
    // The arguments are a handle and arrays only; the update time asked for is not part of the
    // request.
    LastUpdateMessage(long handle, const DataArrayVector& data);
    ~LastUpdateMessage() override = default;

    long handle() const noexcept { return handle_; }
    const DataArrayVector& data() const noexcept { return data_; }

    std::ostream& toString(std::ostream& os, int indent) const override
    {
        // Another fixed label: the text speaks of the update time, but the one value printed is
        // the handle.
        writeIndent(os, indent + 2) << "Gives the latest update time of the tfTree, Handle: " << handle_
                                    << std::endl;
        return os;
    }

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        frame::serializeBase<LastUpdateMessage, Message>(ar, "LastUpdateMessage", *this);
        ar& boost::serialization::make_nvp("Handle", handle_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    long handle_ = 0;
    DataArrayVector data_;
};

} // namespace util
} // namespace interprocess
} // namespace ros

// One line for each of the nine classes above, placed after the namespaces close and therefore
// with fully qualified names. A new message class needs its line here as well as its export in a
// source file.
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CreateTfTreeMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::DeleteTfTreeMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::LookupTransformMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::SendTransformMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::GetFramesMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::GetBufferTimeMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::SetBufferTimeMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::CanTransformMessage)
ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::LastUpdateMessage)
