#include "word_processor/lists_and_settings/saving_options_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/file_save.h"
#include "word_processor/core/graphical_button.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "word_processor/lists_and_settings/backup_parameters.h"

namespace vh::scribe {

namespace {
constexpr int kSavingTopLine = 1100, kSavingLeftLine = 1101, kDirectSaveRtfLine = 1102, kSavingWidthLine = 1104;
constexpr int kSavingBrowserLine = 638;
constexpr long kSavingHoverBack = 0xF7FFFF, kSavingRowBack = 0x9D9493;
constexpr int kSavingRows = 11;

const char *const kSaveCaptions[kSavingRows] = {"     Save as DOCX",   "     Save as RTF",     "     Custom save",
                                          "     Direct save",    "     Draft save",      "     Append to file",
                                          "     Save all texts", "     Loaded files",    "     Quick copy",
                                          "     Make PDF",       "     PDF text view"};
const char *const kViewCaptions[kSavingRows] = {"     View disk version", "     Show thumbnails",  "     File properties",
                                          "     File information",  "     File backups",     "     Backup folders",
                                          "     Directory lister",  "     Small Explorer",   "     Windows Explorer",
                                          "     Favourite locations", "     Goto desktop"};

// The grids' current rows and the grid that last had the focus, kept for
// the run (-1 at the start, which the window turns into 1).
int gridOneRow = -1, gridTwoRow = -1, focusGrid = 0;
bool windowOpen = false;

void documentCommand(const char *command) {
  if (G().frame) G().frame->RunDocumentCommand(QLatin1String(command));
}

QString folderPart(const QString &path) {
  const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return slash < 0 ? QString() : path.left(slash + 1);
}

QString namePart(const QString &path) {
  const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(slash + 1);
}
}  // namespace

int directSaveFormat(const QString &path) {
  const QString ending = QFileInfo(namePart(path)).suffix().toLower();
  if (ending == QLatin1String("rtf")) return textformat::Rtf;
  if (ending == QLatin1String("docx")) return textformat::Docx;
  if (ending == QLatin1String("doc")) return textformat::Doc;
  if (ending.startsWith(QLatin1String("htm")) || ending.startsWith(QLatin1String("xhtm"))) return textformat::Html;
  return textformat::Plain;
}

QString directSaveCopyPath(const QString &backupFolder, const QString &documentPath) {
  QString folder = backupFolder;
  if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\'))) folder += QLatin1Char('/');
  QString name = namePart(documentPath);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0) name.truncate(dot);
  return folder + name + QStringLiteral(".rtf");
}

QString savingOptionsFilter(int format, const QString &targetPath) {
  if (format == textformat::Rtf) return QStringLiteral("RTF files (*.rtf)|*.rtf|All files (*.*)|*.*");
  if (format == textformat::Docx) return QStringLiteral("Word files (*.docx)|*.docx|All files (*.*)|*.*");
  if (format == textformat::Plain) {
    const QString name = namePart(targetPath);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ending = dot < 0 ? QString() : name.mid(dot + 1);
    return QStringLiteral("Custom save; file extension: *.") + ending + QStringLiteral("|*.") + ending +
           QStringLiteral("|All files (*.*)|*.*");
  }
  return QString();
}

bool SaveCopyOfText(DocumentWindowBase *window, const QString &path, int format, QString *reason) {
  if (!window || !window->TXTextControl1) return false;
  TextControl *tx = window->TXTextControl1;
  const bool changed = tx->dataChanged();
  QString why;
  auto c = QObject::connect(tx, &TextControl::Error, tx, [&why](int, const QString &description) { why = description; });
  const bool written = tx->save(path, format) && why.isEmpty();
  QObject::disconnect(c);
  tx->setDataChanged(changed);
  if (reason) *reason = why;
  return written;
}

