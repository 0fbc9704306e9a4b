#pragma once

#include <juce_core/juce_core.h>

#include <csignal>
#include <sys/resource.h>

namespace orlune::test
{
/** Makes every write beyond `limit` bytes fail, even for root, for the life of the object. */
class ScopedFileSizeLimit final
{
public:
    explicit ScopedFileSizeLimit (rlim_t limit)
    {
        // Without this the kernel ends the process instead of failing the write.
        previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        getrlimit (RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = limit;
        setrlimit (RLIMIT_FSIZE, &limited);
    }

    ~ScopedFileSizeLimit()
    {
        setrlimit (RLIMIT_FSIZE, &previous);
        std::signal (SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler) (int) = nullptr;
};
} // namespace orlune::test
