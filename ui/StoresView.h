// The window's one use of the kept files (Stores.h): it reads the options,
// hands each round's change of the records to the store, reads the records
// for the records box, and hands on what the stores could not do, for the
// window to tell the player one message each. The records database is
// opened when first needed, never before the window shows. Without stores
// nothing is kept and nothing is told; the records box then shows this
// run's rounds.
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
    void saveOptions(const game::Options& options);
    // Whether the status line is shown, as loadOptions() found it; none
    // without a settings store.
    std::optional<bool> statusLineShown() const;
    void saveStatusLine(bool shown);
    // Adds what a round changed to the records, in one transaction; what
    // cannot be written now stays pending in the store.
    void keepRecords(const game::RecordsChange& change);
    // What the records hold now, other copies' rounds included: what the
    // records box shows.
    game::Records records();
    // Empties the records, other copies' rounds included.
    void resetRecords();
    // At quit: writes what is still pending, and prints on the error stream
    // what could not be, as no window is left to tell it.
    void keepPendingAtQuit();
    // What the stores could not do since last asked, a sentence each.
    QStringList takeProblems();

private:
    store::SettingsStore* settings_;
    store::RecordsStore* records_;
    game::Records unkept_;  // without a records store: this run's records
};
