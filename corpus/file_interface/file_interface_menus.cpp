// The file window's menus beyond loading and the file operations: the
// View, Statistics, Folders and Miscellaneous menus and the commands of
// the File menu that act on the window's settings and folders.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>
#include <QUrl>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/file_helpers.h"
#include "common/file_dialogs/todays_folders.h"
#include "common/platform/system/message_box.h"
#include "common/core/folder_tree.h"
#include "common/core/launcher.h"
#include "common/core/dispatcher.h"
#include "common/core/name_endings.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/file_interface/database_window.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/internal_editor.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/main_window_commands.h"

namespace vh::corpus {

namespace {
void runMenuCommand(const char *id) { CorpusCommands::shared().run(QString::fromLatin1(id)); }
}  // namespace

void frmMyGetFile::buildMoreMenus(QMenu *file, QMenu *view) {
  const auto command = [this](QMenu *menu, const char *caption, QKeySequence key, const char *id) {
    return menu->addAction(QString::fromUtf8(caption), key, this, [id] { runMenuCommand(id); });
  };

  // File: "File te&mplate" edits the pattern in a window of its own; the
  // directory information is such a window too.
  QAction *first = file->actions().value(2);
  auto *templ = new QAction(QStringLiteral("File te&mplate"), this);
  templ->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F12);
  connect(templ, &QAction::triggered, this, &frmMyGetFile::EditFileTemplate);
  file->insertAction(first, templ);
  file->insertSeparator(first);
  auto *makeDataset = new QAction(QStringLiteral("Ma&ke dataset with VH Grower"), this);
  makeDataset->setShortcut(Qt::CTRL | Qt::Key_F9);
  connect(makeDataset, &QAction::triggered, this, [] { runMenuCommand("RunDatasetMaker"); });
  file->insertAction(mnuQuickMake, makeDataset);
  QAction *beforeExit = file->actions().at(file->actions().indexOf(mnuExit) - 1);  // its separator
  const auto insert = [&](const QString &caption, QKeySequence key, auto slot) {
    auto *a = new QAction(caption, this);
    a->setShortcut(key);
    connect(a, &QAction::triggered, this, slot);
    file->insertAction(beforeExit, a);
    return a;
  };
  file->insertSeparator(mnuFileFindFile);
  insert(QStringLiteral("Goto \"My Documents\" folder"), QKeySequence(Qt::CTRL | Qt::Key_D),
         [this] { GotoDocumentsFolder(); });
  insert(QStringLiteral("Output &file directory"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2),
         [this] { SetOutputFolder(); });
  file->insertSeparator(beforeExit);
  insert(QStringLiteral("&Information"), QKeySequence(Qt::SHIFT | Qt::Key_F9), [this] { ShowDirectoryInfo(); });
  mnuRereadDrives = insert(QStringLiteral("&Reread drives"), QKeySequence(Qt::CTRL | Qt::Key_F6), [this] {
    dirTree->FillDriveTree();
    SetTreePath(listedFolder_);
  });
  mnuRereadDirectory = insert(QStringLiteral("Reread dire&ctory"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6),
                              [this] { RefreshFileList(); });

