// libFuzzer target: any bytes as the settings file, read by hand. Settings
// read from it validate; a save changes only the values of the game's own
// lines and adds the lines it lacks, so that saving other settings first
// and then these gives what saving these at once gives; what is written
// reads back as saved, a second save changes nothing, and the file written
// through the store is those bytes. Bytes refused give the defaults.
#include "FuzzFiles.h"
#include "SettingsText.h"
#include "Stores.h"

#include <cstddef>
#include <cstdint>

using fuzzing::check;
using fuzzing::contents;
using store::SettingsText;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const store::SettingsReading reading = SettingsText::read(bytes);
    if (reading.verdict != store::Verdict::Good) {
        check(reading.options == game::Options{}, "bytes refused gave settings");
        return 0;
    }
    check(game::validate(reading.options) == game::OptionsProblem::None, "invalid settings accepted");

    const game::Options later{game::Mark::Cross, game::Opponent::PerfectComputer, game::MatchRule::FirstTo, 3};
    const QByteArray saved = SettingsText::withOptions(bytes, later);
    const store::SettingsReading back = SettingsText::read(saved);
    check(back.verdict == store::Verdict::Good && back.options == later, "what was saved does not read back");
    check(SettingsText::withOptions(saved, later) == saved, "a second save changed the file");
    check(SettingsText::withOptions(saved, reading.options) == SettingsText::withOptions(bytes, reading.options),
          "a save changed more than the game's own values");
    check(saved.size() <= bytes.size() + 128, "more written than the game's own lines");

    // Through the store, from a file, when it is within the size the game reads.
    if (bytes.size() > 64 * 1024 || saved.size() > 64 * 1024)
        return 0;
    const fuzzing::InputFolder folder;
    const QString path = folder.filePath("veltiro.conf");
    fuzzing::write(path, bytes);
    store::SettingsStore settings(path);
    check(settings.load() == reading.options, "the store read other settings");
    settings.take();  // what load() tells (an unknown status-line value, say) is not the save's
    check(settings.save(later), "settings read could not be saved");
    check(settings.take().isEmpty(), "a save that went through was told");
    check(contents(path) == saved, "the store wrote other bytes");
    return 0;
}
