#pragma once
// The analytics service on this platform: each event is one JSON object a line,
// {"event": name, "params": {key: value, ...}}, appended to "analytics.log" in the data folder
// (next to the save file). The kids edition is built without it.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class AnalyticsLog {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    static void record(const std::string& event, const Params& params);
    // The log file; empty when there is no save file to put it next to.
    static std::filesystem::path filePath();
};
