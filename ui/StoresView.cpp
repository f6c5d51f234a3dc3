#include "StoresView.h"

#include "Stores.h"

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

std::optional<game::Records> StoresView::loadRecords()
{
    if (!records_)
        return std::nullopt;
    return records_->load();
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

std::optional<game::Records> StoresView::keepRecords(const game::Records& played)
{
    if (!records_ || !records_->save(played))
        return std::nullopt;
    return records_->kept();
}

std::optional<game::Records> StoresView::refreshRecords(const game::Records& played)
{
    if (!records_)
        return std::nullopt;
    return records_->refresh(played);
}

std::optional<game::Records> StoresView::resetRecords()
{
    if (!records_)
        return std::nullopt;
    records_->reset();
    return records_->kept();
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
