#include "text_tool/frame/workbench_chooser.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>

#include "common/core/directory_lister.h"
#include "common/core/text_helpers.h"
#include "common/platform/system/vb_format.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_keys.h"
#include "text_tool/frame/workbench.h"

namespace vh::workbench {

QStringList chooserPatterns() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc;*.tar"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx"),
          QStringLiteral("*.dbf;*.tbx;*.mdb;*.accdb"),
          QStringLiteral("*.wav;*.mp3"),
          QStringLiteral("*.mp4;*.flv;*.mpg;*.mpeg")};
}

bool isFileForOtherProgram(const QString &path, const QString &ownExtension) {
  const QString p = path.toUpper();
  // ".JPEG" and ".TIFF" are the same pictures as ".JPG" and ".TIF"; ".DOCX",
  // ".PNG" and ".HTM" are texts the tool reads itself.
  static const char *const endings[] = {".DBF", ".DOC", ".XLS", ".XLSX", ".MDB", ".ACCDB", ".PPT",
                                        ".PPTX", ".PUB", ".JPG", ".JPEG", ".BMP", ".GIF", ".TIF",
                                        ".TIFF", ".WMF", ".ICO", ".WAV", ".MP3", ".PDF"};
  for (const char *e : endings)
    if (p.endsWith(QLatin1String(e))) return true;
  const QString own = ownExtension.trimmed().toUpper();
  return !own.isEmpty() && p.size() >= 4 && p.right(4) == QLatin1Char('.') + own;
}

QString chooserListingTitle(const QString &title, double totalBytes, bool simpleList) {
  const QString total = formatNumber(totalBytes, QStringLiteral("###,###,###"));
  if (simpleList) return title + QStringLiteral("  |  Total size: ") + total + QStringLiteral(" )");
  return title + QStringLiteral("  | Total size: ") + total;
}

QString chooserDateFormat(bool dayFirst, bool twentyFourHour) { return fullYearListDateFormat(dayFirst, twentyFourHour); }

QString chooserAcceptCaption(int mode, int saveMode) {
  if (mode == fdmode::SetFolder) return QStringLiteral("&Set folder");
  if (saveMode == fdsave::Return) return QStringLiteral("&Return");
  if (saveMode == fdsave::Append) return QStringLiteral("&Append");
  if (saveMode == fdsave::Save) return QStringLiteral("&Save file");
  if (mode == fdmode::Lister) return QStringLiteral("Exit");
  return QStringLiteral("&Load file(s)");
}

ChooserName toggleNameExtension(const QString &name) {
  const QString lower = name.toLower();
  if (lower.endsWith(QLatin1String(".rtf")))
    return {name.left(name.size() - 4) + QStringLiteral(".txt"), QStringLiteral("*.txt")};
  if (lower.endsWith(QLatin1String(".txt")))
    return {name.left(name.size() - 4) + QStringLiteral(".rtf"), QStringLiteral("*.rtf")};
  if (!name.contains(QLatin1Char('.'))) return {name + QStringLiteral(".txt"), QStringLiteral("*.txt")};
  return {name, QString()};
}

ChooserName capitalisedToggledName(const QString &name) {
  QString text = name;
  return toggleNameExtension(UnderscoreAndTitleCase(text, 1));
}

// The suite's list keys that the text tool's chooser keeps.
static QList<FdCommand> chooserListKeys() {
  return {FdCommand::CycleFocus,     FdCommand::ToggleSpecListFocus, FdCommand::TopicalNotesModal,
          FdCommand::WebList,        FdCommand::UnicodeExplorer,     FdCommand::FileNames,
          FdCommand::Unavailable,    FdCommand::SmallExplorer,       FdCommand::Webmail,
          FdCommand::ToggleDesktop,  FdCommand::ExploreFolder,       FdCommand::AltBProgram,
          FdCommand::Clock,          FdCommand::TodaysFolders,       FdCommand::DockLeft,
          FdCommand::DockRight,      FdCommand::DockLeftFill,        FdCommand::DockRightFill,
          FdCommand::Centre,         FdCommand::CyclePattern,        FdCommand::RenameFile,
          FdCommand::ParentFolder,   FdCommand::Accept,              FdCommand::Cancel,
          FdCommand::ViewFile,       FdCommand::DeleteFiles,         FdCommand::CopyFiles,
          FdCommand::MoveFiles,      FdCommand::Preview,             FdCommand::SelectAll,
          FdCommand::AddToTopicalList, FdCommand::FindInList,        FdCommand::CreateNewFile,
          FdCommand::ApplyColumnWidths, FdCommand::RefreshList,      FdCommand::SortByName,
          FdCommand::SortBySize,     FdCommand::SortByType,          FdCommand::SortByModified,
          FdCommand::PaneWider,      FdCommand::PaneNarrower};
}

