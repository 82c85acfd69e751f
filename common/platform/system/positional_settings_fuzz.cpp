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

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const vh::PositionalSettings::ReadReport report = settings.parse(bytes);
    if (report.linesAssigned > settings.lineCount())
        abort();
    return 0;
}
