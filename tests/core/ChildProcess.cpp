/*
 * Forks, runs prepare and then, if it returned no text, work in the child, and sends the child's
 * text back through a pipe. The parent reads until the pipe closes, reaps the child, and reports a
 * signal in place of the text.
 */
#include "ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

namespace hw::test {

std::string RunInChild(const std::function<std::string()>& work,
                       const std::function<std::string()>& prepare)
{
    int ends[2];
    if (pipe(ends) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child < 0)
        return "no child";
    if (child == 0) {
        close(ends[0]);
        std::string result = prepare ? prepare() : std::string();
        if (result.empty())
            result = work();
        const ssize_t written = write(ends[1], result.data(), result.size());
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    // The parent must close its own write end, or read would never see end of file and the loop
    // would block.
    close(ends[1]);
    std::string result;
    char buffer[256];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "the child ended with signal " + std::to_string(WTERMSIG(status));
    return result;
}

} // namespace hw::test
