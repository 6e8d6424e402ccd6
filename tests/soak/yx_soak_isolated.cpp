// Runs a sequence in a child process of its own and tells its result back: see yxSoakIsolated.
#include "yx_soak_edits.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Writes straight to a file descriptor, so that what a child wrote is there even when it aborts.
class DescriptorBuffer : public std::streambuf
{
public:
    explicit DescriptorBuffer(int fd) : m_fd(fd) {}

protected:
    int_type overflow(int_type c) override
    {
        if (c == traits_type::eof())
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* data, std::streamsize size) override
    {
        std::streamsize written = 0;
        while (written < size)
        {
            const ssize_t n = ::write(m_fd, data + written, size_t(size - written));
            if (n <= 0)
                break;
            written += n;
        }
        return written;
    }

private:
    int m_fd;
};

// Marks the result a child writes after its trace lines (which start with the edit's number).
const char kResult[] = "\n=result ";

} // namespace

// The child traces each edit to a pipe and then writes its result, so that a child that does not end
// normally still tells at which edit it stopped; what it writes to the standard error (an assertion's or
// a sanitizer's report) becomes part of such a failure.
std::optional<YXSoakFailure> yxSoakIsolated(const std::function<std::optional<YXSoakFailure>(std::ostream&)>& run)
{
    int channel[2];
    std::FILE* errors = std::tmpfile();
    // The child's temporary files go into a folder of its own, removed here however the child ended.
    std::string folder = (std::filesystem::temp_directory_path() / "yx_soak_XXXXXX").string();
    if (!errors || ::pipe(channel) != 0 || !::mkdtemp(folder.data()))
    {
        std::perror("yx_soak: a pipe or a temporary folder");
        std::exit(2);
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0)
    {
        std::perror("yx_soak: fork");
        std::exit(2);
    }
    if (child == 0)
    {
        ::close(channel[0]);
        ::dup2(::fileno(errors), STDERR_FILENO);
        ::setenv("TMPDIR", folder.c_str(), 1);
        DescriptorBuffer buffer(channel[1]);
        std::ostream out(&buffer);
        const std::optional<YXSoakFailure> failure = run(out);
        out << kResult;
        if (failure)
            out << failure->edit << "\n" << failure->what;
        ::close(channel[1]);
        // A normal exit, so that the leak check of a sanitized build still runs.
        std::exit(0);
    }
    ::close(channel[1]);
    std::string told;
    char chunk[65536];
    for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) != 0;)
    {
        if (n > 0)
            told.append(chunk, size_t(n));
        else if (errno != EINTR)
            break;
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::string report;
    std::rewind(errors);
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, errors)) > 0;)
        report.append(chunk, n);
    std::fclose(errors);

    const size_t result = told.find(kResult);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && result != std::string::npos)
    {
        const std::string rest = told.substr(result + std::strlen(kResult));
        if (rest.empty())
            return std::nullopt;
        const size_t line = rest.find('\n');
        return YXSoakFailure{size_t(std::strtoul(rest.c_str(), nullptr, 10)),
                             line == std::string::npos ? std::string() : rest.substr(line + 1)};
    }
    // Stopped on the way: the edit under way is the last one the trace began ("12 Move: ...").
    size_t edit = 0;
    std::string kind = "?";
    for (size_t at = 0; at < told.size();)
    {
        const size_t end = told.find('\n', at);
        const std::string line = told.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const size_t space = line.find(' ');
        const size_t colon = line.find(':');
        if (!line.empty() && line[0] >= '0' && line[0] <= '9' && space != std::string::npos && colon > space)
        {
            edit = size_t(std::strtoul(line.c_str(), nullptr, 10));
            kind = line.substr(space + 1, colon - space - 1);
        }
        at = end == std::string::npos ? told.size() : end + 1;
    }
    const std::string how = WIFSIGNALED(status)
                                ? "the process ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                                      strsignal(WTERMSIG(status)) + ")"
                                : "the process ended with status " + std::to_string(WEXITSTATUS(status));
    // The report's first line belongs to the failure's first line: the shrinker keeps to the same report.
    const size_t start = report.find_first_not_of("\r\n");
    return YXSoakFailure{edit, kind + ": " + how + ": " + (start == std::string::npos ? "" : report.substr(start))};
}

std::optional<YXSoakFailure> yxSoakRunIsolated(const std::vector<YXSoakEdit>& edits)
{
    return yxSoakIsolated([&edits](std::ostream& trace) { return yxSoakRun(edits, &trace); });
}