frmSavingOptions::frmSavingOptions(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSavingOptions"));
  setWindowTitle(QStringLiteral("More saving options"));
  windowOpen = true;
  auto *layout = new QGridLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("mnuView"));
  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  misc->setObjectName(QStringLiteral("mnuMisc"));
  auto folder = [] { return FolderOfActiveText(); };
  auto loaded = [] { ChooseLoadedText(); };
  auto desktop = [] { ToggleDesktop(); };
  auto findFiles = [folder] { RunFileFinder(folder()); };
  auto findText = [folder] { RunTextFinder(folder()); };
  auto browser = [] { RunSuiteProgram(G().settings.text(kSavingBrowserLine)); };
  auto word = [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString()); };
  auto settings = [] { Host::current().showUserSettings(); };
  addMenuCommand(file, "mnuSaveAsDocx", QStringLiteral("Save as DOC&X file"), QStringLiteral("F5"), [this] { SaveAsDocx(); });
  addMenuCommand(file, "mnuSaveAsRtf", QStringLiteral("Save as &RTF file"), QStringLiteral("Ctrl+F5"), [this] { SaveAsRtf(); });
  addMenuCommand(file, "mnuCustomSave", QStringLiteral("C&ustom save"), QStringLiteral("F8"), [this] { CustomSave(); });
  addMenuCommand(file, "mnuDirectSave", QStringLiteral("&Direct save"), QStringLiteral("Ctrl+F8"), [this] { DirectSave(); });
  addMenuCommand(file, "mnuDraftSave", QStringLiteral("Dra&ft save"), QStringLiteral("Ctrl+F9"), [] { documentCommand("mnuFile_Drafts_Clack"); });
  addMenuCommand(file, "mnuAppend", QStringLiteral("&Append text to file"), QStringLiteral("Ctrl+Shift+F8"),
                 [] { documentCommand("mnuFile_Append_Clack"); });
  addMenuCommand(file, "mnuSaveAll", QStringLiteral("Save a&ll texts"), QStringLiteral("Ctrl+F11"),
                 [] { documentCommand("mnuFile_SaveAll_Clack"); });
  addMenuCommand(file, "mnuLoadedTexts", QStringLiteral("S&how loaded texts"), QStringLiteral("Ctrl+H"), loaded);
  addMenuCommand(file, "mnuQuickCopy", QStringLiteral("&Quick copy"), QStringLiteral("Ctrl+Q"),
                 [] { documentCommand("mnuFile_QuickCopy_Clack"); });
  // The Part gives "Text &editor" the same Ctrl+E; one key can start one
  // command only, so the editor keeps its menu item and button.
  addMenuCommand(file, "mnuExportPdf", QStringLiteral("&Export to PDF"), QStringLiteral("Ctrl+E"), [] { documentCommand("mnuExportToPDF_Clack"); });
  addMenuCommand(file, "mnuPdfView", QStringLiteral("View &text as PDF"), QStringLiteral("Ctrl+T"),
                 [] { documentCommand("mnuView_PDF_Preview_Clack"); });
  addMenuCommand(file, "mnuInfo", QStringLiteral("&Info on file"), QStringLiteral("Ctrl+I"), [] { documentCommand("mnuFile_Info_Clack"); });
  addMenuCommand(file, "mnuClose", QStringLiteral("&Close window"), QString(), [this] { close(); });
  addMenuCommand(view, "mnuThumbnails", QStringLiteral("Displa&y text as thumbnails"), QStringLiteral("Ctrl+Y"),
                 [] { documentCommand("mnuWindow_Thumbnails_Clack"); });
  addMenuCommand(view, "mnuViewDisk", QStringLiteral("&View disk version"), QStringLiteral("Ctrl+V"), [this] { ViewDiskVersion(); });
  addMenuCommand(view, "mnuProperties", QStringLiteral("Fi&le properties"), QStringLiteral("Ctrl+L"),
                 [] { documentCommand("mnuFile_Properties_Clack"); });
  addMenuCommand(view, "mnuBackups", QStringLiteral("Show back&ups"), QStringLiteral("Ctrl+U"), [this] { ShowBackups(); });
  addMenuCommand(view, "mnuBackupDirs", QStringLiteral("Show bac&kup folders"), QStringLiteral("Ctrl+K"),
                 [this] { frmBackupDirs::showModal(this); });
  addMenuCommand(view, "mnuTime", QStringLiteral("Show time and &date"), QStringLiteral("Shift+F11"), [] { Host::current().showClock(); });
  addMenuCommand(misc, "mnuFindFiles", QStringLiteral("Find fi&le(s)"), QStringLiteral("F4"), findFiles);
  addMenuCommand(misc, "mnuFindText", QStringLiteral("Find te&xt"), QStringLiteral("Ctrl+F"), findText);
  addMenuCommand(misc, "mnuYourProgram", QStringLiteral("Load &your program"), QStringLiteral("F9"), [] { Host::current().showYourProgram(); });
  addMenuCommand(misc, "mnuTextEditor", QStringLiteral("Text &editor"), QString(), [] { RunTextEditor(); });
  addMenuCommand(misc, "mnuBrowser", QStringLiteral("Custom &browser"), QStringLiteral("Ctrl+B"), browser);
  // As in the form: the menu item has no action, its button starts Word.
  addMenuCommand(misc, "mnuWord", QStringLiteral("Load MS &Word"), QStringLiteral("Ctrl+W"), [] {});
  addMenuCommand(misc, "mnuDirLister", QStringLiteral("&Directory lister"), QStringLiteral("F2"), [] { ShowDirectoryLister(1, QString()); });
  addMenuCommand(misc, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+Shift+F1"),
                 [folder] { OpenSmallExplorer(folder()); });
  addMenuCommand(misc, "mnuExplorer", QStringLiteral("Windows E&xplorer"), QStringLiteral("Ctrl+Shift+F9"),
                 [this] { ExploreFolder(folderPart(SaveTargetPath), this); });
  addMenuCommand(misc, "mnuCustomPrograms", QStringLiteral("Load &custom programs    ( Alt-F10 )"), QString(),
                 [] { Host::current().showCustomPrograms(); });
  addMenuCommand(misc, "mnuSettings", QStringLiteral("&Program settings"), QStringLiteral("F3"), settings);
  addMenuCommand(misc, "mnuWallpaper", QStringLiteral("S&how wallpaper"), QStringLiteral("F7"), [] { Host::current().showWallpaper(); });

  mnuMyPopup = new QMenu(this);
  mnuMyPopup->setObjectName(QStringLiteral("mnuMyPopup"));
  auto popup = [this](const QString &caption, std::function<void()> handler) {
    connect(mnuMyPopup->addAction(caption), &QAction::triggered, this, std::move(handler));
  };
  popup(QStringLiteral("Loaded files"), loaded);
  popup(QStringLiteral("Goto desktop"), desktop);
  mnuMyPopup->addSeparator();
  popup(QStringLiteral("Find file(s)"), findFiles);
  popup(QStringLiteral("Find text"), findText);
  mnuMyPopup->addSeparator();
  popup(QStringLiteral("Browser"), browser);
  popup(QStringLiteral("MS Word"), word);
  popup(QStringLiteral("Settings"), settings);

  // The file and its folder, with the result of the last save made here.
  auto *fileBox = objectNamed(new QGroupBox(this), "Picture1");
  auto *fileGrid = new QGridLayout(fileBox);
  txtFile = objectNamed(new QLineEdit(fileBox), "txtFile");
  txtPath = objectNamed(new QLineEdit(fileBox), "txtPath");
  txtFile->setReadOnly(true);
  txtPath->setReadOnly(true);
  ImageFileOK = objectNamed(new QLabel(fileBox), "ImageFileOK");
  ImageError = objectNamed(new QLabel(fileBox), "ImageError");
  ImageFileOK->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24));
  ImageError->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(24, 24));
  ImageFileOK->hide();
  ImageError->hide();
  fileGrid->addWidget(txtFile, 0, 0);
  fileGrid->addWidget(txtPath, 1, 0);
  fileGrid->addWidget(ImageFileOK, 0, 1, 2, 1);
  fileGrid->addWidget(ImageError, 0, 2, 2, 1);
  layout->addWidget(fileBox, 0, 0, 1, 2);

  auto *frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *frame2 = objectNamed(new QGroupBox(this), "Frame2");
  iGrid1 = objectNamed(new Grid(frame1), "iGrid1");
  iGrid2 = objectNamed(new Grid(frame2), "iGrid2");
  (new QGridLayout(frame1))->addWidget(iGrid1, 0, 0);
  (new QGridLayout(frame2))->addWidget(iGrid2, 0, 0);
  layout->addWidget(frame1, 1, 0);
  layout->addWidget(frame2, 1, 1);

  chkAlwaysSaveBackup = objectNamed(
      new QCheckBox(QStringLiteral("Always save \"_(backup)\" file as well on pressing Ctrl-S or Ctrl-F11"), this), "chkAlwaysSaveBackup");
  chkSaveErrorAsRTF =
      objectNamed(new QCheckBox(QStringLiteral("Direct Save also stores file as .RTF in Backup Directory"), this), "chkSaveErrorAsRTF");
  layout->addWidget(chkAlwaysSaveBackup, 2, 0, 1, 2);
  layout->addWidget(chkSaveErrorAsRTF, 3, 0, 1, 2);

  // The program buttons in rows under the grids.
  auto *buttons = new QGridLayout;
  int placed = 0;
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler) {
    return AddGridButton(this, buttons, placed, 6, name, caption, std::move(handler));
  };
  cmdGridOne = button("cmdGridOne", QStringLiteral("1"), [this] {
    iGrid1->setFocus();
    iGrid1->setCurCell(std::max(iGrid1->CurRow(), 1), 2);
  });
  cmdGridTwo = button("cmdGridTwo", QStringLiteral("2"), [this] {
    iGrid2->setFocus();
    iGrid2->setCurCell(std::max(iGrid2->CurRow(), 1), 2);
  });
  button("cmdTimer", QStringLiteral("Time"), [] { Host::current().showClock(); });
  button("cmdFindFile", QStringLiteral("Find files"), findFiles);
  button("cmdSeeker", QStringLiteral("Find text"), findText);
  button("cmdYourProgram", QStringLiteral("Your program"), [] { Host::current().showYourProgram(); });
  button("cmdScratchpad", QStringLiteral("Text editor"), [] { RunTextEditor(); });
  button("cmdBrowser", QStringLiteral("Browser"), browser);
  button("cmdWord", QStringLiteral("MS Word"), word);
  button("cmdScanner", QStringLiteral("Small Explorer"), [folder] { OpenSmallExplorer(folder()); });
  button("cmdExplorer", QStringLiteral("Explorer"), [this] { ExploreFolder(folderPart(SaveTargetPath), this); });
  button("cmdFavourites", QStringLiteral("Favourites"), [this] { runViewRow(10); });
  button("cmdCustomPrograms", QStringLiteral("Custom programs"), [] { Host::current().showCustomPrograms(); });
  button("cmdSettings", QStringLiteral("Settings"), settings);
  button("cmdWallpaper", QStringLiteral("Wallpaper"), [] { Host::current().showWallpaper(); });
  cmdCentre = button("cmdCentre", QStringLiteral("Centre"), [this] { Centre(); });
  cmdExit = button("cmdExit", QStringLiteral("E&xit"), [this] { close(); });
  layout->addLayout(buttons, 4, 0, 1, 2);

  // Load: the place kept, the active text's path, the two options.
  ScribeSettings &s = G().settings;
  chkAlwaysSaveBackup->setChecked(s.numberText(line::AlwaysSaveBackup) == 1);
  chkSaveErrorAsRTF->setChecked(s.number(kDirectSaveRtfLine) == 1);
  connect(chkAlwaysSaveBackup, &QCheckBox::clicked, this,
          [](bool on) { G().settings.set(line::AlwaysSaveBackup, on ? QStringLiteral("1") : QStringLiteral("0")); });
  connect(chkSaveErrorAsRTF, &QCheckBox::clicked, this, [](bool on) { G().settings.set(kDirectSaveRtfLine, on ? 1 : 0); });
  if (DocumentWindowBase *w = ActiveDocument()) SaveOriginalPath = w->caption();
  SaveTargetPath = SaveOriginalPath;
  if (gridOneRow < 0) gridOneRow = 1;
  if (gridTwoRow < 0) gridTwoRow = 1;
  fillGrid(iGrid1, kSaveCaptions, gridOneRow);
  fillGrid(iGrid2, kViewCaptions, gridTwoRow);
  ShowFileAndPath();
  for (Grid *g : {iGrid1, iGrid2}) {
    g->installEventFilter(this);
    g->view()->installEventFilter(this);
    connect(g, &Grid::DblClick, this, [this, g](int, int) { g == iGrid1 ? RunSaveGridCommand() : RunViewGridCommand(); });
    connect(g, &Grid::KeyDown, this, [this, g](int &key, int &shift) {
      const bool first = g == iGrid1;
      if (key == vk::Enter && shift == 0) {
        key = 0;
        first ? RunSaveGridCommand() : RunViewGridCommand();
      } else if (key == vk::Escape && shift == 0) {
        key = 0;
        close();
      } else if ((first && ((key == '2' && shift == 0) || (key == vk::Tab && shift == shift::Ctrl) || (key == vk::Right && shift == 0))) ||
                 (!first && ((key == '1' && shift == 0) || (key == vk::Tab && shift == shift::Ctrl) || (key == vk::Left && shift == 0)))) {
        key = 0;
        (first ? cmdGridTwo : cmdGridOne)->click();
      } else if (key == vk::F10 && shift == shift::Alt) {
        key = 0;
        Host::current().showCustomPrograms();
      }
    });
    connect(g, &Grid::MouseUp, this, [this](int button, int, int, int) {
      if (button & grid::RightButton) mnuMyPopup->popup(QCursor::pos());
    });
    connect(g, &Grid::MouseEnter, this, [g](int row, int) {
      if (row < 1) return;
      const QString hand = G().programFolder + QStringLiteral("/HandOpen.ico");
      if (QFileInfo(hand).isFile()) g->setCursor(QCursor(QPixmap(hand)));
      g->setCellBackColor(row, 2, kSavingHoverBack);
      g->setCellForeColor(row, 2, 0x000000);
    });
    connect(g, &Grid::MouseLeave, this, [g](int row, int) {
      g->unsetCursor();
      if (row < 1) return;
      g->setCellBackColor(row, 2, kSavingRowBack);
      g->setCellForeColor(row, 2, 0xFFFFFF);
    });
  }
  const TwipsRect kept{int(s.number(kSavingLeftLine)), int(s.number(kSavingTopLine)), int(s.number(kSavingWidthLine)), 11400};
  setMinimumWidth(twipsToPixels(11420));
  // Its height is fixed, but never more than the screen offers.
  int height = twipsToPixels(11400);
  if (const QScreen *screen = QGuiApplication::primaryScreen()) height = std::min(height, screen->availableGeometry().height() - 60);
  resize(std::max(twipsToPixels(kept.width), twipsToPixels(11420)), height);
  if (kept.left > 0 || kept.top > 0) move(twipsToPixels(kept.left), twipsToPixels(kept.top));
  FitFormIntoWorkArea(Host::current().mainWindow(), this);
  ApplyWindowStyle(this);
}

