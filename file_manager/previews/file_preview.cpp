#include "file_manager/previews/file_preview.h"
#include "file_manager/previews/preview_programs.h"
#include "file_manager/previews/image_alter_size.h"
#include "file_manager/previews/legacy_browser.h"
#include "file_manager/previews/pdf_window_host.h"
#include "file_manager/previews/image_processor.h"
#include "file_manager/previews/preview_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPdfDocument>
#include <QPdfView>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_endings.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/not_a_file.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/image_view.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/picker_form.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {
namespace {

const QString &kPlaceholder = kPreviewPlaceholder;
const QString kPlace = QStringLiteral("FilePreview");
constexpr int kListFontName = 570, kListFontSize = 571, kTextZoom = 211, kHtmlAsText = 851, kListPath = 379, kPdfPageLayout = 728;

bool noFile(const QString &item) { return item.trimmed().isEmpty() || item == kPlaceholder; }

// Set on an item whose name cannot address its own file.
constexpr int kUnreachableRole = Qt::UserRole + 1;

QPointer<frmFilePreview> &modelessPreview() {
  static QPointer<frmFilePreview> window;
  return window;
}

}  // namespace

PreviewState &previewState() {
  static PreviewState state;
  return state;
}

PreviewChoice previewChoiceOf(const QString &path, bool htmlAsText) {
  const QString upper = path.toUpper();
  const auto ends = [&upper](std::initializer_list<const char *> suffixes) {
    for (const char *s : suffixes)
      if (upper.endsWith(QLatin1String(s))) return true;
    return false;
  };
  const auto note = [](const char *type) { return PreviewChoice{PreviewChoice::Note, QString::fromLatin1(type)}; };
  if (ends({".JPG", ".JPEG", ".BMP", ".GIF", ".TIF", ".WMF", ".PNG", ".ICO"})) return {PreviewChoice::Image, {}};
  if (ends({".HTM", ".HTML", ".XHTML", ".PHP", ".MHT", ".ASP", ".CGI"}))
    return {htmlAsText ? PreviewChoice::Text : PreviewChoice::Page, {}};
  if (ends({".DOC", ".DOCX"})) return {PreviewChoice::Text, {}};
  if (ends({".XLS", ".XLSX"})) return note("Microsoft Excel file");
  if (ends({".PPT", ".PPTX"})) return note("Microsoft Powerpoint file");
  if (ends({".PUB"})) return note("Microsoft Publisher file");
  if (ends({".MDB", ".ACCDB"})) return note("Microsoft Access file");
  if (ends({".PDF"})) return {PreviewChoice::Pdf, {}};
  if (ends({".EXE", ".COM"})) return note("Program file");
  if (ends({".DBF"})) return {PreviewChoice::Database, {}};
  if (ends({".MPG", ".MP4", ".MPEG", ".FLV", ".AVI", ".WMV"})) return note("Video file");
  if (ends({".MP3", ".WAV"})) return note("Audio file");
  return {PreviewChoice::Text, {}};
}

QString previewTypeNote(const QString &type, const QString &path) {
  const qsizetype at = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  const QString lf = QStringLiteral("\n");
  return lf + QStringLiteral("Type:  ") + type + lf + lf + QStringLiteral("File:  ") + path.mid(at + 1) + lf + lf +
         QStringLiteral("Path:  ") + path.left(at + 1);
}

QString previewPositionCaption(bool folderMode, const QString &folder, int index, int count) {
  return (folderMode ? folder : QString()) + QStringLiteral(" [ no. ") + QString::number(index + 1) +
         QStringLiteral(" of ") + QString::number(count) + QStringLiteral(" files ]");
}

