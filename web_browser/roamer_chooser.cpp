#include "web_browser/roamer_chooser.h"

#include "common/browser_window/browser_window.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/name_dialogs.h"
#include "common/core/rename_window.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/core/directory_lister.h"
#include "common/core/dispatcher.h"
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/lister_program_window.h"
#include "common/file_dialogs/file_operations.h"
#include "common/platform/system/drives.h"
#include "common/text_windows/clock_window.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/file_dialogs/file_pick.h"
#include "common/core/folder_tree.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/viewer_dialogs/image_view_window.h"
#include "web_browser/text_editor.h"

namespace vh::roamer {

namespace {
const QString kKind = QStringLiteral("ChooserKind");
int chooserKind() { return Host::current().value(kKind, chooserkind::Open).toInt(); }
}  // namespace

QStringList chooserPatterns() { return standardPatternsWithoutSuiteFiles(); }

bool isViewerPicture(const QString &path) {
  static const char *const endings[] = {".jpg", ".jpeg", ".bmp", ".gif", ".tif", ".png", ".wmf", ".ico", ".pcx"};
  const QString lower = path.toLower();
  for (const char *ending : endings)
    if (lower.endsWith(QLatin1String(ending))) return true;
  return false;
}

QString chooserDateFormat(bool dayFirst, bool twentyFourHours) { return fullYearListDateFormat(dayFirst, twentyFourHours); }

namespace {
// "Internet browser" over the chooser, a little inside its edges; its
// status bar stays as the user last left it during the run.
void showInternalBrowser(frmMyGetFile &dialog, const QString &address) {
  static BrowserState state = [] {
    BrowserState s;
    s.finderForm = true;
    s.chooseFile = [] {
      const QString before = QDir::currentPath();
      FileDialogRequest ask;
      ask.kind = FileDialogRequest::Open;
      ask.title = QStringLiteral("Load an internet file from disk");
      ask.filters = {QStringLiteral("Internet files (*.htm;*.html;*.xhtml)"), QStringLiteral("All files (*.*)")};
      const std::optional<QString> chosen = RunFileDialog(ask);
      QDir::setCurrent(before);
      return chosen ? *chosen : QString();
    };
    return s;
  }();
  state.homeAddress = address;
  state.place = [&dialog](QWidget &window) {
    if (auto *browser = dynamic_cast<frmBrowser *>(&window)) ApplyMenuFont(browser->menuBar);
    restoreWindowPlacement(&window, insetBy(placementOf(&dialog), 360), &dialog);
  };
  frmBrowser::showModal(state, address, 0, &dialog);
  state.place = nullptr;
}
}  // namespace

void viewChosenFile(frmMyGetFile &dialog, const QString &path) {
  // With nothing listed the text window takes the file viewed last, or a
  // new text when none was viewed yet in this run.
  static QString viewedBefore;
  if (path.isEmpty()) return ShowTextEditorOnFile(viewedBefore, &dialog);
  viewedBefore = path;
  const QString lower = path.toLower();
  if (lower.endsWith(QLatin1String(".lnk")) || lower.endsWith(QLatin1String(".url")) ||
      lower.endsWith(QLatin1String(".pbk"))) {
    if (!openWithDesktop(QUrl::fromLocalFile(path))) ShowCannotLocate(path);
    return;
  }
  // The user's viewer program serves the one extension set with it; the
  // ending is compared on the name's last four characters.
  const Host &h = Host::current();
  const QString extension = h.setting(QStringLiteral("ViewerExtension")).toString();
  if (!extension.isEmpty() && path.right(4).toUpper() == QLatin1Char('.') + extension) {
    const QString viewer = h.setting(QStringLiteral("ViewerProgram")).toString();
    if (viewer.isEmpty() || !QFileInfo(viewer).isFile()) {
      ShowCannotLocate(viewer);
      return;
    }
    startProgramOrTell(ProgramStart{viewer, {path}, QString()});
    return;
  }
  if (isViewerPicture(path)) {
    QWidget *main = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    frmViewImage::showModal(path, main ? main : &dialog, &dialog);
    return;
  }
  if (lower.endsWith(QLatin1String(".doc"))) {
    if (msgBox(QStringLiteral("This file has the extension .DOC and is probably a Word file.\r\n\r\n"
                              "Do you wish to load it with Microsoft Word ?\r\n\r\n"
                              "(otherwise the internal file viewer will be used)\r\n"),
               mb::YesNo | mb::Question | mb::DefaultButton2) == mb::Yes) {
      const OfficeProgram word = LocateOfficeProgram(QStringLiteral("WINWORD.EXE"));
      if (!word.found) {
        ShowCannotLocate(QStringLiteral("WINWORD.EXE"));
        return;
      }
      ProgramStart start;
      start.program = word.program;
      start.arguments = word.arguments + QStringList{path};
      startProgramOrTell(start);
      return;
    }
  }
  for (const char *ending : {".htm", ".html", ".xhtml", ".asp", ".cgi"})
    if (lower.endsWith(QLatin1String(ending))) return showInternalBrowser(dialog, path);
  ShowTextEditorOnFile(path, &dialog);
}

QString chooserTitle(int kind, int fileCount, double totalBytes) {
  const QString count = QString::number(fileCount);
  QString title;
  switch (kind) {
    case chooserkind::SaveCurrent: title = QStringLiteral("Save current file  ( ") + count; break;
    case chooserkind::SaveScreen: title = QStringLiteral("Save screen to image file  ( ") + count; break;
    case chooserkind::Lister: title = QStringLiteral("Directory lister  ( ") + count; break;
    default: title = QStringLiteral("Retrieve a file  ( ") + count; break;
  }
  return title + QStringLiteral(" files matching *.*") + QStringLiteral("  |  Total size: ") +
         formatNumber(totalBytes, QStringLiteral("###,###,###"));
}

namespace {
FileDialogProgramCommand command(const char *menu, const char *name, const char *caption, const char *keys,
                                 std::function<void(frmMyGetFile &)> run) {
  return {QString::fromLatin1(menu), QString::fromLatin1(name), QString::fromLatin1(caption), QString::fromLatin1(keys),
          std::move(run)};
}

// The small name windows take the width the user last gave them (settings
// line 95) once it is wider than their own, and stand in the screen's
// middle.
template <class Window>
void takeNameWindowPlace(Window &window, int ownWidthTwips) {
  const int kept = Host::current().setting(kNamePromptWidthRole, 0).toInt();
  if (kept > ownWidthTwips) window.resize(twipsToPixels(kept), window.height());
  CentreFormOnScreen(&window, nullptr);
}

void openInSiblingEditor(frmMyGetFile &dialog) {
  const QString name = dialog.txtFileName->text();
  const int answer = msgBox(QStringLiteral("Load image editor with this file?\r\n\r\n") + name,
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  const QString argument = answer == mb::Yes ? joinFolderName(dialog.listedFolder(), name) : QString();
  LaunchOptions options;
  options.bringRunningCopyToFront = false;
  RunSuiteProgram(QString::fromLatin1(kImageEditorProgram), argument, options);
}

// The viewer program and its extension live in settings lines 12 and 13;
// the window works on its own values and hands them back.
void setViewerProgram(frmMyGetFile &dialog) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ListerProgram"), h.setting(QStringLiteral("ViewerProgram")));
  h.setValue(QStringLiteral("ListerExtension"), h.setting(QStringLiteral("ViewerExtension")));
  frmListerProgram::showModal(&dialog, ListerForm::Browser);
  h.setSetting(QStringLiteral("ViewerProgram"), h.value(QStringLiteral("ListerProgram")));
  h.setSetting(QStringLiteral("ViewerExtension"), h.value(QStringLiteral("ListerExtension")));
}

void infoOnSelectedFile(frmMyGetFile &dialog) {
  const QStringList names = dialog.selectedNames();
  if (names.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  // A file gone since the listing is said to be absent, with no size; the
  // browser's window has no Explorer button.
  ShortFormLayout layout;
  layout.explorerButton = false;
  ShowFileInformationTexts(listFileInfoTexts(joinFolderName(dialog.listedFolder(), names.last()),
                                             QDateTime::currentDateTime()),
                           &dialog, layout);
}
}  // namespace

namespace {
// Names the folder gave that lead to no file (bytes the system's encoding
// cannot read): listed, but said together once the listing is done.
void unreadableNamesListed(frmMyGetFile &dialog) {
  QString names;
  for (int i = 0; i < dialog.listModel->rowCount(); ++i)
    if (const FileRow &row = dialog.listModel->row(i); !row.nameReachable()) names += row.name + QStringLiteral("\r\n");
  if (names.isEmpty()) return;
  if (msgBox(QStringLiteral("Errors reading file(s) - possibly due to Unicode symbols.\r\n\r\n") + names +
                 QStringLiteral("\r\nLoad Windows Explorer to check?"),
             mb::YesNo | mb::Exclamation) == mb::Yes)
    ExploreFolder(dialog.listedFolder(), &dialog);
}

// The bottom row, from the right: "&Cancel", "Vie&w", "&Info" and the
// accept button 120 twips apart, the name line from its left edge to just
// before them; no name window button and no character count.
void placeBottomRow(frmMyGetFile &dialog) {
  dialog.lblNoOfChars->setVisible(false);
  dialog.cmdFileNames->setVisible(false);
  dialog.lblleftMargin->setVisible(false);
  const int gap = twipsToPixels(120);
  const int top = dialog.cmdNoLoad->y();
  const int height = dialog.cmdNoLoad->height();
  int right = dialog.width() - gap;
  const auto place = [&](QWidget *w) {
    if (!w) return;
    const int width = w->width() > 0 ? w->width() : twipsToPixels(1200);
    right -= width;
    w->setGeometry(right, top, width, height);
    right -= gap;
  };
  place(dialog.cmdNoLoad);
  place(dialog.findChild<QPushButton *>(QStringLiteral("cmdView")));
  place(dialog.findChild<QPushButton *>(QStringLiteral("cmdInfo")));
  place(dialog.cmdRetrieve);
  const QRect name = dialog.txtFileName->geometry();
  const int left = twipsToPixels(120);
  dialog.txtFileName->setGeometry(left, name.y(), std::max(0, right - left), name.height());
}

// "&Info" (the folder's facts) and "Vie&w" beside the accept button.
void addBottomButtons(frmMyGetFile &dialog) {
  const auto add = [&dialog](const char *name, const QString &caption, std::function<void()> run) {
    auto *b = new QPushButton(caption, &dialog);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->resize(twipsToPixels(1200), dialog.cmdNoLoad->height());
    b->show();
    QObject::connect(b, &QPushButton::clicked, &dialog, std::move(run));
  };
  add("cmdInfo", QStringLiteral("&Info"), [&dialog] { dialog.DirectoryInfo(); });
  add("cmdView", QStringLiteral("Vie&w"), [&dialog] { dialog.ViewSelectedFile(); });
}

// Over the main window, a quarter inch inside its edges, within the work
// area.
void placeOverMainWindow(frmMyGetFile &dialog) {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  restoreWindowPlacement(&dialog, insetBy(placementOf(main), 360), main);
}

const QString kMaximised = QStringLiteral("ChooserMaximised");

// The chooser opens maximised when it was left so, and keeps its state
// for the next opening when it closes.
class MaximisedKeeper : public QObject {
 public:
  explicit MaximisedKeeper(frmMyGetFile &dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.installEventFilter(this);
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == &dialog_ && event->type() == QEvent::Hide && !dialog_.isMinimized())
      Host::current().setSetting(kMaximised, dialog_.isMaximized() ? 1 : 0);
    return false;
  }