QString nextChooserPattern(const QString &current, const QStringList &patterns) {
  if (patterns.isEmpty()) return current;
  const qsizetype at = patterns.indexOf(current.trimmed());
  return patterns.value(at < 0 ? 0 : (at + 1) % patterns.size());
}

namespace {

bool simpleList() { return Host::current().setting(QStringLiteral("SimpleFileList")).toInt() == 1; }

// The plain list shows the names alone, in the same rows, so every command
// of the window that acts on the selection serves both modes.
void showDisplayMode(frmMyGetFile &dialog) {
  const bool simple = simpleList();
  dialog.ListView1->header()->setVisible(!simple);
  for (int c : {int(ColSize), int(ColType), int(ColModified)}) dialog.ListView1->setColumnHidden(c, simple);
  dialog.ListView1->setRootIsDecorated(false);
}

// The menu's "&Cancel" tells the caller (value "ChooserCancelled") that the
// choice was given up; it is off while a list file or a text-array file is
// asked for.
void prepareChooser(frmMyGetFile &dialog) {
  showDisplayMode(dialog);
  const Host &h = Host::current();
  dialog.listModel->setDateFormat(chooserDateFormat(h.setting(QStringLiteral("DayFirstDates")).toInt() == 1,
                                                    h.setting(QStringLiteral("TwentyFourHourClock")).toInt() == 1));
  const int kind = Host::current().value(QStringLiteral("ChooserKind")).toInt();
  if (kind != dialogkind::Texts && dialog.txtSearchSpec->count() > 0) {
    // Only texts to load come back with the pattern chosen last; the
    // other questions start from every file.
    dialog.txtSearchSpec->setCurrentIndex(0);
    dialog.ApplyTypeFilters();
  }
  QAction *cancel = dialog.findChild<QAction *>(QStringLiteral("mnuCancel"));
  if (!cancel) return;
  cancel->setEnabled(kind != dialogkind::ListFileToo && kind != dialogkind::TextArray);
  QObject::connect(cancel, &QAction::triggered, &dialog,
                   [] { Host::current().setValue(QStringLiteral("ChooserCancelled"), 1); });
}

void toggleDisplayMode(frmMyGetFile &dialog) {
  Host::current().setSetting(QStringLiteral("SimpleFileList"), simpleList() ? 0 : 1);
  showDisplayMode(dialog);
  dialog.clearLastListedPath();
  dialog.ListFiles();
}

FileDialogProgramCommand sortCommand(const char *name, const char *caption, const char *keys, int column) {
  return {QStringLiteral("&View"), QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(keys),
          [column](frmMyGetFile &dialog) { dialog.ColumnClick(column); }};
}

FileDialogProgramCommand listCommand(const char *menu, const char *name, const char *caption, const char *keys,
                                     FdCommand command) {
  return {QString::fromLatin1(menu), QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(keys),
          [command](frmMyGetFile &dialog) { dialog.runCommand(command); }};
}

}  // namespace

