// libFuzzer target: any bytes as the records file of 0.8, carried over into
// a records database made where none exists. Records read from it go into
// the database as they were, valid; bytes refused give no records and one
// message; either way the old file stays as it was, byte for byte, and is
// never set aside.
#include "FuzzFiles.h"
#include "OldRecordsFile.h"
#include "Stores.h"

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
    const QString oldPath = folder.filePath("records.json");
    const QString path = folder.filePath("records.sqlite");
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzzing::write(oldPath, bytes);

    const store::RecordsReading reading = store::OldRecordsFile::read(bytes);
    check(reading.verdict != store::Verdict::Good || game::validate(reading.records) == game::RecordsProblem::None,
          "invalid records accepted");
    store::RecordsStore store(path, oldPath);
    const game::Records carried = store.records();
    const QStringList told = store.take();
    if (reading.verdict == store::Verdict::Good) {
        check(told.isEmpty(), "records read were refused");
        check(carried == reading.records, "records changed on their way into the database");
    } else {
        check(told.size() == 1, "bytes refused were not told once");
        check(carried == game::Records{}, "bytes refused gave records");
    }
    check(store::RecordsStore::readOnly(path, oldPath).records == carried, "the database does not hold them");
    check(contents(oldPath) == bytes, "the old file changed");
    check(folder.files() == QStringList({"records.json", "records.sqlite"}), "files other than the two");
    return 0;
}
