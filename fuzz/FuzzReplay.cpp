// The fuzz targets without libFuzzer: every file named (or in a folder named) is run through the target, then a
// number of inputs made from them by small, repeatable mutations (bits flipped, bytes set to edge values, counts
// made huge or negative, pieces cut out, repeated or cut off). The test command runs it with a fixed seed, so a
// run is quick and the same every time. A crash or a broken promise stops it naming the input; `--dump N FILE`
// writes mutation N of that seed to FILE instead of running anything, to be kept as a reproduction.
//
//     <target>_replay [--mutations N] [--seed S] [--dump N FILE] FILE_OR_FOLDER...
#include "FuzzTarget.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

struct Input
{
    std::string name;
    Bytes bytes;
};

void Collect(const std::string& path, std::vector<Input>& inputs)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        std::fprintf(stderr, "%s: not there, left out\n", path.c_str());
        return;
    }
    if (S_ISDIR(info.st_mode)) {
        std::vector<std::string> names;
        if (DIR* folder = opendir(path.c_str())) {
            while (const dirent* entry = readdir(folder)) {
                if (entry->d_name[0] != '.') {
                    names.push_back(entry->d_name);
                }
            }
            closedir(folder);
        }
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            Collect(path + "/" + name, inputs);
        }
        return;
    }
    std::ifstream file(path, std::ios::binary);
    inputs.push_back({path, Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())});
}

// One small change of `bytes`, of a kind that reaches a reader's checks: values at the edges of their range, a
// length or count word made huge, data cut short or doubled.
void Mutate(Bytes& bytes, std::mt19937& random)
{
    auto below = [&](size_t n) { return n == 0 ? size_t(0) : size_t(random() % n); };
    static const uint8_t edgeBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    static const uint32_t edgeWords[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x00010000u, 0x0000FFFFu};
    switch (random() % 6) {
    case 0:
        if (!bytes.empty()) {
            bytes[below(bytes.size())] ^= uint8_t(1u << (random() % 8));
        }
        break;
    case 1:
        if (!bytes.empty()) {
            bytes[below(bytes.size())] = edgeBytes[random() % std::size(edgeBytes)];
        }
        break;
    case 2:
        if (bytes.size() >= 4) {
            const uint32_t word = edgeWords[random() % std::size(edgeWords)];
            std::memcpy(&bytes[below(bytes.size() - 3)], &word, 4);
        }
        break;
    case 3:
        bytes.resize(below(bytes.size() + 1));
        break;
    case 4: {
        const size_t from = below(bytes.size());
        const size_t count = std::min(below(64) + 1, bytes.size() - from);
        bytes.erase(bytes.begin() + long(from), bytes.begin() + long(from + count));
        break;
    }
    default: {
        const size_t from = below(bytes.size());
        const size_t count = std::min(below(64) + 1, bytes.size() - from);
        const Bytes piece(bytes.begin() + long(from), bytes.begin() + long(from + count));
        bytes.insert(bytes.begin() + long(below(bytes.size() + 1)), piece.begin(), piece.end());
        break;
    }
    }
}

// What is being run, for the message of a crash.
const char* running = "";
long runningMutation = -1;
unsigned runningSeed = 0;

void SayWhatCrashed(int signal)
{
    if (runningMutation >= 0) {
        std::fprintf(stderr, "crashed on mutation %ld of seed %u (write it out with --dump)\n", runningMutation,
                     runningSeed);
    } else {
        std::fprintf(stderr, "crashed on %s\n", running);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Run(const Bytes& bytes)
{
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}
}  // namespace

int main(int argc, char** argv)
{
    long mutations = 0;
    unsigned seed = 1;
    long dumped = -1;
    std::string dumpPath;
    std::vector<Input> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--mutations" && i + 1 < argc) {
            mutations = std::strtol(argv[++i], nullptr, 10);
        } else if (argument == "--seed" && i + 1 < argc) {
            seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        } else if (argument == "--dump" && i + 2 < argc) {
            dumped = std::strtol(argv[++i], nullptr, 10);
            dumpPath = argv[++i];
            mutations = std::max(mutations, dumped + 1);
        } else {
            Collect(argument, inputs);
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s [--mutations N] [--seed S] [--dump N FILE] FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    std::signal(SIGSEGV, SayWhatCrashed);
    std::signal(SIGABRT, SayWhatCrashed);
    std::signal(SIGFPE, SayWhatCrashed);
    if (dumped < 0) {
        for (const Input& input : inputs) {
            running = input.name.c_str();
            Run(input.bytes);
        }
    }
    std::mt19937 random(seed);
    runningSeed = seed;
    for (long i = 0; i < mutations; ++i) {
        Bytes bytes = inputs[random() % inputs.size()].bytes;
        const int changes = 1 + int(random() % 4);
        for (int c = 0; c < changes; ++c) {
            Mutate(bytes, random);
        }
        if (i == dumped) {
            std::ofstream(dumpPath, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                              std::streamsize(bytes.size()));
            return 0;
        }
        if (dumped < 0) {
            runningMutation = i;
            Run(bytes);
        }
    }
    std::printf("%zu inputs and %ld mutations of them, seed %u: no fault\n", inputs.size(), mutations, seed);
    return 0;
}