frmSavingOptions::~frmSavingOptions() { windowOpen = false; }

bool frmSavingOptions::isOpen() { return windowOpen; }

void frmSavingOptions::showModal(QWidget *parent) {
  if (windowOpen) return;
  frmSavingOptions window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmSavingOptions::fillGrid(Grid *grid, const char *const *captions, int currentRow) {
  grid->BeginUpdate();
  QList<QIcon> icons;
  const QStyle::StandardPixmap pictures[kSavingRows] = {
      QStyle::SP_DialogSaveButton,   QStyle::SP_FileIcon,           QStyle::SP_FileDialogDetailedView,
      QStyle::SP_DriveHDIcon,        QStyle::SP_FileDialogNewFolder, QStyle::SP_FileDialogContentsView,
      QStyle::SP_DialogSaveButton,   QStyle::SP_FileDialogListView, QStyle::SP_DriveFDIcon,
      QStyle::SP_FileDialogInfoView, QStyle::SP_DesktopIcon};
  for (QStyle::StandardPixmap p : pictures) icons << style()->standardIcon(p);
  grid->SetImageList(icons);
  grid->Header().setVisible(false);
  grid->setGridLines(grid::LinesBoth);
  grid->setEditable(false);
  grid->AddCol(QStringLiteral("icon"), QString(), 100);
  grid->AddCol(QStringLiteral("caption"), QString(), 220);
  grid->setDefaultRowHeight(46);
  grid->setRowCount(kSavingRows);
  for (int r = 1; r <= kSavingRows; ++r) {
    grid->setCellIcon(r, 1, r);
    grid->setCellAlignH(r, 1, grid::AlignHCenter);
    grid->setCellAlignV(r, 1, grid::AlignVCenter);
    grid->setCellValue(r, 2, QLatin1String(captions[r - 1]));
    grid->setCellAlignH(r, 2, grid::AlignLeft);
    grid->setCellAlignV(r, 2, grid::AlignVCenter);
    grid->setCellBackColor(r, 2, kSavingRowBack);
    grid->setCellForeColor(r, 2, 0xFFFFFF);
  }
  grid->EndUpdate();
  grid->setCurCell(std::clamp(currentRow, 1, kSavingRows), 2);
}

void frmSavingOptions::ShowFileAndPath() {
  txtFile->setText(namePart(SaveTargetPath));
  txtPath->setText(folderPart(SaveTargetPath));
}

void frmSavingOptions::SaveAsDocx() {
  SaveTargetPath = SaveOriginalPath;
  ShowFileAndPath();
  ImageFileOK->hide();
  SaveDocumentAs(textformat::Docx, 1);
}

void frmSavingOptions::SaveAsRtf() {
  SaveTargetPath = SaveOriginalPath;
  ShowFileAndPath();
  ImageFileOK->hide();
  SaveDocumentAs(textformat::Rtf, 1);
}

void frmSavingOptions::CustomSave() {
  SaveTargetPath = SaveOriginalPath;
  ShowFileAndPath();
  ImageFileOK->hide();
  SaveDocumentAs(TextFormatFromExtension(SaveTargetPath, 1), 1);
}

void frmSavingOptions::SaveDocumentAs(int format, int ask) {
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return;
  for (;;) {
    if (ask == 1) {
      FileDialogRequest r;
      r.kind = FileDialogRequest::Save;
      r.title = QStringLiteral("Save current text to disk");
      const QString filter = savingOptionsFilter(format, SaveTargetPath);
      if (!filter.isEmpty()) r.filters = dialogFilters(filter);
      if (format == textformat::Rtf) r.defaultSuffix = QStringLiteral("rtf");
      else if (format == textformat::Docx) r.defaultSuffix = QStringLiteral("docx");
      else if (format == textformat::Plain) r.defaultSuffix = QFileInfo(namePart(SaveTargetPath)).suffix();
      r.initialFolder = folderPart(SaveTargetPath);
      if (r.initialFolder.isEmpty()) r.initialFolder = QDir::currentPath();
      QString name = namePart(SaveTargetPath);
      if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot >= 0) name.truncate(dot);
      r.fileName = name;
      const std::optional<QString> chosen = RunFileDialog(r);
      if (!chosen || chosen->isEmpty()) return;
      // The dialog asks about a file of the name, but a link whose target is
      // gone is none to it: the save would make a file wherever it points.
      if (!mayWriteThroughDanglingLink(*chosen, this)) return;
      SaveTargetPath = *chosen;
    }
    ShowFileAndPath();
    // The final name's extension decides the format.
    const int code = TextFormatFromExtension(SaveTargetPath, 0);
    QString reason;
    bool saved = false;
    if (SlotHoldingFile(SaveTargetPath, w->Tag)) {
      reason = QStringLiteral("The file is open in another window.");
    } else if (!MayWriteOverFileReadInPart(w, SaveTargetPath, &reason)) {
      // Refused: the failure question below offers another name.
    } else {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      // The properties given in "File properties" go into the file, as
      // with any save.
      PutPropertiesIntoText(w, code);
      saved = SaveCopyOfText(w, SaveTargetPath, code, &reason);
      QApplication::restoreOverrideCursor();
    }
    if (saved) {
      // A PDF or a workbook cannot be read back as this text: it is a copy,
      // and the text keeps its name and stays to be saved.
      if (!savedFormatIsCopy(code)) {
        w->setCaption(SaveTargetPath);
        if (DocumentSlot *slot = SlotOf(w)) slot->writtenWhole();
        w->TXTextControl1->setDataChanged(false);
        G().MinuteCounter = 1;
      }
      ImageError->hide();
      ImageFileOK->show();
      if (G().frame) G().frame->ListLoadedDocuments();
      documentCommand("mnuFile_Info_Clack");
      return;
    }
    ImageFileOK->hide();
    ImageError->show();
    const QString question = QStringLiteral("Cannot save current text:\r\n\r\nFile: \r\n\"") + namePart(SaveTargetPath) +
                             QStringLiteral("\"\r\n\r\nPath: \r\n\"") + folderPart(SaveTargetPath) + QStringLiteral("\"\r\n\r\n") +
                             (reason.isEmpty() ? QString() : reason + QStringLiteral("\r\n\r\n")) +
                             QStringLiteral("Try again, specifying the file name and path ?");
    if (msgBox(question, mb::YesNo | mb::Critical, QString(), this) != mb::Yes) return;
    ask = 1;
  }
}