QStringList previewFolderNames(const QString &folder, const QString &pattern) {
  QStringList filters;
  for (const QString &p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) filters << p.trimmed();
  if (filters.isEmpty()) filters << QStringLiteral("*");
  // "*.*" of the pattern boxes names every file, also one without a dot.
  for (QString &f : filters)
    if (f == QLatin1String("*.*")) f = QStringLiteral("*");
  QDir dir(folder);
  QStringList names = dir.entryList(filters, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(false);
  std::sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
  return names;
}

frmFilePreview::frmFilePreview(frmFileManager &main, QWidget *parent) : QDialog(parent), main_(main) {
  setObjectName(QStringLiteral("frmFilePreview"));
  setProperty(kAsksBeforeProgramEnds, true);
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  auto add = [file](const char *name, const char *caption, const QKeySequence &key, std::function<void()> run) {
    return addWindowMenuCommand(file, name, QString::fromLatin1(caption), key, std::move(run));
  };
  add("mnuCurrentFiles", "&Open list of current files", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenCurrentFilesList(); });
  add("mnuFile_Info", "&Information on file", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { ShowFileInformation(); });
  add("mnuFile_Template", "Set file &template", QKeySequence(Qt::SHIFT | Qt::Key_F4), [this] { SetFileTemplate(); });
  add("mnuFavouriteLocations", "Fa&vourite locations", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12),
      [this] { ListFavouriteLocation(); });
  add("mnuTodaysFolders", "Fol&ders from work session    ( Alt-X )", {}, [this] { ListSessionFolder(); });
  add("mnuText_SaveFile", "&Save current file", QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
    // A picture shown is saved as a picture; only a text goes on.
    if (SavePreviewImageAs(*this, main_)) return;
    if (!viewer->isVisible() || !viewer->showsText()) {
      msgBox(QStringLiteral("Option only with texts or images."), mb::OkOnly | mb::Information);
      return;
    }
    SaveTextFile();
  });
  add("mnuFile_SaveAs", "Save current file &as ...", QKeySequence(Qt::SHIFT | Qt::Key_F1), [this] { SaveTextFileAs(); });
  add("mnuDirLister", "Directory &lister    ( Alt-L )", QKeySequence(Qt::CTRL | Qt::Key_F5), [this] { ChooseAnyFile(); });
  add("mnuFile_Reread", "&Reread directory", QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { RereadDirectory(); });
  add("mnuFile_Names", "Copy &filenames", QKeySequence(Qt::SHIFT | Qt::Key_F5), [this] { CopyFileNames(); });
  add("mnuFile_ImageToClip", "&Image to clipboard", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4),
      [this] { PreviewImageToClipboard(*this); });
  add("mnuFile_Background", "Set as &wallpaper", {}, [this] { SetAsWallpaper(); });
  file->addSeparator();
  add("mnuFile_Exit", "E&xit this level", {}, [this] { close(); });
  // Alt+X, as the caption says, lists a folder of the work session.
  auto *altX = new QAction(this);
  altX->setShortcut(QKeySequence(Qt::ALT | Qt::Key_X));
  altX->setShortcutContext(Qt::WindowShortcut);
  connect(altX, &QAction::triggered, this, [this] { ListSessionFolder(); });
  addAction(altX);

  // The band: the buttons, and below them the folder of the list.
  auto *band = new QWidget(this);
  buildButtonBand(band);
  layout->addWidget(band);
  txtFullPath = objectNamed(new QLineEdit(this), "txtFullPath");
  txtFullPath->setReadOnly(true);
  layout->addWidget(txtFullPath);
  lblFileName = objectNamed(new QLabel(this), "lblFileName");
  lblFileName->hide();
  layout->addWidget(lblFileName);

  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, this), "imgSplitV");
  imgSplitV->setChildrenCollapsible(false);
  listPane = new QWidget(imgSplitV);
  auto *leftLayout = new QVBoxLayout(listPane);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  auto *findRow = new QHBoxLayout;
  cmdFind = objectNamed(new QPushButton(QStringLiteral("Find"), listPane), "cmdFind");
  cmdFind->setAutoDefault(false);
  txtFindThisString = objectNamed(new QLineEdit(listPane), "txtFindThisString");
  findRow->addWidget(cmdFind);
  findRow->addWidget(txtFindThisString, 1);
  leftLayout->addLayout(findRow);
  List1 = objectNamed(makePreviewList(*this, listPane), "List1");
  List1->setSelectionMode(QAbstractItemView::MultiSelection);
  QFont listFont = List1->font();
  if (const QString name = main_.settings.text(kListFontName); !name.isEmpty()) listFont.setFamily(name);
  if (const qint64 size = main_.settings.number(kListFontSize); size > 0) listFont.setPointSize(int(size));
  List1->setFont(listFont);
  leftLayout->addWidget(List1, 1);
  // The splitter stays 40 pixels off either edge.
  listPane->setMinimumWidth(34);
  viewer = new QuickViewBox(imgSplitV);
  viewer->setMinimumWidth(36);
  viewer->savePicker = shelverPickerForm();
  viewer->setObjectName(QStringLiteral("viewer"));
  // The box's keys for its width in the main window mean nothing here.
  viewer->lblCaption->clear();
  // The box's Save As goes through the preview's, which never writes a
  // text over a file it was not read whole from.
  QObject::disconnect(viewer->cmdTXSaveAs, &QPushButton::clicked, viewer, nullptr);
  connect(viewer->cmdTXSaveAs, &QPushButton::clicked, this, [this] {
    // With a picture, a PDF or a note shown the control still holds the
    // text shown before, which is no longer the file on the screen.
    if (!textShown() || ShowsTypeNote != 0) {
      msgBox(QStringLiteral("Option only with text files."), mb::OkOnly | mb::Information);
      return;
    }
    if (saveTextAs()) viewer->setChanged(false);
  });
  imgSplitV->addWidget(listPane);
  imgSplitV->addWidget(viewer);
  imgSplitV->setStretchFactor(1, 3);
  layout->addWidget(imgSplitV, 1);
  connect(imgSplitV, &QSplitter::splitterMoved, this, [this](int position) {
    main_.settings.set(134, position);
  });
  connect(cmdFind, &QPushButton::clicked, this, [this] { FindInList(); });
  connect(txtFindThisString, &QLineEdit::returnPressed, this, [this] { FindInList(); });
  buildCommands(file);

  connect(List1, &QListWidget::currentRowChanged, this, [this] { ListClicked(); });
  connect(cmdBack, &QPushButton::clicked, this, [this] { StepBack(); });
  connect(cmdForward, &QPushButton::clicked, this, [this] { StepForward(); });
  List1->installEventFilter(this);
  cmdBack->installEventFilter(this);
  cmdForward->installEventFilter(this);

  previewState().PreviewPattern = main_.txtSearchSpec->currentText();
  file1Folder_ = main_.dirList;
  setMinimumSize(twipsToPixels(6000), twipsToPixels(6000));
  resize(twipsToPixels(12000), twipsToPixels(8000));
  restoreWindowPlacement(this, kPlace, &main_);
  installPreviewProgramCommands(*this, main_, bar);
  buildMiscMenus(bar);
  ApplyWindowStyle(this);
  ApplyButtonColours();
  viewer->clear();
}

