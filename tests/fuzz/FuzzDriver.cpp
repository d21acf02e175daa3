// A small mutation loop for the fuzz targets under gcc's sanitizers: reads the seed corpus, then
// runs the seeds and random mutations of them through the target, a given number of times or for a
// given time. A crash or a broken property stops the run; the input that caused it is written to
// "fuzz-crash.bin" in the working folder.
//
//   rr_fuzz_<target> <corpus folder> [--runs N] [--seconds S] [--seed K]

#include "tests/fuzz/FuzzTarget.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define RR_FUZZ_DEATH_CALLBACK 1
#endif

namespace {

constexpr std::size_t kMaxSize = 1 << 16;

// The input being run, kept where a dying process can still write it out.
std::string gCurrent;

void WriteCurrent() {
    const int fd = ::open("fuzz-crash.bin", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const char* data = gCurrent.data();
    std::size_t left = gCurrent.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n <= 0) break;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// Pieces that steer mutations into the places JSON readers get wrong.
const std::vector<std::string> kTokens = {
    "{", "}", "[", "]", "\"", ":", ",", "\\", "\\u0000", "\\ud800", "null", "true", "false", "-1", "0", "-0",
    "2147483647", "2147483648", "-2147483649", "9223372036854775808", "1e400", "-1e-400", "0.1", "NaN",
    "\"Value\":", "\"HasValue\":true", "\"type\":999", "\"Type\":-7", "\"id\":\"x\"", "\"name\":5",
    "\"states\":[]", "\"actions\":[{\"type\":5}]", "\"variables\":[{\"type\":[]}]", "\xff", "\xc3\x28",
    std::string(300, '['), std::string(300, '{'), "{\"a\":" + std::string(200, '['),
};

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    std::string Mutate(std::string input, const std::vector<std::string>& corpus) {
        const int steps = 1 + static_cast<int>(Below(8));
        for (int i = 0; i < steps; ++i)
            Step(input, corpus);
        if (input.size() > kMaxSize) input.resize(kMaxSize);
        return input;
    }

private:
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }

    void Step(std::string& s, const std::vector<std::string>& corpus) {
        const std::size_t at = Below(s.size() + 1);
        switch (Below(8)) {
        case 0: // flip a bit
            if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
            break;
        case 1: // a random byte
            if (!s.empty()) s[Below(s.size())] = static_cast<char>(Below(256));
            break;
        case 2: // a token
            s.insert(at, kTokens[Below(kTokens.size())]);
            break;
        case 3: { // drop a range
            if (s.empty()) break;
            const std::size_t from = Below(s.size());
            s.erase(from, 1 + Below(std::min<std::size_t>(s.size() - from, 64)));
            break;
        }
        case 4: { // repeat a range
            if (s.empty()) break;
            const std::size_t from = Below(s.size());
            const std::string piece = s.substr(from, 1 + Below(64));
            for (std::size_t n = 1 + Below(4); n > 0; --n)
                s.insert(at, piece);
            break;
        }
        case 5: { // splice with another input
            const std::string& other = corpus[Below(corpus.size())];
            const std::size_t from = Below(other.size() + 1);
            s = s.substr(0, at) + other.substr(from, Below(other.size() - from + 1));
            break;
        }
        case 6: // cut off
            s.resize(at);
            break;
        default: // a digit or a quote where the text had one
            for (char& c : s) {
                if ((c >= '0' && c <= '9') && Below(8) == 0) c = static_cast<char>('0' + Below(10));
            }
            break;
        }
    }

    std::mt19937_64 random_;
};

std::vector<std::string> ReadCorpus(const std::filesystem::path& folder) {
    std::vector<std::string> corpus;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        corpus.push_back(text.str());
    }
    return corpus;
}

void Run(const std::string& input) {
    gCurrent = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(gCurrent.data()), gCurrent.size());
}

} // namespace

void FuzzFailure(const char* what) {
    std::fprintf(stderr, "fuzz: property broken: %s\n", what);
    WriteCurrent();
    std::abort();
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder> [--runs N] [--seconds S] [--seed K]\n", argv[0]);
        return 2;
    }
    std::uint64_t runs = 1000;
    double seconds = 0.0;
    std::uint64_t seed = 1;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--runs")
            runs = std::strtoull(argv[i + 1], nullptr, 10);
        else if (flag == "--seconds")
            seconds = std::strtod(argv[i + 1], nullptr);
        else if (flag == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }
#ifdef RR_FUZZ_DEATH_CALLBACK
    __sanitizer_set_death_callback(WriteCurrent);
#endif
    // The targets log every fault they meet; the run only reports crashes.
    rr::platform::Log::SetSink([](rr::platform::LogLevel, std::string_view) {});

    const auto corpus = ReadCorpus(argv[1]);
    if (corpus.empty()) {
        std::fprintf(stderr, "fuzz: no seeds in %s\n", argv[1]);
        return 2;
    }
    for (const auto& seedInput : corpus)
        Run(seedInput);

    Mutator mutator(seed);
    std::mt19937_64 pick(seed ^ 0x9e3779b97f4a7c15ULL);
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t done = 0;
    for (;; ++done) {
        if (seconds > 0.0) {
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds) break;
        } else if (done >= runs) {
            break;
        }
        Run(mutator.Mutate(corpus[pick() % corpus.size()], corpus));
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fuzz: %llu mutated inputs and %zu seeds ran clean in %.1f s (seed %llu)\n",
                static_cast<unsigned long long>(done), corpus.size(), took, static_cast<unsigned long long>(seed));
    return 0;
}