void frmSavingOptions::DirectSave() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return;
  SaveTargetPath = SaveOriginalPath;
  ShowFileAndPath();
  // An untitled text has no file of its own: under its name in the backup
  // folder stands what another run's untitled text was saved as.  It gets
  // a name of its own first.
  if (SaveOriginalPath.contains(kUntitledBase)) {
    SaveDocumentAs(textformat::Rtf, 1);
    return;
  }
  if (chkSaveErrorAsRTF->isChecked()) {
    // The copy is only a copy: the text keeps its caption and its altered
    // mark whatever becomes of it.
    // An empty folder setting means the program folder, never the root.
    const QString copy = directSaveCopyPath(GeneralBackupFolder(), SaveOriginalPath);
    QString reason;
    // The copy's name may be another of the user's texts (Report.rtf beside
    // Report.txt): that text is not replaced by a copy of this one.
    const bool otherText = !SameFile(copy, SaveOriginalPath) && (IsTextFileOfRun(copy) || SlotHoldingFile(copy, w->Tag));
    // Nor is it written through a link of its name, to whatever file that
    // leads to, or to where its target is gone.
    const bool link = !otherText && QFileInfo(copy).isSymLink();
    if (otherText) reason = QStringLiteral("A text of yours has this name; it was left as it is.");
    else if (link) reason = QStringLiteral("The name is a link to another file; it was left as it is.");
    if (!otherText && !link && SaveCopyOfText(w, copy, textformat::Rtf, &reason)) {
      ImageError->hide();
      ImageFileOK->show();
    } else {
      ImageFileOK->hide();
      ImageError->show();
      msgBox(QStringLiteral("The RTF copy could not be written:\r\n\r\n") + QDir::toNativeSeparators(copy) +
                 (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\nReason: ") + reason),
             mb::OkOnly | mb::Exclamation, QString(), this);
    }
  }
  SaveTargetPath = SaveOriginalPath;
  ShowFileAndPath();
  SaveDocumentAs(directSaveFormat(SaveOriginalPath), 0);
}