frmFilePreview::~frmFilePreview() = default;

void frmFilePreview::showModal(frmFileManager &main, QWidget *parent) {
  frmFilePreview window(main, parent ? parent : &main);
  runModal(window);
}

frmFilePreview *frmFilePreview::showModeless(frmFileManager &main) {
  QPointer<frmFilePreview> &open = modelessPreview();
  if (!open) {
    open = new frmFilePreview(main, &main);
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  open->show();
  open->raise();
  open->activateWindow();
  open->List1->setFocus();
  return open;
}

void frmFilePreview::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The resize that comes with the first show arrives before the window
  // counts as visible; without this the splitter kept from the last
  // session would wait for the user's first resize.
  ArrangeBesideSplitter(1);
  if (Activated == 0) activateFirst();
}

void frmFilePreview::activateFirst() {
  PreviewState &s = previewState();
  ListClickSuppressed = 1;
  if (s.PreviewListMode == 1) FillFromCurrentFiles();
  else FillFileList(0);
  if (s.PreviewOpenCurrentFiles == 1) {
    s.PreviewOpenCurrentFiles = 0;
    ListClickSuppressed = 0;
    Activated = 1;
    ShowPositionInCaption();
    OpenCurrentFilesList();
    return;
  }
  if (s.PreviewListMode == 1) {
    List1->setCurrentRow(0);
    ShownIndex = 0;
  } else if (List1->count() > 0) {
    const QModelIndexList rows = main_.dirListView->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? -1 : rows.first().row();
    List1->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    if (row < 0) List1->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
    ShownIndex = row;
  } else {
    ShownIndex = 0;
  }
  ListClickSuppressed = 0;
  Activated = 1;
  ShowPositionInCaption();
  ShowCurrentFile(1);
  List1->setFocus();
}

