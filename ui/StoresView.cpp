/*
 * Stands between the window and the two stores, either of which may be null. Without a settings
 * store, reads give nullopt and writes do nothing; without a records store, changes gather in
 * unkept_, so records() and resetRecords() still work for this run.
 */
#include "StoresView.h"

#include "Stores.h"

#include <QStringList>

#include <cstdio>

StoresView::StoresView(store::SettingsStore* settings, store::RecordsStore* records)
    : settings_(settings), records_(records)
{
}

std::optional<game::Options> StoresView::loadOptions()
{
    if (!settings_)
        return std::nullopt;
    return settings_->load();
}

void StoresView::saveOptions(const game::Options& options)
{
    if (settings_)
        settings_->save(options);
}

std::optional<bool> StoresView::statusLineShown() const
{
    if (!settings_)
        return std::nullopt;
    return settings_->statusLineShown();
}

void StoresView::saveStatusLine(bool shown)
{
    if (settings_)
        settings_->saveStatusLine(shown);
}

void StoresView::keepRecords(const game::RecordsChange& change)
{
    if (records_)
        records_->add(change);
    else
        game::apply(unkept_, change);
}

game::Records StoresView::records()
{
    return records_ ? records_->records() : unkept_;
}

void StoresView::resetRecords()
{
    if (records_)
        records_->resetRecords();
    else
        unkept_ = {};
}

void StoresView::keepPendingAtQuit()
{
    // Problems are taken after each writePending(), so that failures of this last write are among
    // them.
    QStringList problems;
    if (settings_) {
        settings_->writePending();
        problems << settings_->take();
    }
    if (records_) {
        records_->writePending();
        problems << records_->take();
    }
    // Converted to the locale's encoding, since the error stream takes bytes and not a QString.
    for (const QString& problem : problems)
        std::fprintf(stderr, "veltiro: %s\n", problem.toLocal8Bit().constData());
}

QStringList StoresView::takeProblems()
{
    QStringList problems;
    if (settings_)
        problems << settings_->take();
    if (records_)
        problems << records_->take();
    return problems;
}
