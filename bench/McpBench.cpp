// Figures of the "--mcp" server as an AI client sees them: the real executable
// started over pipes, no display. Each benchmark reports the median and the
// 90th percentile of its samples as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The server as a child process with its standard input and output on pipes.
class Server {
public:
    Server() {
        int in[2];
        int out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0)
            std::abort();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        char program[] = ZV_EXECUTABLE;
        char mcp[] = "--mcp";
        char* argv[] = {program, mcp, nullptr};
        if (posix_spawn(&pid_, program, &actions, nullptr, argv, environment().data()) != 0)
            std::abort();
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }

    ~Server() {
        ::close(input_);
        ::close(output_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

    void send(const std::string& line) {
        const std::string bytes = line + '\n';
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(input_, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                std::abort();
            done += size_t(n);
        }
    }

    std::string readLine() {
        for (;;) {
            const size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            char chunk[65536];
            const ssize_t n = ::read(output_, chunk, sizeof chunk);
            if (n <= 0)
                std::abort();
            buffer_.append(chunk, size_t(n));
        }
    }

private:
    // The caller's environment without a display.
    static std::vector<char*>& environment() {
        static std::vector<char*> list = [] {
            std::vector<char*> kept;
            for (char** e = environ; *e; ++e)
                if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0 &&
                    std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
                    kept.push_back(*e);
            kept.push_back(nullptr);
            return kept;
        }();
        return list;
    }

    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
    std::string buffer_;
};

void report(benchmark::State& state, std::vector<double> samplesMs) {
    if (samplesMs.empty())
        return;
    std::sort(samplesMs.begin(), samplesMs.end());
    state.counters["median_ms"] = samplesMs[samplesMs.size() / 2];
    state.counters["p90_ms"] = samplesMs[samplesMs.size() * 9 / 10];
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const std::string initialize =
    R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18",)"
    R"("capabilities":{},"clientInfo":{"name":"bench","version":"1"}}})";

// From the moment the process is started to the reply to "initialize".
void BM_StartToInitializeReply(benchmark::State& state) {
    std::vector<double> samples;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Server server;
        server.send(initialize);
        const std::string reply = server.readLine();
        const double ms = millisecondsSince(start);
        state.SetIterationTime(ms / 1000.0);
        samples.push_back(ms);
        if (reply.find("\"protocolVersion\"") == std::string::npos)
            state.SkipWithError("no initialize reply");
    }
    report(state, samples);
}
BENCHMARK(BM_StartToInitializeReply)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// For scale: starting and ending a program that does nothing, on the same machine.
void BM_StartOfAnEmptyProgram(benchmark::State& state) {
    std::vector<double> samples;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        pid_t pid = 0;
        char program[] = "/bin/true";
        char* argv[] = {program, nullptr};
        if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
            std::abort();
        int status = 0;
        ::waitpid(pid, &status, 0);
        const double ms = millisecondsSince(start);
        state.SetIterationTime(ms / 1000.0);
        samples.push_back(ms);
    }
    report(state, samples);
}
BENCHMARK(BM_StartOfAnEmptyProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// A prompt of 2,000 characters, the length of a long, careful request.
std::string longPrompt() {
    const std::string sentence =
        "You are a senior product marketer. Write a launch email for our new budgeting app for students "
        "aged 18 to 24, in a warm and direct tone, with a subject line, three short sections and one call "
        "to action; avoid jargon and keep it under 200 words. ";
    std::string prompt;
    while (prompt.size() < 2000)
        prompt += sentence;
    prompt.resize(2000);
    return prompt;
}

// From writing a check_prompt request to reading its reply, on a running server.
void BM_CheckPromptRequestToReply(benchmark::State& state) {
    Server server;
    server.send(initialize);
    server.readLine();
    const std::string request =
        R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"check_prompt",)"
        R"("arguments":{"prompt":")" +
        longPrompt() + R"("}}})";
    // The first call builds the checker's tables; the figure is for the calls after it.
    server.send(request);
    server.readLine();
    std::vector<double> samples;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        server.send(request);
        const std::string reply = server.readLine();
        const double ms = millisecondsSince(start);
        state.SetIterationTime(ms / 1000.0);
        samples.push_back(ms);
        if (reply.find("Score: ") == std::string::npos)
            state.SkipWithError("no check_prompt reply");
    }
    report(state, samples);
}
BENCHMARK(BM_CheckPromptRequestToReply)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

BENCHMARK_MAIN();
