// Feeds arbitrary bytes to the readers of what comes from outside the
// program: VH_Shelver.ini (the values the window checks stay in their
// ranges; the file written has its 858 lines and reads back the same), the
// command line (a start folder is absolute, a switch has its mode),
// EXT_PROG.LST (entries without line breaks) and VH_Shelver.rec (360
// slots; the record written has its 720 lines and reads back the same).

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

#include "file_manager/core/command_line.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/recent_files.h"
#include "file_manager/core/shelver_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::shelver;
  // The settings' default paths lie in the program's folder, which only an
  // application knows.
  static QCoreApplication *app = [] {
    static int argc = 1;
    static char name[] = "shelver_input_fuzz";
    static char *argv[] = {name, nullptr};
    return new QCoreApplication(argc, argv);
  }();
  (void)app;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  ShelverSettings s;
  s.parse(bytes);
  if (s.number(line::SortColumn) < 0 || s.number(line::SortColumn) > 3) abort();
  for (const int n : {line::SortOrder, line::DayFirst, line::TwentyFourHour})
    if (s.number(n) < 0 || s.number(n) > 1) abort();
  const QByteArray written = s.serialize();
  if (written.count("\r\n") != kSettingsLines || written.count('\n') != kSettingsLines) abort();
  ShelverSettings back;
  back.parse(written);
  for (int n = 1; n <= kSettingsLines; ++n)
    if (back.lines().lineText(n) != s.lines().lineText(n)) abort();

  const CommandLine command = parseCommandLine(QString::fromUtf8(bytes));
  if (!command.startFolder.isEmpty() && !command.startFolder.startsWith(QLatin1Char('/')) &&
      !(command.startFolder.size() >= 2 && command.startFolder[1] == QLatin1Char(':')))
    abort();
  if (command.batchMode < 0 || command.batchMode > 2) abort();
  if (command.batchMode != 0 && (command.twoDrives || !command.startFolder.isEmpty())) abort();

  const QList<ExtensionProgram> extensionPrograms = parseExtensionPrograms(bytes);
  for (const ExtensionProgram &e : extensionPrograms)
    if (e.extension.contains(QLatin1Char('\n')) || e.program.contains(QLatin1Char('\n'))) abort();
  // A list the writer takes reads back as the entries it kept.
  QString listProblem;
  const QByteArray listWritten = serializeExtensionPrograms(extensionPrograms, &listProblem);
  if (listProblem.isEmpty()) {
    QList<ExtensionProgram> kept;
    for (const ExtensionProgram &e : extensionPrograms)
      if (e.extension != QLatin1String("---")) kept << e;
    const QList<ExtensionProgram> listBack = parseExtensionPrograms(listWritten);
    if (listBack.size() != kept.size()) abort();
    for (qsizetype i = 0; i < kept.size(); ++i)
      if (listBack[i].extension != kept[i].extension || listBack[i].program != kept[i].program) abort();
  }

  RecentFiles recent;
  recent.parse(bytes);
  if (recent.RecentPaths.size() != kRecentSlots || recent.RecentTimes.size() != kRecentSlots) abort();
  const QByteArray record = recent.serialize();
  if (record.count("\r\n") != 2 * kRecentSlots || record.count('\n') != 2 * kRecentSlots) abort();
  RecentFiles recentBack;
  if (!recentBack.parse(record).isEmpty()) abort();
  if (recentBack.RecentPaths != recent.RecentPaths || recentBack.RecentTimes != recent.RecentTimes) abort();
  return 0;
}
