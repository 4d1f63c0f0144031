// CPU ticks of each thread of a process (this one by default), by thread name, from /proc.
#pragma once

#include <dirent.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

// Thread id and name to user + system ticks.
inline std::map<std::string, long> threadTicks(const std::string& process = "self") {
    std::map<std::string, long> ticks;
    const std::string dir = "/proc/" + process + "/task/";
    DIR* tasks = opendir(dir.c_str());
    if (!tasks)
        return ticks;
    while (const dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(dir + entry->d_name + "/stat");
        std::string line;
        std::getline(stat, line);
        const auto open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos)
            continue;
        std::istringstream rest(line.substr(close + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14)
                utime = std::stol(field);
            if (i == 15)
                stime = std::stol(field);
        }
        ticks[std::string(entry->d_name) + " " + line.substr(open + 1, close - open - 1)] =
            utime + stime;
    }
    closedir(tasks);
    return ticks;
}

// The threads that spent ticks between two readings, on one line.
inline std::string busyThreads(const std::map<std::string, long>& before,
                               const std::map<std::string, long>& after) {
    std::string line;
    for (const auto& [name, ticks] : after) {
        const auto it = before.find(name);
        const long spent = ticks - (it == before.end() ? 0 : it->second);
        if (spent > 0)
            line += (line.empty() ? "" : ", ") + name + " " + std::to_string(spent);
    }
    return line.empty() ? "none" : line;
}