 private:
  frmMyGetFile &dialog_;
};

void keepMaximisedState(frmMyGetFile &dialog) {
  if (Host::current().setting(kMaximised, 0).toInt() == 1) dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
  new MaximisedKeeper(dialog);
}
}  // namespace

QList<FileDialogToolButton> chooserToolBar() {
  const auto button = [](const char *name, const char *tip, QStyle::StandardPixmap picture, const char *menu) {
    return FileDialogToolButton{QString::fromLatin1(name), QString::fromLatin1(tip), int(picture),
                                QString::fromLatin1(menu)};
  };
  return {
      button("cmdExit", "Exit this level", QStyle::SP_DialogCloseButton, ""),
      button("cmdCentreOnScreen", "Centre on screen", QStyle::SP_TitleBarNormalButton, "mnuView_CentreScreen"),
      button("cmdWindowsExplorer", "Windows Explorer", QStyle::SP_DirOpenIcon, "mnuMisc_Explorer"),
      button("cmdDeleteFile", "Delete file", QStyle::SP_TrashIcon, "mnuEdit_Delete"),
      button("cmdRenameFile", "Rename file", QStyle::SP_FileLinkIcon, "mnuEdit_Rename"),
      button("cmdDuplicateFile", "Duplicate file", QStyle::SP_FileIcon, "mnuEdit_Duplicate"),
      button("cmdNewFolder", "Make new folder", QStyle::SP_FileDialogNewFolder, "mnuFolder_New"),
      button("cmdDeleteFolder", "Delete empty folder", QStyle::SP_DirClosedIcon, "mnuFolder_Delete"),
      button("cmdRenameFolder", "Rename folder", QStyle::SP_DirLinkIcon, "mnuFolder_Rename"),
      button("cmdClock", "Show time and date", QStyle::SP_MessageBoxInformation, "mnuMisc_DateTime"),
      button("cmdFileInfo", "File information", QStyle::SP_FileDialogInfoView, "mnuView_InfoOnFile"),
      button("cmdToggleScreen", "Toggle full/split screen", QStyle::SP_TitleBarMaxButton, "mnuView_ToggleScreen"),
      button("cmdFavLocs", "Show favourite locations", QStyle::SP_DirHomeIcon, "mnuFolders_FavLocs"),
      button("cmdViewThisFile", "View file", QStyle::SP_FileDialogContentsView, "mnuFile_View"),
      // Greyed with "&Load" in the directory lister, where it takes nothing.
      button("cmdProceed", "Proceed with operation", QStyle::SP_DialogOkButton, "mnuLoad"),
  };
}

QList<FileDialogBarRow> chooserCommandBar() {
  const auto toTree = [](frmMyGetFile &d) { d.dirTree->setFocus(); };
  return {
      {QStringLiteral("Favourite Locations"), [toTree](frmMyGetFile &d) { d.ShowFavouriteLocations(); toTree(d); }},
      // The maker's small file explorer, a new copy each time.
      {QStringLiteral("File Scanner"),
       [](frmMyGetFile &) {
         LaunchOptions options;
         options.bringRunningCopyToFront = false;
         RunSuiteProgram(QString::fromLatin1(kFileScannerProgram), QString(), options);
       }},
      {QStringLiteral("Short term folder"), [toTree](frmMyGetFile &d) { d.GotoShortTermFolder(); toTree(d); }},
      {QStringLiteral("My Documents"), [toTree](frmMyGetFile &d) { d.GotoDocumentsFolder(); toTree(d); }},
      {QStringLiteral("Downloads folder"), [toTree](frmMyGetFile &d) { d.GotoDesktopOrDownloads(1); toTree(d); }},
      {QStringLiteral("Desktop folder"), [toTree](frmMyGetFile &d) { d.GotoDesktopOrDownloads(0); toTree(d); }},
      {QStringLiteral("Pagewright"), [](frmMyGetFile &d) { openInSiblingEditor(d); }},
      {QStringLiteral("Windows Explorer"), [](frmMyGetFile &d) { ExploreFolder(d.listedFolder(), &d); }},
      {QStringLiteral("Show Desktop"), [](frmMyGetFile &) { ToggleDesktop(); }},
      {QStringLiteral("Exit this level"), [](frmMyGetFile &d) { d.close(); }},
  };
}

QList<FileDialogProgramCommand> chooserCommands() {
  return {
      command("&File", "mnuLoad", "&Load", "F12", [](frmMyGetFile &d) { d.AcceptChoice(); }),
      command("&File", "mnuNoLoad", "&No load", "", [](frmMyGetFile &d) {
        Host::current().ChosenFile.clear();
        d.Cancel();
      }),
      command("&Edit", "MenuEdit_MarkAll", "&Mark all    ( Ctrl-A )", "", [](frmMyGetFile &d) { d.SelectAll(); }),
      command("&Edit", "mnuEdit_Copy", "&Copy file(s)    ( Ctrl-C )", "", [](frmMyGetFile &d) { d.CopyOrMoveSelectedFiles(1); }),
      command("&Edit", "mnuEdit_Move", "&Move file(s)    ( Ctrl-X )", "", [](frmMyGetFile &d) { d.CopyOrMoveSelectedFiles(2); }),
      command("&Edit", "mnuEdit_Delete", "&Delete file(s)", "Shift+Del", [](frmMyGetFile &d) { d.DeleteSelectedFiles(); }),
      command("&Edit", "mnuEdit_Rename", "&Rename file    ( F2 )", "", [](frmMyGetFile &d) {
        // The list shows the new name at once.
        d.RenameSelectedFile();
        d.RefreshFileList();
      }),
      command("&Edit", "mnuEdit_Duplicate", "D&uplicate file", "Ctrl+Ins", [](frmMyGetFile &d) { d.DuplicateSelectedFile(); }),
      command("&View", "mnuView_NewFile", "&New file", "F5", [](frmMyGetFile &d) { ShowTextEditor(&d); }),
      command("&View", "mnuView_InfoOnFile", "&Info on file", "Ctrl+I", infoOnSelectedFile),
      command("&View", "mnuFile_View", "&View file", "F6", [](frmMyGetFile &d) { d.ViewSelectedFile(); }),
      command("&View", "mnuView_CentreScreen", "&Centre on screen", "", [](frmMyGetFile &d) { d.CentreScreen(); }),
      command("&View", "mnuView_ViewerProgram", "&Set your viewer program", "", setViewerProgram),
      command("F&older", "mnuFolder_New", "&Make folder", "F8", [](frmMyGetFile &d) { d.NewFolder(); }),
      command("F&older", "mnuFolder_Delete", "&Remove folder", "Shift+F8", [](frmMyGetFile &d) {
        Host::current().DialogResult = 0;
        d.DeleteFolder();
      }),
      command("F&older", "mnuFolder_Rename", "Re&name folder    ( F2 )", "", [](frmMyGetFile &d) { d.RenameFolder(); }),
      command("F&older", "mnuFolders_FavLocs", "&Favourite locations", "Ctrl+Shift+F12",
              [](frmMyGetFile &d) { d.ShowFavouriteLocations(); }),
      command("F&older", "mnuFolders_SetShortTerm", "Set short term folder", "", [](frmMyGetFile &d) { d.SetShortTermFolder(); }),
      command("F&older", "mnuFolders_GotoShortTerm", "Goto short term folder", "Ctrl+Shift+F11",
              [](frmMyGetFile &d) { d.GotoShortTermFolder(); }),
      command("&Miscellaneous", "mnuMisc_Explorer", "Open e&xplorer window", "Ctrl+Shift+F9",
              [](frmMyGetFile &d) { ExploreFolder(d.listedFolder(), &d); }),
      command("&Miscellaneous", "mnuMisc_DateTime", "&Date/time", "Shift+F11", [](frmMyGetFile &d) { frmShowTimer::showModal(&d); }),
  };
}

void installRoamerChooser() {
  FileDialogForm form;
  // "&Remove folder" in the browser's words: never a root or a mount point,
  // never a folder the list shows files in, and only an empty one goes.
  FolderRemovalWords removal;
  removal.rootRefusal = QStringLiteral("You cannot delete the root directory!");
  removal.refusal = [](frmMyGetFile &dialog) {
    return dialog.listedNames().isEmpty() ? QString() : QStringLiteral("You can only delete an empty directory!");
  };
  removal.question = QStringLiteral("Do you wish to delete this directory ?");
  removal.errorText = [](const QString &folder, const QString &) -> QString {
    return QStringLiteral("There was an error attempting to remove the following directory.\r\n\r\n") + folder +
           QStringLiteral("\r\n\r\nMaybe it is not a terminal node in the drive tree ?\r\n");
  };
  removal.beeps = true;
  form.folderRemoval = removal;
  // "&Make folder": the listed folder stays listed, with the tree read
  // again to show the new folder under it.
  form.newFolderStaysListed = true;
  form.overwriteDeclinesAll = false;
  form.patterns = [](int) { return chooserPatterns(); };
  form.listingTitle = [](int, int, int fileCount, double totalBytes) {
    return chooserTitle(chooserKind(), fileCount, totalBytes);
  };
  form.acceptCaption = [](int, int saveMode) {
    return saveMode == fdsave::Save ? QStringLiteral("&Save") : QStringLiteral("&Load");
  };
  // The directory lister only shows: its "&Load" and the buttons that
  // run it stand greyed, and a double click takes nothing.
  form.listerGreysAccept = true;
  form.doubleClickTakes = [] { return Host::current().FileDialogMode != fdmode::Lister; };
  form.toolBar = chooserToolBar();
  form.centreShare = 0.95;
  form.directoryInfo = DirectoryInfoForm::Browser;
  form.afterLayout = placeBottomRow;
  // The browser shows every file it is given; other programs' files open
  // in a tab as the page engine shows them.
  form.opensForeignFiles = false;
  form.keepsPattern = true;
  // Hidden files are listed, so "&Remove folder" refuses a folder that
  // holds only such files.
  form.listsHiddenFiles = true;
  form.unicodeNamesListed = unreadableNamesListed;
  form.typeColumn = true;
  form.focusListAtStart = false;
  // Outside save mode the name line shows the first file listed.
  form.nameBoxShowsFirstRow = true;
  form.viewsEmptyList = true;
  form.nameShare = 21.0 / 48;
  form.sizeShare = 1.0 / 9;
  form.modifiedShare = 1.0 / 5;
  form.commandBar = chooserCommandBar();
  // Rows of a picture above their text, lit under a hand pointer.
  form.suiteBarLook = true;
  // The dates follow the browser's own settings, read at each opening.
  form.prepare = [](frmMyGetFile &dialog) {
    if (QAction *toggle = dialog.findChild<QAction *>(QStringLiteral("mnuView_ToggleScreen")))
      toggle->setText(QStringLiteral("To&ggle full / split screen"));
    addBottomButtons(dialog);
    placeOverMainWindow(dialog);
    keepMaximisedState(dialog);
    const Host &h = Host::current();
    // The shell's type names in small letters.
    dialog.listModel->setLowerCaseTypes(true);
    dialog.listModel->setDateFormat(chooserDateFormat(h.setting(QStringLiteral("DayFirstDates"), 0).toInt() == 1,
                                                      h.setting(QStringLiteral("TwentyFourHourClock"), 0).toInt() == 1));
  };
  // The suite's extras that the browser's chooser does not have.
  form.leftOut = {QStringLiteral("mnuCancel"),
                  QStringLiteral("MenuFile_RereadDrive"),
                  QStringLiteral("mnuFile_Info"),
                  QStringLiteral("mnuMoveToLeft"),
                  QStringLiteral("mnuMoveToRight"),
                  QStringLiteral("mnuView_ListViewChecking"),
                  QStringLiteral("mnuView_RemoveChecking"),
                  QStringLiteral("mnuView_SelectCheckedItems"),
                  QStringLiteral("mnuView_ColumnWidths"),
                  QStringLiteral("MenuView_Tile"),
                  QStringLiteral("mnuPreview"),
                  QStringLiteral("mnuButtonColour"),
                  QStringLiteral("MenuMisc_FontSize"),
                  QStringLiteral("cmdFonts"),
                  QStringLiteral("cmdCustomPrograms"),
                  QStringLiteral("cmdFilePreview"),
                  QStringLiteral("cmdTileView"),
                  QStringLiteral("cmdUseQuickView")};
  form.listKeys = {FdCommand::CycleFocus,   FdCommand::ToggleSpecListFocus, FdCommand::ViewFile,
                   FdCommand::UnicodeExplorer, FdCommand::ApplyColumnWidths, FdCommand::FindInList,
                   FdCommand::RenameFile,   FdCommand::SelectAll,           FdCommand::CopyFiles,
                   FdCommand::MoveFiles,    FdCommand::SortByName,          FdCommand::SortBySize,
                   FdCommand::SortByType,   FdCommand::SortByModified};
  // Every file is viewed the browser's way; none goes to the suite's
  // viewing by type.
  form.viewFile = [](frmMyGetFile &dialog, const QString &path) {
    viewChosenFile(dialog, path);
    return true;
  };
  // The favourite locations open where they were left, and their Explorer
  // shows the folder the chooser lists.
  form.favourites = [](FavouritesOptions &options) {
    options.opensAtSavedPlace = true;
    options.explorerOnCurrentFolder = true;
    options.countCaption = true;
  };
  setFileDialogForm(form);
  setFileDialogProgramCommands(chooserCommands());
  setOverwritePrompt([](const QString &path) {
    return msgBox(QStringLiteral("The following file already exists on disk.\r\n\r\n") + QDir::toNativeSeparators(path) +
                      QStringLiteral("\r\n\r\nOverwrite it ?"),
                  mb::YesNoCancel | mb::Question | mb::DefaultButton2);
  });
  frmNewDir::setPreparer([](frmNewDir &window) { takeNameWindowPlace(window, 6855); });
  frmListerProgram::setPreparer(
      [](frmListerProgram &window) { ApplyUserFontToControls(&window, 0, UserFontReach::KeepTextBoxes); });
  // The chooser's rename window names the folder by its whole path.
  frmRenDir::setPreparer([](frmRenDir &window) {
    if (!qobject_cast<frmMyGetFile *>(window.parentWidget())) return takeNameWindowPlace(window, 6990);
    QString folder = Host::current().value(QStringLiteral("RenameFolderPath")).toString();
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    window.Text1->setText(QDir::toNativeSeparators(folder));
    takeNameWindowPlace(window, 6990);
  });
}

QStringList chooseFilesToOpen(QWidget *parent) {
  Host &h = Host::current();
  h.setValue(kKind, chooserkind::Open);
  h.FileDialogMode = fdmode::Ordinary;
  h.FileDialogSaveMode = fdsave::Load;
  h.DialogResult = 0;
  h.ChosenFiles.clear();
  runOwnFileDialog(parent);
  return h.DialogResult == 1 ? h.ChosenFiles : QStringList();
}

std::optional<QString> chooseCaptureFile(const QString &proposed) {
  Host &h = Host::current();
  const QVariant before = h.value(kKind, chooserkind::Open);
  h.setValue(kKind, chooserkind::SaveScreen);
  TextWindowPick pick;
  pick.save = true;
  pick.proposed = proposed;
  const std::optional<QString> chosen = pickTextWindowFile(pick);
  h.setValue(kKind, before);
  return chosen;
}

void showDirectoryLister(QWidget *parent) {
  Host &h = Host::current();
  h.setValue(kKind, chooserkind::Lister);
  h.FileDialogMode = fdmode::Lister;
  h.FileDialogSaveMode = fdsave::Load;
  runOwnFileDialog(parent);
  h.setValue(kKind, chooserkind::SaveCurrent);
}

}  // namespace vh::roamer