void frmFilePreview::ListClicked() {
  if (ListClickSuppressed == 1) return;
  QListWidgetItem *item = List1->currentItem();
  if (!item || noFile(item->text())) return;
  if (ShowCurrentFile(0) == 0 && ShownIndex >= 0 && ShownIndex < List1->count() && ShownIndex != List1->currentRow()) {
    ListClickSuppressed = 1;
    List1->setCurrentRow(ShownIndex, QItemSelectionModel::NoUpdate);
    ListClickSuppressed = 0;
  }
}

int frmFilePreview::CheckFileForChanges() {
  if (!viewer->showsText() || !viewer->changed() || ShowsTypeNote == 1) return 1;
  const int answer = msgBox(ShownFile + QStringLiteral("\r\n\r\nThis text has been altered. Save it to disk?"),
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return 0;
  if (answer == mb::Yes) {
    // Only a kind the control writes back as it read it, and only a file
    // that was read whole, goes over the file; any other text is saved
    // under a name the user chooses.
    const int format = TextSaveFormat(ShownFile, false);
    bool saved = false;
    if ((format == 1 || format == 5) && readWhole_) {
      saved = SavePreviewTextOver(*viewer->TXTextControl1, ShownFile, format, {readWhole_, lineEnd_});
    } else {
      if (format == 1 || format == 5) msgBox(NotReadWholeText(ShownFile), mb::OkOnly | mb::Exclamation);
      saved = saveTextAs();
    }
    if (!saved) return 0;  // the change stays, and so does the file shown
    viewer->setChanged(false);
  }
  return 1;
}

bool frmFilePreview::saveTextAs() {
  const QString chosen =
      pickOneFile(this, shelverPickerForm(), QStringLiteral("Save text to disk"), QStringLiteral("*.*"), ShownFile, true);
  if (chosen.isEmpty()) return false;
  if (!readWhole_ && WritesOverLoadedFile(chosen, ShownFile)) {
    msgBox(NotReadWholeText(chosen), mb::OkOnly | mb::Exclamation);
    return false;
  }
  const int format = TextSaveFormat(chosen, true);
  PrepareTextControlSave(*viewer->TXTextControl1, format);
  return viewer->TXTextControl1->save(chosen, format);
}

int frmFilePreview::TextSaveFormat(const QString &path, bool saveAs) const {
  int format = saveAs ? TextFormatFromExtension(path, 1, TextFormatVariant::AlsoFormFiles) : TextFormatFromExtension(path, 0);
  if (format == textformat::Html && main_.settings.number(kHtmlAsText) == 1) format = textformat::Plain;
  return format < 0 ? int(textformat::Plain) : format;
}

int frmFilePreview::ShowCurrentFile(int force) {
  if (Activated == 0) return 0;
  const int index = List1->currentRow();
  QListWidgetItem *item = List1->currentItem();
  if (List1->count() > 0 && item && !noFile(item->text()) && index < lstPath.size()) {
    const QString path = lstPath.at(index) + item->text();
    // An item whose name reaches no file of its own shares its text with
    // the namesake it would address: it is not that file.
    if (path == ShownFile && itemReachable(index)) return 0;
    if (viewer->showsText()) {
      if (force == 0 && index == ShownIndex) return 0;
      if (CheckFileForChanges() == 0) return 0;
    }
    ShownFile = path;
    readWhole_ = false;
    if (!itemReachable(index)) {
      // Its text names a namesake of valid bytes, if there is one: that
      // file is not shown, nor saved over, in its place.
      viewer->show();
      viewer->showNotice(QStringLiteral("File name not valid in the system's encoding"), path);
      viewer->setChanged(false);
      ShowsTypeNote = 1;
      // No file is shown: the namesake, picked next, is shown then.
      ShownFile.clear();
      ShownIndex = index;
      ShowPositionInCaption();
      return 1;
    }
    const PreviewChoice choice = previewChoiceOf(ShownFile, main_.settings.number(kHtmlAsText) == 1);
    switch (choice.viewer) {
      case PreviewChoice::Image:
      case PreviewChoice::Page:
        ShowsTypeNote = 0;
        viewer->show();
        viewer->showFile(ShownFile);
        // Each picture comes in at its natural size; "Stretch ima&ge" fits it.
        if (choice.viewer == PreviewChoice::Image) viewer->ImageKit1->setMode(ImageView::Normal);
        break;
      case PreviewChoice::Pdf: showPdf(ShownFile); break;
      case PreviewChoice::Text: loadText(ShownFile); break;
      case PreviewChoice::Note: showTypeNote(choice.type, ShownFile); break;
      case PreviewChoice::Database:
        viewer->hide();
        RunDatabaseProgram(ShownFile);
        break;
    }
    ShownIndex = index;
  }
  ShowPositionInCaption();
  return 1;
}

void frmFilePreview::loadText(const QString &path) {
  if (const QFileInfo info(path); previewState().PreviewListMode == 0 && !path.isEmpty() && info.exists() &&
                                  !info.isFile()) {
    // A pipe or a device is there but is no file to read: the viewer says
    // so rather than that nothing is there.
    viewer->show();
    viewer->showNotice(notAFileReason(info), path);
    viewer->setChanged(false);
    ShowsTypeNote = 1;
    return;
  }
  if (previewState().PreviewListMode == 0 && (path.isEmpty() || !QFileInfo(path).isFile())) {
    viewer->hide();
    ShowCannotLocate(path);
    return;
  }
  const int format = TextSaveFormat(path, false);
  const PreviewTextRead read = LoadPreviewText(*viewer, path, format, main_.settings.number(kTextZoom));
  readWhole_ = read.whole;
  lineEnd_ = read.lineEnd;
  ShowsTypeNote = 0;
  fitLeftMargin();
}

void frmFilePreview::showPdf(const QString &path) {
  ShowsTypeNote = 0;
  viewer->show();
  viewer->showFile(path);
  // A document that did not open, also after its password, leaves no
  // viewer shown.
  QPdfView *view = previewPdfView(*this);
  if (!view || !view->document() || view->document()->status() != QPdfDocument::Status::Ready) {
    viewer->hide();
    return;
  }
  // The facing layouts page on through the document, the single one shows a
  // page at a time; the view keeps its mode from one PDF to the next, and
  // the PDF window may have changed the layout meanwhile.
  view->setPageMode(main_.settings.number(kPdfPageLayout) > 1 ? QPdfView::PageMode::MultiPage
                                                              : QPdfView::PageMode::SinglePage);
}

void frmFilePreview::showTypeNote(const QString &type, const QString &path) {
  viewer->show();
  viewer->showNotice(type, path);
  viewer->TXTextControl1->setText(previewTypeNote(type, path));
  viewer->TXTextControl1->selectAll();
  viewer->TXTextControl1->setFontName(QStringLiteral("Cambria"));
  viewer->TXTextControl1->setFontSize(12);
  viewer->TXTextControl1->setSelStart(0);
  viewer->setChanged(false);
  ShowsTypeNote = 1;
}

void frmFilePreview::ShowPositionInCaption() {
  const PreviewState &s = previewState();
  setWindowTitle(previewPositionCaption(s.PreviewListMode == 0, s.PreviewFolder, List1->currentRow(), List1->count()));
}

void frmFilePreview::listFolder(const QString &folder) {
  PreviewState &s = previewState();
  s.PreviewFolder = EnsureTrailingBackslash(folder);
  file1Folder_ = s.PreviewFolder;
  List1->clear();
  lstPath.clear();
  for (const QString &name : previewFolderNames(s.PreviewFolder, s.PreviewPattern))
    addListItem(name, s.PreviewFolder, nameReachesItsEntry(s.PreviewFolder, name));
}

void frmFilePreview::addListItem(const QString &name, const QString &folder, bool reachable) {
  List1->addItem(name);
  if (!reachable) List1->item(List1->count() - 1)->setData(kUnreachableRole, true);
  lstPath << folder;
}

bool frmFilePreview::itemReachable(int row) const {
  return row < 0 || row >= List1->count() || !List1->item(row)->data(kUnreachableRole).toBool();
}

bool frmFilePreview::refusedUnreachable(int row) {
  if (itemReachable(row)) return false;
  msgBox(unreachableNameText(List1->item(row)->text()), mb::OkOnly | mb::Exclamation);
  return true;
}

void frmFilePreview::FillFileList(int mode) {
  PreviewState &s = previewState();
  Host &h = Host::current();
  const bool wasSuppressed = ListClickSuppressed == 1;
  ListClickSuppressed = 1;
  if (mode == 0) {
    List1->clear();
    lstPath.clear();
    s.PreviewFolder = EnsureTrailingBackslash(main_.dirList);
    file1Folder_ = s.PreviewFolder;
    // The main window's rows know which names address their own files.
    for (int i = 0; i < main_.listModel->rowCount(); ++i)
      addListItem(main_.listModel->row(i).name, s.PreviewFolder, main_.listModel->row(i).nameReachable());
  } else if (mode == 9) {
    listFolder(s.PreviewFolder);
  } else if (mode == 1) {
    TodaysFoldersOptions options;
    options.visited = main_.TodaysFolders;
    options.pathBox = main_.txtFullPath->text();
    options.fileManagerForm = true;
    QString chosen;
    const int result = ChooseTodaysFolder(options, this, chosen);
    // A line kept in Windows form names the folder the drive table puts there.
    if (!chosen.isEmpty()) chosen = nativeListPath(chosen);
    if (result != 0 && !chosen.isEmpty() && QFileInfo(chosen).isDir()) listFolder(chosen);
  } else if (mode == 2) {
    h.TargetFolder.clear();
    FavouritesOptions options;
    options.pathBox = main_.txtFullPath->text();
    frmFavouriteLocations::showModal(options, this);
    const QString chosen = h.TargetFolder;
    h.TargetFolder.clear();
    if (!chosen.isEmpty() && QFileInfo(chosen).isDir()) listFolder(chosen);
  }
  ListClickSuppressed = wasSuppressed ? 1 : 0;
  txtFullPath->setText(s.PreviewFolder);
  if (Activated == 0) return;  // the first activation picks the item itself
  ListClickSuppressed = 1;
  List1->setCurrentRow(List1->count() > 0 ? 0 : -1, QItemSelectionModel::NoUpdate);
  ListClickSuppressed = wasSuppressed ? 1 : 0;
  ShownIndex = 0;
  ShowCurrentFile(1);
  QApplication::processEvents();
  List1->setFocus();
}

void frmFilePreview::FillFromCurrentFiles() {
  PreviewState &s = previewState();
  const bool wasSuppressed = ListClickSuppressed == 1;
  ListClickSuppressed = 1;
  List1->clear();
  lstPath.clear();
  s.PreviewFolder = EnsureTrailingBackslash(main_.txtFullPath->text());
  txtFullPath->setText(s.PreviewFolder);
  for (const ListedFile &f : existingListedFiles(s.CurrentFilesList))
    addListItem(f.name, f.folder, nameReachesItsEntry(f.folder, f.name));
  List1->setCurrentRow(List1->count() > 0 ? 0 : -1, QItemSelectionModel::NoUpdate);
  ShownIndex = 0;
  ListClickSuppressed = wasSuppressed ? 1 : 0;
}

void frmFilePreview::RereadDirectory() {
  PreviewState &s = previewState();
  s.CurrentFilesList = {QString()};
  s.PreviewListMode = 0;
  // Names and their folders are rebuilt together, so no command pairs a
  // name with the folder of an earlier list.
  const QString folder = EnsureTrailingBackslash(file1Folder_);
  const QStringList names = previewFolderNames(folder, main_.txtSearchSpec->currentText());
  ListClickSuppressed = 1;
  List1->clear();
  lstPath.clear();
  for (const QString &name : names) addListItem(name, folder, nameReachesItsEntry(folder, name));
  s.PreviewFolder = folder;
  txtFullPath->setText(folder);
  List1->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
  ListClickSuppressed = 0;
  ShowPositionInCaption();
  ListClicked();
}

void frmFilePreview::OpenCurrentFilesList() {
  PreviewState &s = previewState();
  const QString start = main_.settings.text(kListPath);
  const QString picked = pickOneFile(this, shelverPickerForm(), QStringLiteral("Current files list(*.cfl)"),
                                     QStringLiteral("*.cfl"), start, false);
  if (picked.isEmpty() || !QFileInfo(picked).isFile()) return;
  main_.settings.set(kListPath, picked);
  QStringList paths;
  if (!readCurrentFilesList(picked, paths)) return;
  List1->clear();
  s.CurrentFilesList = paths;
  s.PreviewListMode = 1;
  FillFromCurrentFiles();
  ShowCurrentFile(1);
}

void frmFilePreview::ListSessionFolder() {
  previewState().PreviewListMode = 0;
  FillFileList(1);
}

void frmFilePreview::ListFavouriteLocation() {
  previewState().PreviewListMode = 0;
  FillFileList(2);
}

void frmFilePreview::SetFileTemplate() {
  PreviewState &s = previewState();
  const QString listPath = QDir(programFolder()).filePath(QStringLiteral("VH_SH-CustomTemplates.lst"));
  Host::current().setValue(QStringLiteral("CustomTemplateGroups"), 1);
  const std::optional<QString> chosen = frmCustomTemplate::ask(listPath, s.PreviewPattern, this);
  Host::current().setValue(QStringLiteral("CustomTemplateGroups"), 0);
  if (!chosen) return;
  s.PreviewPattern = *chosen;
  FillFileList(9);
}

void frmFilePreview::StepBack() {
  const int index = List1->currentRow();
  if (index <= 0) return;
  ListClickSuppressed = 1;
  List1->setCurrentRow(index - 1, QItemSelectionModel::NoUpdate);
  ListClickSuppressed = 0;
  if (ShowCurrentFile(0) == 0 && ShownIndex >= 0 && ShownIndex < List1->count()) {
    ListClickSuppressed = 1;
    List1->setCurrentRow(ShownIndex, QItemSelectionModel::NoUpdate);
    ListClickSuppressed = 0;
  }
}

void frmFilePreview::StepForward() {
  const int index = List1->currentRow();
  if (index >= List1->count() - 1) return;
  ListClickSuppressed = 1;
  List1->setCurrentRow(index + 1, QItemSelectionModel::NoUpdate);
  ListClickSuppressed = 0;
  if (ShowCurrentFile(0) == 0 && ShownIndex >= 0 && ShownIndex < List1->count()) {
    ListClickSuppressed = 1;
    List1->setCurrentRow(ShownIndex, QItemSelectionModel::NoUpdate);
    ListClickSuppressed = 0;
  }
}

bool frmFilePreview::eventFilter(QObject *watched, QEvent *event) {
  // A list view given the focus without a current item makes its first
  // item current; here that would show a file nobody picked.
  if (watched == List1 && event->type() == QEvent::FocusIn && List1->currentRow() < 0) {
    const int suppressed = ListClickSuppressed;
    ListClickSuppressed = 1;
    static_cast<QObject *>(List1)->event(event);
    if (List1->currentRow() >= 0) List1->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
    ListClickSuppressed = suppressed;
    return true;
  }
  if ((watched == cmdBack || watched == cmdForward) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    // The keys on the buttons step the other way round from the text's.
    if (key == Qt::Key_PageUp || key == Qt::Key_Left) {
      StepForward();
      cmdForward->setFocus();
      return watched == cmdBack;
    }
    if (key == Qt::Key_PageDown || key == Qt::Key_Right) {
      StepBack();
      cmdBack->setFocus();
      return watched == cmdBack;
    }
  }
  if (watched == List1 && event->type() == QEvent::KeyPress && listKey(*static_cast<QKeyEvent *>(event))) return true;
  if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress) {
    List1->setFocus();
    // A right click opens the popup menu and leaves the marks as they are.
    if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) return true;
  }
  if (watched == List1->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const auto *m = static_cast<QMouseEvent *>(event);
    listMouseReleased(m->button(), m->modifiers(), m->position().toPoint());
    if (m->button() == Qt::RightButton) return true;
  }
  if (watched == static_cast<QObject *>(viewer->TXRuler1)) followRuler(event);
  // In full screen the picture keeps F12 from the menu's full-screen toggle.
  if (watched == static_cast<QObject *>(viewer->ImageKit1) && event->type() == QEvent::ShortcutOverride &&
      FullScreen == 1 && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12) {
    event->accept();
    return true;
  }
  // The picture's keys beside the main window, as the list's.
  if (watched == static_cast<QObject *>(viewer->ImageKit1) && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (sharedKey(*k, 4) || DockFormByKey(&main_, this, k->key(), k->modifiers())) return true;
  }
  if (watched == viewer->TXTextControl1->editor() && event->type() == QEvent::KeyPress &&
      textKey(*static_cast<QKeyEvent *>(event)))
    return true;
  return QDialog::eventFilter(watched, event);
}

