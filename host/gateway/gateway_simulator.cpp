// A stand-in for the transmission gateway. It takes the name of an API file, reads the flat file that the API file
// names and writes "zPorta.log" in its own folder, where the gateway keeps its log. It sends nothing anywhere.
//
// The API file holds "KEY=value" lines:
//   FLAT=<path>      the flat file to read; "NK2.FLT" beside the API file when absent
//   OUTCOME=accept   "RETURN CODE 00" (the default)
//   OUTCOME=reject   "RETURN CODE 99"
//   OUTCOME=crash    ends abnormally before it writes a log
//   OUTCOME=silent   ends without writing a log
//   OUTCOME=cut      ends abnormally after its log's first lines, before the "RETURN CODE" line
//   EXIT=<n>         the exit code, 0 by default
//   WAIT=<seconds>   stalls this long before it reads anything, as a gateway does when the network hangs
//   LINGER=<seconds> stays this long after it wrote its log
//   RECEIVED=<folder> keeps the flat file as it read it in that folder, as "<process id>.FLT", as customs would
//                    receive it
//   OUTLIVE=1        goes on when the program that started it is gone, as a gateway of its own would
//   GO=<path>        ends a stall or a linger as soon as a file lies at that path, for a test to say when
//   PID=<path>       writes its process id into that file before anything else
// Otherwise a stall or a linger ends early when the program that started the simulator is gone.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> readSettings(const fs::path& apiFile)
{
    std::map<std::string, std::string> settings;
    std::ifstream in(apiFile);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (const auto equals = line.find('='); equals != std::string::npos)
            settings[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return settings;
}

// The flat file as it lies now; none when it cannot be read.
std::optional<std::string> readFlatFile(const fs::path& flatFile)
{
    std::ifstream in(flatFile, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts the declarations (BGM lines) and the lines of the flat file; -1 lines when it could not be read.
std::pair<int, int> countFlatFile(const std::optional<std::string>& content)
{
    if (!content)
        return {0, -1};
    std::istringstream in(*content);
    int declarations = 0;
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines)
        declarations += line.rfind("BGM ", 0) == 0 ? 1 : 0;
    return {declarations, lines};
}

// Waits the seconds given or until a file lies at `go` (when given), or until `parent`, the program that started
// this one, has ended; false in that case. A parent that died before this program looked at it leaves it to the
// system's first process. No parent (0): the whole time.
bool stall(const std::string& seconds, pid_t parent, const std::string& go)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(seconds.c_str()));
    for (; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
        if (parent != 0 && (getppid() != parent || parent == 1))
            return false;
        if (!go.empty() && fs::exists(go))
            return true;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const pid_t office = getppid();
    std::cout << "Gateway simulator: nothing is transmitted to the authority." << std::endl;
    if (argc < 2) {
        std::cerr << "usage: darvolex_gateway <API file>" << std::endl;
        return 2;
    }
    const fs::path apiFile = argv[1];
    auto settings = readSettings(apiFile);
    const fs::path flatFile = settings.count("FLAT") ? fs::path(settings["FLAT"]) : apiFile.parent_path() / "NK2.FLT";
    const fs::path logFile = fs::path(argv[0]).parent_path() / "zPorta.log";
    const std::string outcome = settings.count("OUTCOME") ? settings["OUTCOME"] : "accept";
    const int exitCode = settings.count("EXIT") ? std::atoi(settings["EXIT"].c_str()) : 0;
    const pid_t parent = settings.count("OUTLIVE") ? 0 : office;
    if (settings.count("PID"))
        std::ofstream(settings["PID"]) << getpid() << std::endl;

    // An office that died while the stand-in stalled must find no log written after its death.
    if (!stall(settings["WAIT"], parent, settings["GO"]))
        return exitCode;
    if (outcome == "crash")
        std::abort();
    if (outcome == "silent")
        return exitCode;

    const std::optional<std::string> content = readFlatFile(flatFile);
    if (content && settings.count("RECEIVED"))
        std::ofstream(fs::path(settings["RECEIVED"]) / (std::to_string(getpid()) + ".FLT"), std::ios::binary)
            << *content;
    const auto [declarations, lines] = countFlatFile(content);
    const bool accepted = outcome == "accept" && lines > 0;
    std::ofstream log(logFile, std::ios::binary | std::ios::trunc);
    log << "GATEWAY SIMULATOR - NOTHING WAS TRANSMITTED\r\n";
    log << "FILE " << flatFile.string() << "\r\n";
    log << "DECLARATIONS " << declarations << " LINES " << lines << "\r\n";
    if (outcome == "cut") {
        log.close();
        std::abort();
    }
    log << "RETURN CODE " << (accepted ? "00" : "99") << "\r\n";
    log.close();
    stall(settings["LINGER"], parent, settings["GO"]);
    return exitCode;
}