  // View.
  mnuToggleQuick = view->addAction(QStringLiteral("Toggle &quick file display mode"),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5), this,
                                   &frmMyGetFile::ToggleQuickDisplay);
  view->addAction(QStringLiteral("Switc&h tree <> list    ( Ctrl-Shift-S )"), this, &frmMyGetFile::CycleFocus);
  mnuResetSplitter = view->addAction(QStringLiteral("&Reset division of screen"), this, &frmMyGetFile::ResetSplitter);
  mnuCentreScreen = view->addAction(QStringLiteral("&Centre screen"), this, &frmMyGetFile::CentreOnScreen);
  view->addSeparator();
  view->addAction(QStringLiteral("&View file"), QKeySequence(Qt::Key_F5), this, [this] { ViewSelectedFile(0); });
  command(view, "&New file", QKeySequence(Qt::CTRL | Qt::Key_F5), "InternalEditor");
  command(view, "&Goto storage area", QKeySequence(Qt::CTRL | Qt::Key_G), "StorageArea");
  view->addSeparator();
  view->addAction(QStringLiteral("&Set your viewer program"), this, &frmMyGetFile::SetListerProgram);
  view->addAction(QStringLiteral("&Font for name && size"), this, &frmMyGetFile::ChooseListFont);
  view->addSeparator();
  view->addAction(QStringLiteral("&Which PDF viewer"), this, &frmMyGetFile::WhichPdfViewer);

  QMenu *statistics = menuBar->addMenu(QStringLiteral("Sta&tistics"));
  statistics->addAction(QStringLiteral("&Word list for file"), QKeySequence(Qt::CTRL | Qt::Key_W), this,
                        &frmMyGetFile::WordListForChosenFiles);
  statistics->addAction(QStringLiteral("&Text statistics"), this, &frmMyGetFile::TextStatisticsForChosenFiles);

  // Making a folder and giving it a new name ask for the name in windows
  // of their own.
  QMenu *folders = menuBar->addMenu(QStringLiteral("F&olders"));
  folders->addAction(QStringLiteral("&Make folder"), QKeySequence(Qt::Key_F8), this, &frmMyGetFile::MakeFolder);
  folders->addAction(QStringLiteral("&Remove folder"), QKeySequence(Qt::SHIFT | Qt::Key_F8), this,
                     &frmMyGetFile::RemoveFolder);
  folders->addAction(QStringLiteral("Re&name folder"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), this,
                     &frmMyGetFile::RenameFolder);

  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
  command(misc, "Open internal text &editor", QKeySequence(Qt::CTRL | Qt::Key_E), "InternalEditor");
  command(misc, "Load external &text tool", QKeySequence(Qt::CTRL | Qt::Key_J), "RunTextEditor");
  command(misc, "Load &word processor", QKeySequence(Qt::CTRL | Qt::Key_K), "RunWordProcessor");
  command(misc, "Clipboard &viewer", QKeySequence(Qt::CTRL | Qt::Key_F2), "RunClipboardViewer");
  misc->addSeparator();
  command(misc, "Load file &manager", QKeySequence(Qt::CTRL | Qt::Key_M), "RunFileManager");
  misc->addAction(QStringLiteral("Windows E&xplorer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), this,
                  [this] { openWithDesktop(QUrl::fromLocalFile(listedFolder_)); });
  command(misc, "&Your program", QKeySequence(Qt::Key_F9), "SetMyProgram");
  misc->addSeparator();
  command(misc, "Ca&lculation options", QKeySequence(), "CalculationOptions");
  command(misc, "R&un calculator", QKeySequence(Qt::CTRL | Qt::Key_F8), "RunCalculator");
  misc->addSeparator();
  command(misc, "&Find text", QKeySequence(Qt::Key_F3), "RunTextFinder");
  command(misc, "Fi&nd file(s)", QKeySequence(Qt::Key_F4), "RunFileFinder");
  misc->addSeparator();
  misc->addAction(QStringLiteral("&Date/time"), this, &frmMyGetFile::ChooseDateTimeStyle);
  misc->addAction(QStringLiteral("Date st&amp for files"), this, &frmMyGetFile::StampFileDates);
  misc->addSeparator();
  misc->addAction(QStringLiteral("&Which file icons"), this, &frmMyGetFile::ChooseFileIcons);
  misc->addAction(QStringLiteral("&Buffer file names"), this, &frmMyGetFile::BufferFileNames);
  misc->addSeparator();
  command(misc, "Show wallpaper", QKeySequence(Qt::Key_F7), "ShowWallpaper");
}

