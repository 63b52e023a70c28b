#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// A program from the build folder, running beside this one. One that has not ended by itself is told to.
class Program {
public:
    Program(std::string_view name, std::vector<std::string> arguments);
    ~Program();
    Program(const Program&) = delete;

    // Reads its standard error up to a line that starts so, and gives the rest of that line. Throws when none does.
    std::string AwaitLine(std::string_view start);
    double Milliseconds() const;  // since it was started
    // Passes on the errors that it logs. False when it failed.
    bool AwaitEnd();

    pid_t Id() const { return _id; }

private:
    bool ReadLine(std::string& line);

    double _started;
    pid_t _id = 0;
    std::FILE* _log = nullptr;
};

// Resident mebibytes of a process: the most so far, and now.
double PeakMemory(pid_t process);
double PresentMemory(pid_t process);

}  // namespace bench
