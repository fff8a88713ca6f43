// How a load or save ended: the code of the archive_exception it raised. A test fails
// when it raises anything else or nothing.
#pragma once

#include <boost/archive/archive_exception.hpp>

#include <gtest/gtest.h>

namespace rosipc_test {

template <class Operation>
boost::archive::archive_exception::exception_code archiveErrorOf(Operation&& operation)
{
    try {
        operation();
    } catch (const boost::archive::archive_exception& e) {
        return e.code;
    }
    ADD_FAILURE() << "the operation ended without an archive error";
    return boost::archive::archive_exception::no_exception;
}

} // namespace rosipc_test

// Under the address sanitizer, which reserves more address space than the tests' limits,
// the tests that limit a child's address space skip themselves.
#if defined(__SANITIZE_ADDRESS__)
#define ROSIPC_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROSIPC_UNDER_ASAN 1
#endif
#endif
