#pragma once

#include <csignal>

#include <sys/resource.h>

namespace quaddig::testing {

// While it lives, no file that the process writes grows past `bytes`, as on a disk that is full:
// the write that would pass the limit fails (EFBIG) and whatever came before it stays written.
// RLIMIT_FSIZE binds root as it binds any user and needs no mount, so a test that uses it runs the
// same for a player, as root on a build machine and in a container; SIGXFSZ, which would end the
// process, is ignored meanwhile.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        handlerBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handlerBefore_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*handlerBefore_)(int) = nullptr;
};

} // namespace quaddig::testing
