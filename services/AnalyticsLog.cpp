/*
 * Appends each event to a log beside the preferences file, opening and closing the file every
 * time.
 */
#include "services/AnalyticsLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/Edition.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/store/PreferenceStore.h"

std::filesystem::path AnalyticsLog::filePath() {
    engine::PreferenceStore* store = Prefs::store();
    // Without a store there is no folder to write to; record() takes the empty path as a reason to
    // drop the event.
    if (!store)
        return {};
    return store->file().parent_path() / "analytics.log";
}

void AnalyticsLog::record(const std::string& event, const Params& params) {
    // The kids edition records nothing.
    if (edition::kKids)
        return;
    std::filesystem::path file = filePath();
    if (file.empty())
        return;
    nlohmann::json line;
    line["event"] = event;
    // Set explicitly so that an event without parameters writes {} and not null.
    line["params"] = nlohmann::json::object();
    for (const auto& [key, value] : params)
        line["params"][key] = value;
    std::ofstream out(file, std::ios::app);
    if (!out) {
        engine::log::warn("AnalyticsLog: cannot write " + file.string());
        return;
    }
    out << line.dump() << '\n';
}
