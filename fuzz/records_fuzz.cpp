// libFuzzer target: any bytes as the records file. Records read from it
// survive a write and a read unchanged, with the file's other keys; bytes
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
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzing::write(path, bytes);

    store::RecordsStore store(path);
    const game::Records loaded = store.load();
    const QStringList told = store.take();
    const game::Records later{1, 1, 0, 0, 1, 1, 0, 0};

    if (told.isEmpty()) {
        check(game::validate(loaded) == game::RecordsProblem::None, "invalid records accepted");
        check(contents(path) == bytes, "reading changed the file");
        check(store.save(loaded), "records read could not be written back");
        store::RecordsStore again(path);
        check(again.load() == loaded, "records changed on their way through the file");
        check(again.take().isEmpty(), "records written were refused");
        check(QJsonDocument::fromJson(contents(path)).object() == QJsonDocument::fromJson(bytes).object(),
              "the file's other keys were not kept");
        return 0;
    }
    fuzzing::checkRefused(store, folder, path, bytes, told, loaded, later);
    return 0;
}
