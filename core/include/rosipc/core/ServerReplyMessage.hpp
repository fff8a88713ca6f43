// ServerReplyMessage: the one reply, with which the ROS process answers any request: a
// return code, an error text and data arrays. It travels as a Reply and has no delivery.
#pragma once

#include <rosipc/core/SerializationFrame.hpp>
#include <rosipc/core/VarlokDataWrapper.hpp>

#include <foundation/msg_svc/exchange/Reply.hpp>

#include <ostream>
#include <string>

namespace ros {
namespace interprocess {
namespace util {

class ServerReplyMessage : public foundation::msg_svc::exchange::Reply {
public:
    ServerReplyMessage() = default;
    ServerReplyMessage(int returnCode, const std::string& errorInfo);
    ServerReplyMessage(int returnCode, const std::string& errorInfo, const DataArrayVector& data);
    ~ServerReplyMessage() override = default;

    // The library gives return codes no meaning; the two processes agree on them.
    int returnCode() const noexcept { return returnCode_; }
    const std::string& errorInfo() const noexcept { return errorInfo_; }
    const DataArrayVector& data() const noexcept { return data_; }

    // "Ret: <code>ErrorInfo: <text>DataLen: <number of arrays>", after whatever Reply
    // writes, and a line end.
    std::ostream& toString(std::ostream& os, int indent) const override
    {
        std::ostream& out = Reply::toString(os, indent);
        out << "Ret: " << returnCode_ << "ErrorInfo: " << errorInfo_ << "DataLen: " << data_.size()
            << std::endl;
        return out;
    }

    // Equal return codes, equal error texts and the same number of arrays. The arrays'
    // contents are not compared.
    bool protectedEquals(const Reply& other) const override;

    template <class Archive>
    void serializeImpl(Archive& ar, unsigned int version)
    {
        if (version != kMessageClassVersion) return;
        // The base pair is "ServerReply", not the class name: the peer reads it so.
        frame::serializeBase<ServerReplyMessage, Reply>(ar, "ServerReply", *this);
        ar& boost::serialization::make_nvp("ReturnCode", returnCode_);
        frame::serializeString(ar, "ErrorInfo", errorInfo_);
        serializeArrays(ar, "Data", data_);
    }

    ROSIPC_DECLARE_SERIALIZE_EXPLICIT()

private:
    int returnCode_ = 0;
    std::string errorInfo_;
    DataArrayVector data_;
};

} // namespace util
} // namespace interprocess
} // namespace ros

ROSIPC_MESSAGE_TRAITS(ros::interprocess::util::ServerReplyMessage)
