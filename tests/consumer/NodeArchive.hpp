// A node-creation request as a peer sends it: Boost's XML archive of one object saved
// through a pointer to Message, written by hand. The class is named only by its export key.
#pragma once

inline const char* const kNodeArchive = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>
<!DOCTYPE boost_serialization>
<boost_serialization signature="serialization::archive" version="18">
<Message class_id="0" class_name="ros::interprocess::util::CreateNodeMessage" tracking_level="1" version="1" object_id="_0">
	<CreateNodeMessage class_id="1" tracking_level="0" version="1"></CreateNodeMessage>
	<Name>talker</Name>
	<NameSpace>/demo</NameSpace>
	<Mode>1</Mode>
	<LogLevel>2</LogLevel>
	<LogPath>/tmp/talker.log</LogPath>
</Message>
</boost_serialization>
)";