void frmSavingOptions::ViewDiskVersion() {
  QString folder = txtPath->text();
  while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) folder.chop(1);
  const QString path = folder + QLatin1Char('/') + txtFile->text();
  Host &h = Host::current();
  h.setValue(QStringLiteral("ViewFilePath"), path);
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  h.setValue(QStringLiteral("TextWindowFile"), path);
  h.showTextWindow();
}

void frmSavingOptions::ShowBackups() {
  // Its "&Edit current file" opens nothing from here: this window saves the
  // text it was opened on, and a copy opened behind it would take that
  // text's place as the one it saves.
  frmBackup::showModal(this);
}

void frmSavingOptions::runSaveRow(int row) {
  switch (row) {
    case 1: SaveAsDocx(); break;
    case 2: SaveAsRtf(); break;
    case 3: CustomSave(); break;
    case 4: DirectSave(); break;
    case 5: documentCommand("mnuFile_Drafts_Clack"); break;
    case 6: documentCommand("mnuFile_Append_Clack"); break;
    case 7: documentCommand("mnuFile_SaveAll_Clack"); break;
    case 8: ChooseLoadedText(); break;
    case 9: documentCommand("mnuFile_QuickCopy_Clack"); break;
    case 10: documentCommand("mnuExportToPDF_Clack"); break;
    case 11: documentCommand("mnuView_PDF_Preview_Clack"); break;
    default: break;
  }
}

