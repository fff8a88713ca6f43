// What the library registers: exactly the 50 message classes are exported, each loads by
// its key alone and reaches its own handler operation; the two bases have type keys but
// cannot be created from an archive.
#include "support/ExportedClasses.hpp"
#include "support/RecordingHandlers.hpp"

#include <rosipc/core/ActorMessage.hpp>

#include <foundation/msg_svc/exchange/Transport.hpp>

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/extended_type_info.hpp>
#include <boost/serialization/extended_type_info_typeid.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace rosipc_test {
namespace {

using foundation::msg_svc::exchange::ActorMessageAPI;
using foundation::msg_svc::exchange::ArchiveKind;
using foundation::msg_svc::exchange::Message;
using foundation::msg_svc::exchange::Reply;
using ros::interprocess::util::RosReceiveServiceAPI;
using ros::interprocess::util::RosServiceAPI;

std::string keyOf(const char* className) { return std::string("ros::interprocess::util::") + className; }

// A text archive that names `key` for an object saved through a pointer, at class
// version 2, so that nothing of the object is read and it keeps its default state.
std::string archiveNaming(const std::string& key)
{
    return "22 serialization::archive 18 0 " + std::to_string(key.size()) + " " + key + " 1 2 0\n";
}

template <class Base>
std::string dynamicKey(const Base& object)
{
    const auto* type =
        boost::serialization::extended_type_info_typeid<Base>::get_const_instance().get_derived_extended_type_info(
            object);
    return type != nullptr && type->get_key() != nullptr ? type->get_key() : "";
}

TEST(Registry, EveryExportedClassLoadsByItsKeyAndReachesItsOwnOperation)
{
    ASSERT_EQ(std::size(kExported), 50u);
    for (const Exported& e : kExported) {
        const std::string key = keyOf(e.className);
        SCOPED_TRACE(key);
        if (e.receiver == Receiver::None) {
            const std::unique_ptr<Reply> reply =
                foundation::msg_svc::exchange::loadReply(archiveNaming(key), ArchiveKind::Text);
            EXPECT_EQ(dynamicKey(*reply), key);
            continue;
        }
        const std::unique_ptr<Message> message =
            foundation::msg_svc::exchange::loadMessage(archiveNaming(key), ArchiveKind::Text);
        EXPECT_EQ(dynamicKey(*message), key);
        if (e.receiver == Receiver::Service) {
            auto handler = std::make_shared<RecordingService>();
            auto* receiver = dynamic_cast<ActorMessageAPI<RosServiceAPI>*>(message.get());
            ASSERT_NE(receiver, nullptr);
            EXPECT_EQ(dynamic_cast<ActorMessageAPI<RosReceiveServiceAPI>*>(message.get()), nullptr);
            receiver->deliver(std::shared_ptr<RosServiceAPI>(handler));
            ASSERT_EQ(handler->calls.size(), 1u);
            EXPECT_EQ(handler->calls[0].operation, e.className);
            EXPECT_EQ(handler->calls[0].message, dynamic_cast<const void*>(message.get()));
        } else {
            auto handler = std::make_shared<RecordingReceiver>();
            auto* receiver = dynamic_cast<ActorMessageAPI<RosReceiveServiceAPI>*>(message.get());
            ASSERT_NE(receiver, nullptr);
            EXPECT_EQ(dynamic_cast<ActorMessageAPI<RosServiceAPI>*>(message.get()), nullptr);
            receiver->deliver(std::shared_ptr<RosReceiveServiceAPI>(handler));
            ASSERT_EQ(handler->calls.size(), 1u);
            EXPECT_EQ(handler->calls[0].operation, e.className);
            EXPECT_EQ(handler->calls[0].message, dynamic_cast<const void*>(message.get()));
        }
    }
}

// An XML archive, by hand, whose pointer names `key` as its class.
std::string xmlArchiveNaming(const std::string& key)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
           "<!DOCTYPE boost_serialization>\n"
           "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
           "<Message class_id=\"0\" tracking_level=\"1\" version=\"1\" class_name=\"" +
           key + "\" object_id=\"_0\"></Message>\n</boost_serialization>\n";
}

// A base has a type key, so Boost finds it by the key an archive names; loading must then
// refuse it as a class it cannot create, not crash.
TEST(Registry, AnArchiveNamingABaseIsRefusedAsAnUnregisteredClass)
{
    for (const char* key : {"foundation::msg_svc::exchange::Message", "foundation::msg_svc::exchange::Reply"}) {
        SCOPED_TRACE(key);
        EXPECT_NE(boost::serialization::extended_type_info::find(key), nullptr);
        const std::pair<std::string, ArchiveKind> archives[] = {
            {archiveNaming(key), ArchiveKind::Text},
            {archiveNaming(key), ArchiveKind::PolymorphicText},
            {xmlArchiveNaming(key), ArchiveKind::Xml},
            {xmlArchiveNaming(key), ArchiveKind::PolymorphicXml},
        };
        for (const auto& [archive, kind] : archives) {
            for (bool asReply : {false, true}) {
                try {
                    if (asReply) {
                        (void)foundation::msg_svc::exchange::loadReply(archive, kind);
                    } else {
                        (void)foundation::msg_svc::exchange::loadMessage(archive, kind);
                    }
                    ADD_FAILURE() << "a base was created from an archive";
                } catch (const boost::archive::archive_exception& e) {
                    EXPECT_EQ(e.code, boost::archive::archive_exception::unregistered_class) << e.what();
                }
            }
        }
    }
}

// The export of a class instantiates Boost's guid initializer for it; the library's
// symbols therefore name every exported class, and nothing else may be exported.
TEST(Registry, TheLibraryExportsExactlyTheFiftyClasses)
{
    const std::string command = std::string("nm -C --defined-only '") + ROSIPC_LIBRARY_FILE + "'";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_NE(pipe, nullptr);
    const std::string marker = "boost::archive::detail::extra_detail::init_guid<";
    std::set<std::string> exported;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        const std::string text = line;
        const std::size_t at = text.find(marker);
        if (at == std::string::npos) continue;
        const std::size_t start = at + marker.size();
        exported.insert(text.substr(start, text.find('>', start) - start));
    }
    std::set<std::string> expected;
    for (const Exported& e : kExported) expected.insert(keyOf(e.className));
    EXPECT_EQ(exported, expected);
}

} // namespace
} // namespace rosipc_test
