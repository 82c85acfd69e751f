// Feeds arbitrary bytes to the settings reader, over lines of every type.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/platform/system/positional_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Few lines, so that short inputs reach every type.
    static constexpr vh::SettingType kTypes[] = {vh::SettingType::Text,   vh::SettingType::Int16,
                                                 vh::SettingType::Int32,  vh::SettingType::Single,
                                                 vh::SettingType::Byte,   vh::SettingType::NumText};
    vh::PositionalSettings settings(36);
    for (int line = 1; line <= settings.lineCount(); ++line)
        settings.declare(line, kTypes[(line - 1) % 6]);

    // The first byte's low bit: the readers that skip ";" and "[" lines.
    if (size > 0 && (data[0] & 1))
        settings.setCommentCharacters(";[");
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const vh::PositionalSettings::ReadReport report = settings.parse(bytes);
    if (report.linesAssigned > settings.lineCount())
        abort();
    // What is written once reads back and is written again unchanged.
    const auto declared = [] {
        vh::PositionalSettings s(36);
        for (int line = 1; line <= s.lineCount(); ++line)
            s.declare(line, kTypes[(line - 1) % 6]);
        s.setLineBreaksDroppedOnWrite(true);
        return s;
    };
    vh::PositionalSettings once = declared(), twice = declared();
    once.parse(settings.serialize());
    const QByteArray written = once.serialize();
    twice.parse(written);
    if (twice.serialize() != written)
        abort();
    return 0;
}