void frmSavingOptions::runViewRow(int row) {
  switch (row) {
    case 1: ViewDiskVersion(); break;
    case 2: documentCommand("mnuWindow_Thumbnails_Clack"); break;
    case 3: documentCommand("mnuFile_Properties_Clack"); break;
    case 4: documentCommand("mnuFile_Info_Clack"); break;
    case 5: ShowBackups(); break;
    case 6: frmBackupDirs::showModal(this); break;
    case 7: ShowDirectoryLister(1, QString()); break;
    case 8: OpenSmallExplorer(FolderOfActiveText()); break;
    case 9: ExploreFolder(folderPart(SaveTargetPath), this); break;
    case 10:
      documentCommand("mnuFile_FavouriteLocations_Clack");
      close();
      break;
    case 11: ToggleDesktop(); break;
    default: break;
  }
}

void frmSavingOptions::RunSaveGridCommand() {
  const int row = iGrid1->CurRow();
  if (row < 1 || iGrid1->CellText(row, 2).trimmed().isEmpty()) return;
  const QString folder = QDir::currentPath();
  runSaveRow(row);
  QDir::setCurrent(folder);
}

void frmSavingOptions::RunViewGridCommand() {
  const int row = iGrid2->CurRow();
  if (row < 1 || iGrid2->CellText(row, 2).trimmed().isEmpty()) return;
  const QString folder = QDir::currentPath();
  runViewRow(row);
  QDir::setCurrent(folder);
}

