// The window's one use of the kept files (Stores.h): it reads the options
// and records, keeps what the game hands over, and hands on what the stores
// could not do, for the window to tell the player one message each. Without
// stores nothing is kept and nothing is told.
#pragma once

#include "Options.h"
#include "Records.h"

#include <QStringList>

#include <optional>

namespace store {
class SettingsStore;
class RecordsStore;
}  // namespace store

class StoresView {
public:
    StoresView(store::SettingsStore* settings, store::RecordsStore* records);

    std::optional<game::Options> loadOptions();
    std::optional<game::Records> loadRecords();
    void saveOptions(const game::Options& options);
    // Whether the status line is shown, as loadOptions() found it; none
    // without a settings store.
    std::optional<bool> statusLineShown() const;
    void saveStatusLine(bool shown);
    // Keeps the records played; returns those to carry on from (the file's,
    // other copies' rounds included), none when nothing was written.
    std::optional<game::Records> keepRecords(const game::Records& played);
    // The records the file holds now, other copies' rounds included, with
    // what `played` adds beyond them; nothing is written. None without a
    // records store.
    std::optional<game::Records> refreshRecords(const game::Records& played);
    // Keeps no records, whatever other copies added meanwhile; returns those
    // to carry on from: none left, or the file's as it was if it could not
    // be written. None without a records store.
    std::optional<game::Records> resetRecords();
    // What the stores could not do since last asked, a sentence each.
    QStringList takeProblems();

private:
    store::SettingsStore* settings_;
    store::RecordsStore* records_;
};
