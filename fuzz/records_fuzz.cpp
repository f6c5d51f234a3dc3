// libFuzzer target: any bytes as the records file, with what an input puts
// where the lock is. Records read from it survive a write and a read
// unchanged, with the file's other keys, or stay as they were when the lock
// or the size refuses the write; bytes
// refused give no records and stay whole, where they were or set aside, and
// a file left where it was is never written.
#include "FuzzFiles.h"
#include "Stores.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

using fuzzing::check;
using fuzzing::contents;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzzing::InputFolder folder;
    const QString path = folder.filePath("records.json");
    const fuzzing::Input input = fuzzing::split(data, size);
    const QByteArray& bytes = input.bytes;
    fuzzing::write(path, bytes);
    fuzzing::placeAtLock(input.atLock, path);

    store::RecordsStore store(path);
    const game::Records loaded = store.load();
    const QStringList told = store.take();
    const game::Records later{1, 1, 0, 0, 1, 1, 0, 0};

    if (told.isEmpty()) {
        check(game::validate(loaded) == game::RecordsProblem::None, "invalid records accepted");
        check(contents(path) == bytes, "reading changed the file");
        // Written back whole, or, past what stands at the lock or past the
        // size the game reads, not at all.
        if (!store.save(loaded)) {
            fuzzing::checkNotSaved(store, path, bytes);
            check(fuzzing::blocksWrites(input.atLock) ||
                      QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact).size() > 64 * 1024,
                  "records read could not be written back");
            return 0;
        }
        check(contents(path).size() <= 64 * 1024, "written past the size the game reads");
        store::RecordsStore again(path);
        check(again.load() == loaded, "records changed on their way through the file");
        check(again.take().isEmpty(), "records written were refused");
        check(QJsonDocument::fromJson(contents(path)).object() == QJsonDocument::fromJson(bytes).object(),
              "the file's other keys were not kept");
        return 0;
    }
    fuzzing::checkRefused(store, folder, path, bytes, told, loaded, later, input.atLock);
    return 0;
}