void installChooserForm() {
  FileDialogForm form;
  form.patterns = [](int) { return chooserPatterns(); };
  form.listingTitle = [](int mode, int saveMode, int, double totalBytes) {
    QString title = Host::current().value(QStringLiteral("ChooserTitle")).toString();
    if (mode == fdmode::SetFolder) title = QStringLiteral("Set folder for backup files");
    if (title.isEmpty()) title = fileDialogTitle(mode, saveMode);
    return chooserListingTitle(title, totalBytes, simpleList());
  };
  form.acceptCaption = chooserAcceptCaption;
  form.opensForeignFiles = true;
  form.foreignType = [](const QString &path) {
    return isFileForOtherProgram(path, Host::current().setting(QStringLiteral("OwnExtension")).toString());
  };
  form.keepsPattern = true;
  form.typeColumn = true;
  form.typeFilters = true;
  form.prepare = prepareChooser;
  form.focusListAtStart = true;
  form.listKeys = chooserListKeys();
  form.keyPress = [](frmMyGetFile &dialog, QWidget *where, QKeyEvent *key) {
    if (dialog.isListing()) return false;
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool inList = where == dialog.ListView1;
    if (inList && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods != Qt::NoModifier) {
      dialog.TakeSelectedFiles();
      return true;
    }
    // Ctrl+Alt+X opens the folder in the file manager here; today's
    // folders take the current one by Shift+Alt+Y.
    if (key->key() == Qt::Key_X && mods == (Qt::ControlModifier | Qt::AltModifier)) {
      dialog.runCommand(FdCommand::ExploreFolder);
      return true;
    }
    if (key->key() == Qt::Key_Y && mods == (Qt::ShiftModifier | Qt::AltModifier)) {
      dialog.runCommand(FdCommand::AddTodaysFolder);
      dialog.ListView1->setFocus();
      return true;
    }
    if (key->key() != Qt::Key_F3 || key->modifiers() != Qt::NoModifier) return false;
    // The next pattern of the box, listed at once; the focus stays where
    // the key was pressed.
    QComboBox *box = dialog.txtSearchSpec;
    const QString next = nextChooserPattern(box->currentText(), chooserPatterns());
    const int index = box->findText(next);
    if (index >= 0) box->setCurrentIndex(index);
    else box->setCurrentText(next);
    dialog.clearLastListedPath();
    dialog.ListFiles();
    where->setFocus();
    return true;
  };
  form.nameKeyPress = [](frmMyGetFile &dialog, QKeyEvent *key) {
    if (key->key() != Qt::Key_F3) return false;
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier && mods != Qt::ControlModifier) return false;
    const QString name = dialog.txtFileName->text();
    const ChooserName next = mods == Qt::ControlModifier ? capitalisedToggledName(name) : toggleNameExtension(name);
    dialog.txtFileName->setText(next.name);
    // The pattern follows the ending without listing again.
    if (!next.pattern.isEmpty()) dialog.txtSearchSpec->setCurrentText(next.pattern);
    return true;
  };
  setFileDialogForm(form);
  setFileDialogProgramCommands({
      {QStringLiteral("&View"), QStringLiteral("mnuToggleDisplayMode"), QStringLiteral("Toggle &file display mode"),
       QStringLiteral("Ctrl+Shift+F5"), toggleDisplayMode},
      sortCommand("mnuSortByName", "Sort by &name", "Ctrl+Alt+N", ColName),
      sortCommand("mnuSortBySize", "Sort by si&ze", "Ctrl+Alt+Z", ColSize),
      sortCommand("mnuSortByType", "Sort by &type", "Ctrl+Alt+T", ColType),
      sortCommand("mnuSortByDate", "Sort by &modification date", "Ctrl+Alt+M", ColModified),
      // The list's commands in the menus too; their keys are the list's, so
      // the name box keeps Ctrl+C, Delete and the others for its text.
      listCommand("&File", "mnuAddToTopicalList", "&Add file to topical list", "", FdCommand::AddToTopicalList),
      listCommand("&File", "mnuFindInList", "F&ind file in list    ( Alt-S )", "", FdCommand::FindInList),
      listCommand("&Edit", "mnuCreateNewFile", "Crea&te new file    ( Ctrl-Shift-N )", "", FdCommand::CreateNewFile),
      listCommand("&Edit", "mnuCopyFiles", "&Copy file(s)    ( Ctrl-C )", "", FdCommand::CopyFiles),
      listCommand("&Edit", "mnuMoveFiles", "&Move file(s)    ( Ctrl-X )", "", FdCommand::MoveFiles),
      listCommand("&Edit", "mnuDeleteFiles", "&Delete file(s)    ( Delete )", "", FdCommand::DeleteFiles),
      listCommand("&Edit", "mnuRenameFile", "&Rename file    ( F2 )", "", FdCommand::RenameFile),
      listCommand("&View", "mnuViewFile", "&View file", "F6", FdCommand::ViewFile),
      listCommand("&View", "mnuUnicodeCheck", "Check for &Unicode files", "", FdCommand::UnicodeCheck),
      listCommand("F&olders", "mnuRenameFolder", "&Rename folder    ( F2 )", "", FdCommand::RenameFolder),
      listCommand("F&olders", "mnuTodaysFolders", "&Todays Folders    ( Alt-Y )", "", FdCommand::TodaysFolders),
      listCommand("F&olders", "mnuAddTodaysFolder", "Add to todays folders    ( Ctrl-Alt-X )", "",
                  FdCommand::AddTodaysFolder),
      listCommand("&Misc", "mnuCustomPrograms", "Set of &custom programs    ( Alt-F10 )", "", FdCommand::CustomPrograms),
      listCommand("&Misc", "mnuWindowsExplorer", "Windows E&xplorer", "", FdCommand::ExploreFolder),
      listCommand("&Misc", "mnuBufferFileNames", "&Buffer file names", "", FdCommand::BufferNames),
      listCommand("&Misc", "mnuClock", "&Clock", "", FdCommand::Clock),
  });
}

void uninstallChooserForm() {
  setFileDialogForm(std::nullopt);
  setFileDialogProgramCommands({});
}

}  // namespace vh::workbench
