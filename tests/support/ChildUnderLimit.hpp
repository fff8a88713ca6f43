// A load run in a child process whose address space is limited, reporting through a pipe
// how it ended and the resident memory it took: for the tests where memory is the point.
#pragma once

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/iterators/dataflow_exception.hpp>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>

namespace rosipc_test {

// How a load ended, as a child process can report it through a pipe.
enum class End : int { Loaded, ArchiveError, DataflowError, OutOfMemory, TooLong, OtherError, NoLimit };

struct Report {
    End end = End::OtherError;
    int code = -1;  // the archive_exception's code
    long rssBeforeKiB = 0;  // resident memory just before the load
    long peakKiB = 0;       // peak resident memory of the process after it
    char what[256] = {};
};

inline const char* endName(End e)
{
    switch (e) {
    case End::Loaded: return "loaded";
    case End::ArchiveError: return "archive_exception";
    case End::DataflowError: return "dataflow_exception";
    case End::OutOfMemory: return "bad_alloc";
    case End::TooLong: return "length_error";
    case End::OtherError: return "another exception";
    case End::NoLimit: return "setrlimit failed";
    }
    return "?";
}

inline std::ostream& operator<<(std::ostream& os, End e) { return os << endName(e); }

inline void keep(Report& r, const char* what) { std::strncpy(r.what, what, sizeof r.what - 1); }

template <class Load>
void attempt(Report& r, Load&& load)
{
    try {
        load();
        r.end = End::Loaded;
    } catch (const boost::archive::archive_exception& e) {
        r.end = End::ArchiveError;
        r.code = e.code;
        keep(r, e.what());
    } catch (const boost::archive::iterators::dataflow_exception& e) {
        r.end = End::DataflowError;
        keep(r, e.what());
    } catch (const std::bad_alloc& e) {
        r.end = End::OutOfMemory;
        keep(r, e.what());
    } catch (const std::length_error& e) {
        r.end = End::TooLong;
        keep(r, e.what());
    } catch (const std::exception& e) {
        r.end = End::OtherError;
        keep(r, e.what());
    }
}

inline long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs `load` in a child process whose address space is limited to `limit` bytes. A forked
// child starts with its parent's resident memory as its peak, so the growth a load causes
// is its peak afterwards less its resident memory before.
template <class Load>
Report inChildUnderLimit(rlim_t limit, Load&& load)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Report r;
        const rlimit rl{limit, limit};
        if (setrlimit(RLIMIT_AS, &rl) != 0) {
            r.end = End::NoLimit;
        } else {
            r.rssBeforeKiB = peakResidentKiB();
            attempt(r, load);
            r.peakKiB = peakResidentKiB();
        }
        const ssize_t written = write(pipeEnds[1], &r, sizeof r);
        _exit(written == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(pipeEnds[1]);
    Report r;
    std::size_t got = 0;
    auto* into = reinterpret_cast<char*>(&r);
    while (got < sizeof r) {
        const ssize_t n = read(pipeEnds[0], into + got, sizeof r - got);
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child process ended abnormally";
    EXPECT_EQ(got, sizeof r) << "the child process did not report";
    return r;
}

} // namespace rosipc_test