void frmMyGetFile::GotoDocumentsFolder() {
  const QString folder = userFolder(UserFolder::Documents);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    msgBox(cannotChangeToText(folder), mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  const QString clean = QDir::cleanPath(folder);
  SetTreePath(clean);
  goToFolder(clean);
}

void frmMyGetFile::SetOutputFolder() {
  settings_.set(fiu::OutputFolder, QDir::toNativeSeparators(listedFolder_));
  msgBox(QStringLiteral("Directory for output files set to:\r\n\r\n") + QDir::toNativeSeparators(listedFolder_) +
             QStringLiteral("\t"),
         mb::OkOnly, QString(), this);
}

void frmMyGetFile::RemoveFolder() {
  if (listing_ || finished_) return;
  state_.DialogResult = 0;
  const QString folder = QDir::cleanPath(listedFolder_);
  const QString shown = QDir::toNativeSeparators(folder);
  if (QDir(folder).isRoot()) {
    msgBox(QStringLiteral("You cannot delete the root folder."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString pattern = txtSearchSpec->currentText().trimmed();
  if (listFolder(ListingRequest{folder, pattern.isEmpty() ? QStringLiteral("*.*") : pattern, false, true})
          .entryCount > 0) {
    msgBox(QStringLiteral("You can only delete an empty folder."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Do you wish to delete this folder ?\r\n\r\n") + shown + QStringLiteral("\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QStringLiteral("Please confirm"), this) != mb::Yes)
    return;
  QDir parent(folder);
  parent.cdUp();
  QDir::setCurrent(parent.path());
  if (!parent.rmdir(QFileInfo(folder).fileName())) {
    msgBox(QStringLiteral("There was an error attempting to remove the following folder.\r\n\r\n") + shown +
               QStringLiteral("\r\n\r\nMaybe it is not a terminal node in the drive tree ?\r\n"),
           mb::OkOnly | mb::Exclamation, QString(), this);
    QDir::setCurrent(folder);
    return;
  }
  dirTree->FillDriveTree();
  goToFolder(parent.path());
  SetTreePath(listedFolder_);
  state_.FileDialogFolder = listedFolder_;
}

void frmMyGetFile::ViewSelectedFile(int mode) {
  if (listing_ || finished_) return;
  const int entry = currentEntry();
  QString name;
  if (entry >= 0)
    name = quickListShown() ? filList->item(entry)->data(Qt::UserRole).toString() : listModel->row(entry).name;
  RememberedIndex = entry + 1;
  const QString path = QDir(listedFolder_).filePath(name);
  if (name.trimmed().isEmpty() || !QFileInfo(path).isFile()) {
    showCannotLocate(name);
    return;
  }
  const auto runWith = [&path](const QString &program) {
    // The listed folder is the current one: a bare name is the program on
    // PATH, never a namesake among the files listed.  One there that the
    // system refuses is said with its reason.
    if (const QString found = userProgramPath(program); found.isEmpty())
      showCannotLocate(program);
    else
      startProgramOrTell(ProgramStart{found, {path}, QString()});
  };
  const QString upper = name.toUpper();
  const QString listerExtension = settings_.text(fiu::ListerExtension).trimmed().toUpper();
  if (upper.endsWith(QLatin1String(".PDF"))) {
    runWith(settings_.text(fiu::PdfViewerProgram));
    return;
  }
  if (!listerExtension.isEmpty() && upper.right(4) == QLatin1Char('.') + listerExtension) {
    runWith(settings_.text(fiu::ListerProgram));
    return;
  }
  auto *main = qobject_cast<CorpusMainWindow *>(main_);
  const auto inEditor = [&] {
    if (!main)
      ShowOptionNotAvailable();
    else if (mode == 1 || LoadBigFile(path))
      showInternalEditor(*main, mode == 1 ? QString() : path);
  };
  const auto office = [&path](const char *kind, const char *program, const char *exeName) {
    if (askOfficeQuestion(QString::fromLatin1(kind), QString::fromLatin1(program), QString(), false))
      StartOfficeProgram(QString::fromLatin1(exeName), path);
  };
  if (isImageFileName(name)) {
    if (main) main->ImageFileToShow = path;
    if (main && main->runImageViewer)
      main->runImageViewer(path);
    else
      ShowOptionNotAvailable();
  } else if (isWordDocumentName(name)) {
    if (askOfficeQuestion(QStringLiteral(".DOC(X) and is probably a Word file."), QStringLiteral("Word"),
                          QStringLiteral("(otherwise the internal file viewer will be used)"), true))
      StartOfficeProgram(QStringLiteral("WINWORD.EXE"), path);
    else
      inEditor();
  } else if (endsWithAnyOf(name, {".PPT", ".PPTX"})) {
    office(".PPT(X) and is probably a Powerpoint file.", "Powerpoint", "POWERPNT.EXE");
  } else if (endsWithAnyOf(name, {".MDB", ".ACCDB"})) {
    office(".MDB / .ACCDB and is probably an Access file.", "Access", "MSACCESS.EXE");
  } else if (endsWithAnyOf(name, {".XLS", ".XLSX"})) {
    office(".XLS(X) and is probably an Excel file.", "Excel", "EXCEL.EXE");
  } else if (endsWithAnyOf(name, {".PUB"})) {
    office(".PUB and is probably a Publisher file.", "Publisher", "MSPUB.EXE");
  } else if (upper.endsWith(QLatin1String(".WAV")) || upper.endsWith(QLatin1String(".MP3"))) {
    if (main && main->runSoundPlayer)
      main->runSoundPlayer(path);
    else
      ShowOptionNotAvailable();
  } else if (upper.endsWith(QLatin1String(".DBF"))) {
    static FontDialogState fonts;
    frmDataBase::showModal(settings_, fonts, path, 0, 0, this);
  } else if (mode == 0 && isHtmlFileName(name, false)) {
    showProgramPage(path, 0);
  } else {
    inEditor();
  }
  if (quickListShown()) {
    if (entry >= 0) filList->setCurrentRow(entry);
    filList->setFocus();
  } else {
    if (entry >= 0) ListView1->setCurrentIndex(listModel->index(entry, 0));
    ListView1->setFocus();
  }
}

void frmMyGetFile::WhichPdfViewer() {
  const QString before = QDir::currentPath();
  FileDialogRequest request;
  request.title = QStringLiteral("Get viewer for PDF files");
  // Programs here have no extension of their own: the dialog lists the
  // files that can be run.
  request.filters = {QStringLiteral("Programs (*)")};
  request.executablesOnly = true;
  request.fileName = settings_.text(fiu::PdfViewerProgram);
  const std::optional<QString> chosen = ChooseSettingsPath(request);
  QDir::setCurrent(before);
  if (!chosen) return;
  settings_.set(fiu::PdfViewerProgram, *chosen);
  msgBox(QStringLiteral("PDF viewer set to this program: \r\n\r\n") + *chosen + QStringLiteral("\t\r\n"),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmMyGetFile::ChooseListFont() {
  FontDialogState chosen;
  if (!chooseFontWithDialog(chosen, settings_, fontarea::FileList, this)) return;
  settings_.set(fiu::FontName, chosen.ChosenFontName);
  settings_.set(fiu::FontSize, chosen.ChosenFontSize);
  applyFonts();
}

void frmMyGetFile::ChooseFileIcons() {
  const bool individual = intLine(fiu::IndividualFileIcons) == 1;
  const int answer =
      msgBox(QStringLiteral("Use individual file icons in listings?\r\n\r\n") +
                 (individual ? QStringLiteral("YES") : QStringLiteral("NO")) +
                 QStringLiteral("\r\n\r\nNO = Single icons are used for file groups.\r\n\r\n"),
             mb::YesNo | mb::Question, QString(), this);
  settings_.set(fiu::IndividualFileIcons, answer == mb::Yes ? 1 : 0);
  listModel->setIndividualIcons(answer == mb::Yes);
}

void frmMyGetFile::BufferFileNames() {
  bool full = false;
  if (!quickListShown()) {
    const int answer = msgBox(QStringLiteral("Copy full information for each file ?\r\n"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    full = answer == mb::Yes;
  }
  QString text;
  if (quickListShown()) {
    for (const QString &name : selectedNames()) text += name + QStringLiteral("\r\n");
  } else {
    QList<int> rows;
    for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) rows.append(i.row());
    std::sort(rows.begin(), rows.end());
    for (int r : rows) {
      text += listModel->row(r).name;
      if (full)
        text += QLatin1Char('\t') + listModel->index(r, 1).data().toString() + QLatin1Char('\t') +
                listModel->index(r, 2).data().toString() + QLatin1Char('\t');
      text += QStringLiteral("\r\n");
    }
  }
  if (text.isEmpty()) {
    msgBox(QStringLiteral("No files selected.\r\n"), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmMyGetFile::CycleFocus() {
  switch (FocusStep) {
    case 0:
      if (quickListShown()) {
        filList->setFocus();
      } else {
        if (ListView1->currentIndex().isValid())
          ListView1->selectionModel()->select(ListView1->currentIndex(),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ListView1->setFocus();
      }
      FocusStep = 1;
      break;
    case 1:
      if (txtInputLine->isEnabled()) {
        txtInputLine->setFocus();
        FocusStep = 2;
      } else {
        dirTree->setFocus();
        FocusStep = 3;
      }
      break;
    case 2:
      dirTree->setFocus();
      FocusStep = 3;
      break;
    default:
      if (iGridListBar->isVisible()) iGridListBar->setFocus();
      FocusStep = 0;
      break;
  }
}

}  // namespace vh::corpus