void frmFilePreview::reject() {
  if (!closing_) {
    close();
    return;
  }
  QDialog::reject();
}

void frmFilePreview::savePlace() { saveWindowPlacement(this, kPlace); }

void frmFilePreview::closeEvent(QCloseEvent *event) {
  if (closing_) return QDialog::closeEvent(event);
  if (CheckFileForChanges() == 0) return event->ignore();
  int marked = 0;
  for (QListWidgetItem *item : List1->selectedItems())
    if (!item->text().trimmed().isEmpty()) ++marked;
  if (marked > 1) {
    const int answer = msgBox(QStringLiteral("There are ") + QString::number(marked) +
                                  QStringLiteral(" marked files in the list on the left.\r\n\r\nDo you still wish to "
                                                 "exit this level? \r\n"),
                              mb::YesNo | mb::Question | mb::DefaultButton2);
    if (answer != mb::Yes) {
      QApplication::processEvents();
      List1->setFocus();
      return event->ignore();
    }
  }
  closing_ = true;
  savePlace();
  previewState().PreviewListMode = 0;
  if (RereadMainListOnClose == 1) {
    RereadMainListOnClose = 0;
    main_.RereadDir();
  }
  QDialog::closeEvent(event);
}

void installPreviewCommands(frmFileManager &main) {
  installTileProgramPicker(main);
  main.commands.provide(QStringLiteral("Prev&iew files   ( Alt-V )"), [&main] {
    if (main.warnTreeOnly()) return;
    frmFilePreview::showModeless(main);
  });
  main.commands.provide(QString::fromLatin1(kPreviewCurrentFiles), [&main] {
    previewState().PreviewOpenCurrentFiles = 1;
    frmFilePreview::showModal(main);
    previewState().PreviewOpenCurrentFiles = 0;
  });
  // The current files window's "&Preview files": its entries, handed over
  // in the host value "CurrentFilesList".
  main.commands.provide(QStringLiteral("PreviewCurrentFilesEntries"), [&main] {
    PreviewState &s = previewState();
    s.CurrentFilesList = Host::current().value(QStringLiteral("CurrentFilesList")).toStringList();
    s.PreviewListMode = 1;
    frmFilePreview::showModal(main);
    s.PreviewListMode = 0;
  });
  installImageResizeCommand(main);
  dispatchContext().showImage = [&main](const QString &path, bool plainCaption) {
    frmImageProcessor::showModeless(main, path, plainCaption);
  };
  dispatchContext().showLegacyBrowser = [&main](const QString &address) {
    QWidget *active = QApplication::activeModalWidget();
    frmBrowserLegacy::showModal(main, address, active ? active : &main);
  };
  InstallShelverPdfWindowHost(main);
  dispatchContext().showPdfViewer = [&main](const QString &path) {
    QWidget *active = QApplication::activeModalWidget();
    ShowInternalPdfViewer(main, path, active ? active : &main);
  };
}

}  // namespace vh::shelver
