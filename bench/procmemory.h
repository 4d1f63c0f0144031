// This process's memory from /proc/self/smaps, the JACK server's shared segments left out:
// every JACK client maps them, so they say nothing of the client.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

struct ProcMemory {
    double privateMiB = 0; // Private_Clean + Private_Dirty
    double lockedMiB = 0;
};

inline ProcMemory procMemory() {
    ProcMemory m;
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool skip = false;
    long privateKb = 0, lockedKb = 0;
    while (std::getline(smaps, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first.empty())
            continue;
        if (first.back() != ':') { // a mapping's header: range, perms, offset, dev, inode, path
            std::string perms, offset, dev, inode, path;
            words >> perms >> offset >> dev >> inode >> path;
            skip = path.rfind("/dev/shm/", 0) == 0;
            continue;
        }
        if (skip)
            continue;
        long kb = 0;
        words >> kb;
        if (first == "Private_Clean:" || first == "Private_Dirty:")
            privateKb += kb;
        else if (first == "Locked:")
            lockedKb += kb;
    }
    m.privateMiB = privateKb / 1024.0;
    m.lockedMiB = lockedKb / 1024.0;
    return m;
}
