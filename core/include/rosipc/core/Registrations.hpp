// Ties every program that includes a message header to librosipc, where the classes are
// registered.
#pragma once

namespace ros {
namespace interprocess {
namespace util {

// The registration entry point. librosipc registers every message class with
// Boost.Serialization from its static initializers, so loading by export key needs the
// library loaded and nothing more. A program that only loads through the transport and
// calls virtual operations names no symbol of librosipc, and a linker that drops unneeded
// libraries (--as-needed, the default on Debian) leaves it out: the program then knows no
// class at all. Every translation unit that includes a message header calls this function
// while the program starts, which makes the program need librosipc. It returns true;
// the registrations are complete before any caller can reach it, and nobody has to call
// it by hand.
bool linkMessageRegistrations() noexcept;

namespace detail {
inline const bool messageRegistrationsLinked = linkMessageRegistrations();
} // namespace detail

} // namespace util
} // namespace interprocess
} // namespace ros
