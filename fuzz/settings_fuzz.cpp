// libFuzzer target: any bytes as the settings file, with what an input puts
// where the lock is. Options read from it survive a write and a read
// unchanged, with the file's other keys, or stay as they were when the lock
// or a line that cannot be kept refuses the write; bytes
// refused give the defaults and stay whole, where they were or set aside,
// and a file left where it was is never written.
#include "FuzzFiles.h"
#include "Stores.h"

#include <QSettings>

#include <cstddef>
#include <cstdint>

using fuzzing::check;
using fuzzing::contents;

namespace {

// The keys of a settings file the game does not use, with their values.
QVariantMap otherKeys(const QString& path)
{
    const QStringList ours{"format", "side", "opponent", "match", "rounds"};
    QSettings stored(path, QSettings::NativeFormat);
    QVariantMap others;
    for (const QString& key : stored.allKeys())
        if (!ours.contains(key))
            others.insert(key, stored.value(key));
    return others;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzing::InputFolder folder;
    const QString path = folder.filePath("veltiro.conf");
    const fuzzing::Input input = fuzzing::split(data, size);
    const QByteArray& bytes = input.bytes;
    fuzzing::write(path, bytes);
    fuzzing::placeAtLock(input.atLock, path);

    store::SettingsStore store(path);
    const game::Options loaded = store.load();
    const QStringList told = store.take();
    const game::Options later{game::Mark::Cross, game::Opponent::PerfectComputer,
                              game::MatchRule::FirstTo, 3};

    if (told.isEmpty()) {
        check(game::validate(loaded) == game::OptionsProblem::None, "invalid options accepted");
        check(contents(path) == bytes, "reading changed the file");
        // What QSettings makes of the other keys, read from a copy: the
        // file itself stays unread by anything but the store.
        const QString copy = folder.filePath("copy.conf");
        fuzzing::write(copy, bytes);
        const QVariantMap others = otherKeys(copy);
        // Written back, every other byte kept, or, past what stands at the
        // lock or where a line cannot be kept, not at all.
        if (!store.save(loaded)) {
            fuzzing::checkNotSaved(store, path, bytes);
            return 0;
        }
        check(contents(path).size() <= bytes.size() + 128, "more written than the game's own lines");
        store::SettingsStore again(path);
        check(again.load() == loaded, "options changed on their way through the file");
        check(again.take().isEmpty(), "options written were refused");
        check(otherKeys(path) == others, "the file's other keys were not kept");
        return 0;
    }
    fuzzing::checkRefused(store, folder, path, bytes, told, loaded, later, input.atLock);
    return 0;
}
