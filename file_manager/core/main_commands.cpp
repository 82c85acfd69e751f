#include "file_manager/core/main_commands.h"

#include "common/platform/system/list_file.h"

namespace vh::shelver {

QList<MainCommandEntry> parseMainCommands(const QByteArray &bytes) {
  // A list an editor saved with lone CRs or lone LFs has its three lines an
  // entry all the same.
  ListFileOptions options;
  options.skipComments = true;
  const QStringList lines = splitListLines(bytes, options);
  QList<MainCommandEntry> entries;
  for (qsizetype i = 0; i < lines.size(); i += 3) {
    MainCommandEntry e;
    e.name = lines.at(i);
    e.key = i + 1 < lines.size() ? lines.at(i + 1) : QString();
    e.code = i + 2 < lines.size() ? lines.at(i + 2) : QString();
    e.whole = i + 2 < lines.size();
    e.heading = e.whole && !e.name.isEmpty() && e.key.isEmpty();
    entries << e;
  }
  return entries;
}

namespace {
// The items of the menus in bar order; an item without a code is nullptr.
const QList<QList<const char *>> &menuItems() {
  static const QList<QList<const char *>> items = {
    {"Bro&wse files and folders", "Two drive display", "File information", "Directory information    ( Ctrl-Shift-I )", "Files in tree branch", "Si&ze of directory / branch", "Refresh drive list", "Folder operations", "Manipulate folders", "Find fo&lder/ copy tree    ( Ctrl-Alt-F11 )", "S&orting options for file display", "File attributes for di&sk / display", "&Hold list column widths    ( Ctrl-Shift-H )", "Remove USB drive    ( Ctrl-Shift-R )"},
    {"&Recent files / folders", "&Add file to this group", "Show sets of files    ( Alt-F5 )", "&Load text editor", "Edit &current file", "Load file tem&plate    ( Alt-F8 )", "Build co&mposite file", "&Deconstruct composite file", "Alter &file names", "Alter si&ze of image files", "Con&vert file type    ( Ctrl-Shift-V )", "Capture screen    ( Ctrl-Shift-C )", "&Windows/Program options"},
    {"&View file    ( SpaceBar )", "&Edit file    ( Return )", "&New file via edit", "Create new file    ( Ctrl-Shift-N )", "Append clipboard data to file", "View Windows &clipboard    ( Ctrl-Alt-V )", "C&umulative clipboard", "Websites with your browser", "Internet &browser    ( Alt-B )", "&Open file with ...    ( Alt-Backspace )", "&Select custom program    ( Ctrl-Backspace )", "Prev&iew files   ( Alt-V )", "Tile vie&w files   ( Alt-T )", "Toggle full / split screen", "Show QuickView box", "&Play list of sound files   ( Ctrl-Alt-P )", "Re-read file listing    ( Insert )", "&Display of grid items", "Program window si&ze", "Check bo&xes in list of files", "&Remove ticks in check boxes", "Select all chec&ked items", "Set date filter for listing", "View lo&g file", "Appearance    ( Alt-A )"},
    {"&Copy files   ( F10 )", "&Move files   ( Shift-F10 )", "De&lete file(s)", "Delete file(s) on several drives", "Re&name file    ( F2 )", "Rename &Unicode file", "Rename file(s) on several drives", "&Duplicate   ( Ctrl-Insert )", "Batc&h copy", "Batch e&xecute commands", "Open \"files pending\" window", "&Quick copy file names    ( Ctrl+Shift-F )", "Make &list of selected files    ( Ctrl+Shift-L )", "Collect file names from &folders", "Copy file list to &buffer", "Set short term folder", "Goto short term folder"},
    {"Batch back&up", "&Backup one drive", "Backup &selected directories", "&Archive files", "&Date stamp for files", "Chec&k for overlong names    ( Alt-L )", "&Windows Explorer", "Scan disk d&rive"},
    {"Load pro&gram(s)", nullptr, "Load Clipboard Viewer", "Favou&rite locations", "Hold current folder location    ( Ctrl-Alt-F12 )", "&User and system folders", "Folders visited in work session    ( Alt-X )", "&Topical list of files", "Add file/folder to topical &list", "&Your current files", "Load group of selected files    ( Alt-F12 )", "&Word count on files    ( Alt-F2 )", "Ti&me and date", "&Quick calendar   ( Alt-F9 )", "Load &calculator    ( Ctrl+Shift-5 )", "Show wall&paper", "Set of custom programs", "Settings"},
  };
  return items;
}
}  // namespace

QString mainMenuCaptionForCode(const QString &code) {
  const QStringList parts = code.split(QLatin1Char('.'));
  if (parts.size() != 2) return {};
  bool okMenu = false, okItem = false;
  const int menu = parts[0].toInt(&okMenu), item = parts[1].toInt(&okItem);
  if (!okMenu || !okItem || parts[0] != QString::number(menu) || parts[1] != QString::number(item)) return {};
  if (menu < 1 || menu > menuItems().size()) return {};
  const QList<const char *> &row = menuItems().at(menu - 1);
  if (item < 1 || item > row.size() || !row.at(item - 1)) return {};
  return QString::fromLatin1(row.at(item - 1));
}

QStringList mainCommandKeyCodes() {
  return {QStringLiteral("Ctrl-Alt-F5"),   QStringLiteral("Ctrl-Shift-Y"), QStringLiteral("Ctrl-Alt-X"),
          QStringLiteral("Ctrl-Alt-D"),    QStringLiteral("Ctrl-Shift-D"), QStringLiteral("Ctrl-Shift-F"),
          QStringLiteral("Ctrl-Shift-L"),  QStringLiteral("Ctrl-Shift-C"), QStringLiteral("Ctrl-Shift-W"),
          QStringLiteral("Alt-S"),         QStringLiteral("Ctrl-Shift-E"), QStringLiteral("Ctrl-Alt-Back"),
          QStringLiteral("Shift-Alt-B"),   QStringLiteral("Alt-D"),        QStringLiteral("Ctrl-J"),
          QStringLiteral("Alt-U"),         QStringLiteral("Ctrl-Alt-U")};
}

}  // namespace vh::shelver