void frmSavingOptions::Centre() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  const QRect m = main->frameGeometry();
  int offset = 0;
  if (DocumentWindowBase *w = ActiveDocument())
    offset = w->TXTextControl1->viewMode() == TextControl::PageView ? twipsToPixels(120) : 0;
  // Centred over the texts: the side bar at the left takes its share of
  // the main window.
  int side = 0;
  if (const QWidget *bar = main->findChild<QWidget *>(QStringLiteral("dockSideBar")); bar && bar->isVisible())
    side = bar->width();
  move(m.left() + (m.width() - side - width()) / 2 + side + offset, m.top() + (m.height() - height()) / 2);
}

void frmSavingOptions::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  (focusGrid == 1 ? iGrid1 : iGrid2)->setFocus();
  activated_ = true;
}

void frmSavingOptions::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // Back from a window it opened, the grid that last had the focus takes it
  // again, not the button that opened that window.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) (focusGrid == 1 ? iGrid1 : iGrid2)->setFocus();
}

bool frmSavingOptions::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == iGrid1 || watched == iGrid1->view()) focusGrid = 1;
    else if (watched == iGrid2 || watched == iGrid2->view()) focusGrid = 2;
  }
  return QDialog::eventFilter(watched, event);
}

void frmSavingOptions::keepPlace() {
  if (kept_) return;
  kept_ = true;
  ScribeSettings &s = G().settings;
  s.set(kSavingTopLine, pixelsToTwips(y()));
  s.set(kSavingLeftLine, pixelsToTwips(x()));
  s.set(kSavingWidthLine, pixelsToTwips(width()));
  gridOneRow = iGrid1->CurRow();
  gridTwoRow = iGrid2->CurRow();
}

void frmSavingOptions::done(int result) {
  keepPlace();
  QDialog::done(result);
}

}  // namespace vh::scribe
