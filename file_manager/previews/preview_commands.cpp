// The file preview's commands: its menus and button band, the layout with
// the splitter and full screen, the marks and file commands on its list,
// and what the text viewer does beyond showing a text.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <array>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/file_dialogs/tile_programs_dialog.h"
#include "common/core/find_string_in_list.h"
#include "common/core/host.h"
#include "common/core/name_dialogs.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/tab_width_dialog.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/platform/widgets/image_view.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/text_window_print.h"
#include "file_manager/core/picker_form.h"
#include "common/core/launcher.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/work_lists_commands.h"
#include "file_manager/previews/wallpaper_database.h"
#include "file_manager/previews/file_preview.h"
#include "file_manager/core/text_output.h"
#include "file_manager/core/text_reset.h"
#include "file_manager/previews/preview_dialogs.h"
#include "file_manager/previews/preview_programs.h"

namespace vh::shelver {
namespace {

constexpr int kLineSplitterLeft = 134, kLineBackColour = 724, kLineColourButtons = 705, kLineWindows10Style = 706,
              kLineListFontName = 570, kLineListFontSize = 571, kLineSmartQuotes = 186, kLineDefaultFontName = 182,
              kLineDefaultFontSize = 183, kLinePageViewColour = 631, kLineLastWhichOp = 779;

const QString kOnlyText = QStringLiteral("Option only with text files.");
const QString kOnlyTextOrImage = QStringLiteral("Option only with texts or images.");
const QString kNotWithList = QStringLiteral("Option not available when viewing current files.");

// The list whose drag hands out its marked files, each by its own path.
class PreviewList : public QListWidget {
 public:
  PreviewList(frmFilePreview &preview, QWidget *parent) : QListWidget(parent), preview_(preview) {
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
  }

 protected:
  QStringList mimeTypes() const override { return {QStringLiteral("text/uri-list")}; }
  QMimeData *mimeData(const QList<QListWidgetItem *> &) const override {
    QList<QUrl> urls;
    for (int i = 0; i < count(); ++i)
      if (item(i)->isSelected() && !item(i)->text().trimmed().isEmpty() && item(i)->text() != kPreviewPlaceholder &&
          preview_.itemReachable(i))
        urls << QUrl::fromLocalFile(preview_.itemPath(i));
    auto *data = new QMimeData;
    data->setUrls(urls);
    return data;
  }
  Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
  void startDrag(Qt::DropActions) override { QListWidget::startDrag(Qt::CopyAction); }

 private:
  frmFilePreview &preview_;
};

Qt::KeyboardModifiers modifiersOf(const QKeyEvent &k) {
  return k.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

QList<bool> marksOf(const QListWidget &list) {
  QList<bool> marks;
  for (int i = 0; i < list.count(); ++i) marks << list.item(i)->isSelected();
  return marks;
}

QStringList textsOf(const QListWidget &list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

void setMarks(QListWidget &list, const QList<bool> &marks) {
  for (int i = 0; i < list.count() && i < marks.size(); ++i) list.item(i)->setSelected(marks[i]);
}

bool opensQuote(QChar before, bool forSingle) {
  const char16_t c = before.unicode();
  if (c == u' ' || c == u'(' || c == u'[' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == 0x2029 ||
      c == 0x2028)
    return true;
  return forSingle ? (c == u'"' || c == 0x201C) : (c == u'\'' || c == 0x2018);
}

// "Pa&ge dialogue": the page dialog on the text's page values, which it
// only shows (nothing chosen there is applied).
class PageValuesDialog : public PageSetupDialog {
 public:
  static void show(TextControl &text, QWidget *parent) {
    PageSetupDialog dialog(text, parent);
    runModal(dialog);
  }
};

// The window's menu commands: object name, caption, key and what they run.
auto adder(QMenu *menu) {
  return [menu](const char *name, const char *caption, const QKeySequence &key, std::function<void()> run) {
    return addWindowMenuCommand(menu, name, QString::fromLatin1(caption), key, std::move(run));
  };
}

}  // namespace

// The curly quote typed in place of a straight one, by the character
// before the caret (none at the start of the text).
QChar smartQuoteFor(QChar typed, const QString &before) {
  const bool single = typed == QLatin1Char('\'');
  const bool opens = before.isEmpty() || opensQuote(before.back(), single);
  if (single) return QChar(opens ? 0x2018 : 0x2019);
  return QChar(opens ? 0x201C : 0x201D);
}

QListWidget *makePreviewList(frmFilePreview &preview, QWidget *parent) { return new PreviewList(preview, parent); }

QAction *frmFilePreview::command(const QString &objectName) const {
  for (QAction *a : findChildren<QAction *>())
    if (a->objectName() == objectName) return a;
  return nullptr;
}

QString frmFilePreview::itemPath(int row) const {
  if (row < 0 || row >= List1->count()) return QString();
  QString folder = row < lstPath.size() ? lstPath.at(row) : previewState().PreviewFolder;
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
    folder += QLatin1Char('/');
  return folder + List1->item(row)->text();
}

bool frmFilePreview::textShown() const { return viewer->isVisible() && viewer->showsText(); }

bool frmFilePreview::pictureShown() const {
  return viewer->isVisible() && quickViewKindOf(ShownFile).view == QuickViewKind::Image;
}

bool frmFilePreview::refusedWithoutText() {
  if (textShown()) return false;
  msgBox(kOnlyText, mb::OkOnly | mb::Information);
  return true;
}

// --- Menus and buttons ---

void frmFilePreview::buildCommands(QMenu *file) {
  menuFile = file;
  auto *bar = static_cast<QMenuBar *>(file->parentWidget());
  menuEdit = bar->addMenu(QStringLiteral("&Edit"));
  auto edit = adder(menuEdit);
  edit("mnuEdit_EditFile", "&Edit/view current file", QKeySequence(Qt::Key_F5),
       [this] { EditCurrentPreviewFile(*this, main_); });
  edit("mnuEdit_SelectProgram", "Specify your &programs", QKeySequence(Qt::Key_F9),
       [this] { frmSetTilePrograms::showModal(this); });
  edit("mnuEdit_OpenFileWidth", "&Open file with...", QKeySequence(Qt::ALT | Qt::Key_Backspace),
       [this] { OpenPreviewFileWith(*this); });
  menuEdit->addSeparator();
  edit("mnuEdit_SelectAll", "&Select all    ( Alt-A )", {}, [this] { MarkAllFiles(); });
  edit("mnuSelectSpan", "Select sp&an of files    ( Ctrl-Shift-A )", {}, [this] { SelectSpan(); });
  edit("mnuEdit_DeselectAll", "&Deselect all    ( Ctrl-Alt-A )", {}, [this] { UnmarkAllFiles(); });
  menuEdit->addSeparator();
  edit("mnuEdit_Duplicate", "D&uplicate file", QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { DuplicateFile(); });
  edit("mnuEdit_Delete", "De&lete file(s)", QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this] { DeleteFiles(); });
  edit("mnuEdit_Pename", "&Rename file", QKeySequence(Qt::Key_F2), [this] { RenameFile(); });
  edit("mnuEdit_Copy", "&Copy file(s)", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyOrMoveFiles(1); });
  edit("mnuEdit_Move", "&Move file(s)", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { CopyOrMoveFiles(2); });
  menuEdit->addSeparator();
  edit("mnuEdit_CumulativeClip", "Cumulative clip&board", QKeySequence(Qt::CTRL | Qt::Key_Y),
       [this] { ShowCumulativeClipboard(); });
  edit("mnuEdit_QuickCopy", "&Quick copy file contents    ( Backspace )", {}, [this] { QuickCopyContents(); });

  menuView = bar->addMenu(QStringLiteral("&View"));
  auto view = adder(menuView);
  view("mnuView_FullScreen", "&Toggle full screen / file list", QKeySequence(Qt::Key_F12), [this] { ToggleFullScreen(); });
  view("mnuCentreOnScreen", "Centre scree&n", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2),
       [this] { CentreFormOnMain(this, 1); });
  view("mnuView_ViewMode", "S&witch text view mode    ( Alt-F3 )", {}, [this] { SwitchTextViewMode(); });
  view("mnuButtonColour", "Bac&kground colour", {}, [this] { ChooseBackgroundColour(); });
  view("mnuFontNameSize", "List font name/si&ze", QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { ChooseListFont(); });
  menuView->addSeparator();
  view("mnuStretchImage", "Stretch ima&ge", QKeySequence(Qt::CTRL | Qt::Key_F7), [this] { StretchPreviewImage(*this, 0); });
  view("mnuView_RotateImages", "Rotate i&mages", QKeySequence(Qt::SHIFT | Qt::Key_F7),
       [this] { RotateMarkedPreviewImages(*this, main_); });
  view("mnuRotateOne", "Rotate &current image", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7),
       [this] { RotateCurrentPreviewImage(*this, main_); });
  menuView->addSeparator();
  view("mnuView_Backward", "&Back one file", QKeySequence(Qt::Key_F3), [this] { StepBack(); });
  view("mnuView_Forward", "&Forward one file", QKeySequence(Qt::Key_F4), [this] { StepForward(); });
  view("mnuMoveToLeft", "Move to &left    ( Ctrl-Alt-L )", {}, [this] { DockFormLeftOfMain(&main_, this, 1); });
  view("mnuMoveToRight", "Move to &right    ( Ctrl-Alt-R )", {}, [this] { DockFormRightOfMain(&main_, this, 1); });

  menuText = bar->addMenu(QStringLiteral("&Text"));
  auto text = adder(menuText);
  TextControl &t = *viewer->TXTextControl1;
  const auto onText = [this](std::function<void()> run) {
    return [this, run] {
      if (refusedWithoutText()) return;
      run();
      viewer->TXTextControl1->setFocus();
    };
  };
  text("mnuText_Find", "&Find string", QKeySequence(Qt::CTRL | Qt::Key_F), [this, &t] {
    if (textShown()) return FindReplaceDialog::runFind(t, this), t.setFocus();
    if (previewShowsPdf(*this)) return FindInPreviewPdf(*this, main_);
    msgBox(QStringLiteral("Option only with texts or PDFs."), mb::OkOnly | mb::Information);
  });
  text("mnuText_Replace", "&Replace strings", QKeySequence(Qt::CTRL | Qt::Key_R),
       onText([this, &t] { FindReplaceDialog::run(t, this); }));
  text("mnuText_DateInsert", "Insert &date / time", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { InsertDateTime(); });
  text("mnuText_WordList", "&Word list window", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { ShowWordList(); });
  text("frmText_Zoom", "&Zoom factor", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F8), [this] { ShowZoomWindow(); });
  text("mnuText_Fonts", "F&onts window", QKeySequence(Qt::Key_F6), onText([this, &t] { FontDialog::run(t, this); }));
  text("mnuText_Symbols", "Insert s&ymbol", QKeySequence(Qt::SHIFT | Qt::Key_F6), onText([this, &t] {
         // The suite's character table; a character chosen goes in at the caret.
         CharacterTableOptions options;
         options.targetFont = t.fontName();
         options.insert = [&t](const QString &character) { t.setSelText(character); };
         frmASCIIBox::ask(options, this);
       }));
  text("mnuText_UnicodeTable", "&Unicode table    ( Ctrl-U )", {}, onText([&t] {
         Host &h = Host::current();
         h.setValue(QStringLiteral("SymbolTableTarget"), QVariant::fromValue<QObject *>(&t));
         h.setValue(QStringLiteral("TargetFontSize"), t.fontSize());
         h.showUnicodeTable();
         h.setValue(QStringLiteral("SymbolTableTarget"), QVariant());
       }));
  text("mnuText_ListFields", "&List all fields    ( Ctrl-Insert )", {}, onText([this, &t] {
         Host &h = Host::current();
         h.setValue(QStringLiteral("FieldTextTarget"), QVariant::fromValue<QObject *>(&t));
         frmListFields::showModal(this);
         h.setValue(QStringLiteral("FieldTextTarget"), QVariant());
       }));
  text("mnuText_MyFonts", "&My fonts    ( Ctrl-1 )", {}, [this] { MyFonts(); });
  // The suite's align and indent window, in its align (0) or indent (1) mode.
  const auto alignIndent = [this, &t](int mode) {
    Host &h = Host::current();
    h.setValue(QStringLiteral("IndentMode"), mode);
    frmIndent::showModal(t, this);
    h.setValue(QStringLiteral("IndentMode"), 0);
  };
  text("mnuText_Align", "&Align    ( Ctrl 2 )", {}, onText([alignIndent] { alignIndent(0); }));
  text("mnuText_Indent", "&Indent    ( Ctrl-Shift-2 )", {}, onText([alignIndent] { alignIndent(1); }));
  text("mnuText_Spacing", "Spaci&ng    ( Ctrl-Shift-4 )", {}, onText([this, &t] { frmParaSpacing::showModal(&t, this); }));
  text("mnuText_Tabs", "S&et tabs", QKeySequence(Qt::CTRL | Qt::Key_T), onText([this, &t] { showTabWidthForHost(t, this); }));
  text("mnuText_Paragraph", "&Paragraph dialog    ( Ctrl-4 )", {}, onText([this, &t] { ParagraphDialog::run(t, this); }));
  text("mnuFile_PageSetup", "Page set&up    ( Ctrl-7 )", {}, onText([this, &t] { PageSetupDialog::run(t, this); }));
  text("mnuText_PageDialogue", "Pa&ge dialogue    ( Ctrl-5 )", {},
       onText([this, &t] { PageValuesDialog::show(t, this); }));
  text("mnuText_Bullet", "&Bullets and numbering", {}, onText([this, &t] { BulletsNumberingDialog::run(t, this); }));
  text("mnuText_Table", "&Table attributes", {}, onText([this, &t] { FormatTableOrWarn(t, this); }));
  menuText->addSeparator();
  text("mnuBackToList", "Bac&k to list on left", QKeySequence(Qt::Key_F8), [this] { BackToList(); });
  text("mnuFile_Print", "&Print file", QKeySequence(Qt::CTRL | Qt::Key_P), [this] { PrintTextFile(); });

  mnuPopupMenu = new QMenu(QStringLiteral("Popup"), this);
  mnuPopupMenu->setObjectName(QStringLiteral("mnuPopupMenu"));
  const auto popup = [this](const char *caption, std::function<void()> run) {
    QAction *a = mnuPopupMenu->addAction(QString::fromLatin1(caption));
    connect(a, &QAction::triggered, this, std::move(run));
  };
  popup("Edit/view file", [this] { EditCurrentPreviewFile(*this, main_); });
  popup("Open file with...", [this] { OpenPreviewFileWith(*this); });
  popup("Info on current file", [this] { ShowFileInformation(); });
  mnuPopupMenu->addSeparator();
  popup("Open file list", [this] { OpenCurrentFilesList(); });
  popup("Directory lister", [this] { ChooseAnyFile(); });
  mnuPopupMenu->addSeparator();
  popup("Save current file", [this] { command(QStringLiteral("mnuText_SaveFile"))->trigger(); });
  popup("Save file as...", [this] { SaveTextFileAs(); });
  mnuPopupMenu->addSeparator();
  popup("Full screen", [this] { ToggleFullScreen(); });
  popup("Clip text/image", [this] { ClipTextOrImage(); });
  mnuPopupMenu->addSeparator();
  popup("Copy file(s)", [this] { CopyOrMoveFiles(1); });
  popup("Move file(s)", [this] { CopyOrMoveFiles(2); });
  popup("Duplicate file", [this] { DuplicateFile(); });
  popup("Rename file", [this] { RenameFile(); });
  popup("Delete file(s)", [this] { DeleteFiles(); });
  mnuPopupMenu->addSeparator();
  popup("Exit this level", [this] { close(); });

  tabHairline = objectNamed(new QFrame(viewer->TXTextControl1->editor()->viewport()), "tabHairline");
  static_cast<QFrame *>(tabHairline)->setFrameShape(QFrame::VLine);
  tabHairline->setFixedWidth(1);
  tabHairline->hide();
  viewer->TXRuler1->installEventFilter(this);
  viewer->ImageKit1->installEventFilter(this);
  viewer->TXTextControl1->editor()->installEventFilter(this);
  List1->viewport()->installEventFilter(this);
  txtFindThisString->installEventFilter(this);
}

void frmFilePreview::buildButtonBand(QWidget *band) {
  // The band wraps in a narrow window rather than widening it.
  auto *row = new FlowLayout(band, 2);
  row->setContentsMargins(0, 0, 0, 0);
  const auto make = [band, row](const char *name, const char *caption, const char *tip) {
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(caption), band), name);
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    row->addWidget(b);
    return b;
  };
  // No letter of its own: Alt+X lists a folder of the work session.
  cmdExit = make("cmdExit", "Exit", "Exit this level");
  cmdCentreOnScreen = make("cmdCentreOnScreen", "[+]", "Centre screen");
  cmdDelete = make("cmdDelete", "Del", "Delete file(s)");
  cmdDuplicate = make("cmdDuplicate", "Dup", "Duplicate file");
  cmdRename = make("cmdRename", "Ren", "Rename file");
  cmdCopy = make("cmdCopy", "Copy", "Copy file(s)");
  cmdMove = make("cmdMove", "Move", "Move file(s)");
  cmdClip = make("cmdClip", "Clip", "Clipboard");
  cmdClipImage = make("cmdClipImage", "Img", "Image to clipboard");
  cmdFilenames = make("cmdFilenames", "Names", "Copy filenames");
  cmdInfo = make("cmdInfo", "Info", "Information on file");
  cmdPrograms = make("cmdPrograms", "Progs", "Specify your programs");
  cmdOpenFileWith = make("cmdOpenFileWith", "With", "Open file with...");
  cmdEdit = make("cmdEdit", "Edit", "Edit/view current file");
  cmdSaveTextFile = make("cmdSaveTextFile", "Save", "Save current file");
  cmdSaveAs = make("cmdSaveAs", "As", "Save current file as ...");
  cmdPrintFile = make("cmdPrintFile", "Print", "Print file");
  cmdBackground = make("cmdBackground", "Wall", "Set as wallpaper");
  cmdFullScreen = make("cmdFullScreen", "Full", "Toggle full screen / file list");
  cmdBack = make("cmdBack", "<", "Previous file");
  cmdForward = make("cmdForward", ">", "Next file");
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, [this] { CentreFormOnMain(this, 1); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteFiles(); });
  connect(cmdDuplicate, &QPushButton::clicked, this, [this] { DuplicateFile(); });
  connect(cmdRename, &QPushButton::clicked, this, [this] { RenameFile(); });
  connect(cmdCopy, &QPushButton::clicked, this, [this] { CopyOrMoveFiles(1); });
  connect(cmdMove, &QPushButton::clicked, this, [this] { CopyOrMoveFiles(2); });
  connect(cmdClipImage, &QPushButton::clicked, this, [this] { PreviewImageToClipboard(*this); });
  connect(cmdFilenames, &QPushButton::clicked, this, [this] { CopyFileNames(); });
  connect(cmdInfo, &QPushButton::clicked, this, [this] { ShowItemInformation(); });
  connect(cmdPrograms, &QPushButton::clicked, this, [this] { frmSetTilePrograms::showModal(this); });
  connect(cmdOpenFileWith, &QPushButton::clicked, this, [this] { OpenPreviewFileWith(*this); });
  connect(cmdEdit, &QPushButton::clicked, this, [this] { EditCurrentPreviewFile(*this, main_); });
  connect(cmdSaveTextFile, &QPushButton::clicked, this, [this] { command(QStringLiteral("mnuText_SaveFile"))->trigger(); });
  connect(cmdSaveAs, &QPushButton::clicked, this, [this] { SaveTextFileAs(); });
  connect(cmdPrintFile, &QPushButton::clicked, this, [this] { PrintTextFile(); });
  connect(cmdBackground, &QPushButton::clicked, this, [this] { SetAsWallpaper(); });
  connect(cmdFullScreen, &QPushButton::clicked, this, [this] { ToggleFullScreen(); });
}

void frmFilePreview::followRuler(QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return;
  const auto *m = static_cast<QMouseEvent *>(event);
  if (type == QEvent::MouseButtonRelease || !(m->buttons() & Qt::LeftButton)) {
    tabHairline->hide();
    return;
  }
  QWidget *viewport = viewer->TXTextControl1->editor()->viewport();
  const int x = viewport->mapFromGlobal(m->globalPosition().toPoint()).x();
  tabHairline->setGeometry(x, 0, 1, viewport->height());
  tabHairline->show();
  tabHairline->raise();
}

void frmFilePreview::buildMiscMenus(QMenuBar *bar) {
  menuMisc = bar->addMenu(QStringLiteral("&Miscellaneous"));
  auto misc = adder(menuMisc);
  misc("mnuLoadScratchpad", "Text &editor", QKeySequence(Qt::CTRL | Qt::Key_E), [] { RunTextEditor(QString()); });
  misc("mnuYourBrowser", "Your &browser    ( Alt-B )", {}, [] { OpenInternetBrowser(); });
  misc("mnuWebList", "List of &websites", QKeySequence(Qt::CTRL | Qt::Key_W), [this] { ShowShelverWebList(main_, this); });
  misc("mnuWallpaper", "Wall&paper", QKeySequence(Qt::Key_F7), [] { Host::current().showWallpaper(); });
  misc("mnuExplore", "Windows E&xplorer", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9),
       [this] { ExploreFolder(previewState().PreviewFolder, this); });
  misc("mnuScanner", "&Small Explorer", QKeySequence(Qt::CTRL | Qt::Key_F1),
       [] { RunSmallExplorerOnFolder(previewState().PreviewFolder); });
  misc("mnuShowTimer", "&Date and time", QKeySequence(Qt::SHIFT | Qt::Key_F11), [] { Host::current().showClock(); });
  misc("mnuSettings", "&Settings", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F3), [this] { main_.ShowSettings(); });
  menuHelp = bar->addMenu(QStringLiteral("&Help"));
  adder(menuHelp)("mnuBriefHelp", "&Help", {}, [this] { ShowShelverBriefHelp(main_, this); });
}

void frmFilePreview::SetAsWallpaper() {
  const int row = List1->currentRow();
  if (refusedUnreachable(row)) return;
  const QString name = row >= 0 ? List1->item(row)->text() : QString();
  // By the name's ending: "photo.jpg.txt" is no picture.
  if (!isWallpaperImage(name)) {
    msgBox(QStringLiteral("Option only with images."), mb::OkOnly | mb::Information);
    return;
  }
  if (msgBox(QStringLiteral("Make this file your desktop wallpaper ?\r\n\r\n") + name + QStringLiteral("\r\n"),
             mb::YesNo | mb::DefaultButton2 | mb::Question) != mb::Yes)
    return;
  SetDesktopBackground(main_, itemPath(row), this);
}

void frmFilePreview::ChooseAnyFile() {
  const QString kept = QDir::currentPath();
  BrowseFilesFromTree(main_, 1, previewState().PreviewFolder);
  QDir::setCurrent(kept);
}

bool frmFilePreview::sharedKey(const QKeyEvent &k, int where) {
  enum { InList = 1, InText = 2, InPicture = 4 };
  const Qt::KeyboardModifiers m = modifiersOf(k);
  const int key = k.key();
  const bool ctrlAlt = m == (Qt::ControlModifier | Qt::AltModifier);
  Host &h = Host::current();
  if (key == Qt::Key_F1 && (m == Qt::NoModifier || m == Qt::AltModifier)) return main_.HelpKey(m == Qt::AltModifier), true;
  if (key == Qt::Key_H && m == Qt::ControlModifier) return ShowShelverBriefHelp(main_, this), true;
  if (key == Qt::Key_F9 && m == Qt::AltModifier) {
    h.setValue(QStringLiteral("CalendarMode"), 0);
    h.showDateFormatChooser();
    return where == InList;  // the text and the picture still get the key
  }
  if (key == Qt::Key_W && m == Qt::ControlModifier && where != InList) return ShowShelverWebList(main_, this), true;
  if (key == Qt::Key_F10 && m == Qt::AltModifier && where != InPicture) return h.showCustomPrograms(), true;
  if (ctrlAlt && key == Qt::Key_K) return NewRichTextDocument(), true;
  if (ctrlAlt && key == Qt::Key_D) return ToggleDesktop(), true;
  if (ctrlAlt && key == Qt::Key_I) return RunImageViewer(QString()), true;
  if (ctrlAlt && key == Qt::Key_X) return ExploreFolder(previewState().PreviewFolder, this), true;
  if (ctrlAlt && key == Qt::Key_F5) return OpenWebmail(), true;
  if (key == Qt::Key_B && m == Qt::AltModifier) return OpenInternetBrowser(), true;
  if (key == Qt::Key_L && m == Qt::AltModifier) return ChooseAnyFile(), true;
  if (key == Qt::Key_F11 && m == Qt::ShiftModifier && where != InList) return h.showClock(), true;
  if (where == InPicture) {
    if (key == Qt::Key_F12) {
      if (FullScreen == 0) ToggleFullScreen();
      return true;
    }
    if (FullScreen == 1 && (key == Qt::Key_Escape || key == Qt::Key_Space)) return true;
  }
  return false;
}

// --- Layout ---

void frmFilePreview::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  ArrangeBesideSplitter(1);
}

void frmFilePreview::ArrangeBesideSplitter(int fromResize) {
  if (FullScreen == 1 || !isVisible()) return;
  const int width = imgSplitV->width();
  if (width <= 0) return;
  int left = imgSplitV->sizes().value(0);
  if (fromResize == 1) {
    left = int(main_.settings.number(kLineSplitterLeft));
    if (left < 40 || left > width * 3 / 4) left = 240;
  }
  imgSplitV->setSizes({left, std::max(0, width - left - imgSplitV->handleWidth())});
  // With no viewer shown (a file it could not show) the list takes the
  // whole width, which is no place of the splitter's to keep.
  main_.settings.set(kLineSplitterLeft, viewer->isVisible() ? imgSplitV->sizes().value(0) : left);
}

void frmFilePreview::ToggleFullScreen() {
  if (FullScreen == 0) {
    FullScreen = 1;
    for (QPushButton *b : {cmdRename, cmdCopy, cmdMove, cmdDelete, cmdClip, cmdFilenames}) b->setEnabled(false);
    listPane->hide();
    cmdForward->setFocus();
  } else {
    FullScreen = 0;
    cmdEdit->show();
    for (QPushButton *b : {cmdRename, cmdCopy, cmdMove, cmdDelete, cmdClip, cmdFullScreen, cmdFilenames})
      b->setEnabled(true);
    listPane->show();
    ArrangeBesideSplitter(1);
    List1->setFocus();
  }
  if (textShown()) viewer->TXTextControl1->setFocus();
}

void frmFilePreview::BackToList() {
  if (FullScreen == 1) {
    QApplication::processEvents();
    return;  // the hidden list cannot take the focus
  }
  List1->setFocus();
}

void frmFilePreview::ApplyButtonColours() {
  const qint64 colour = main_.settings.number(kLineBackColour);
  // A line never written (a new settings file) names no colour either.
  if (main_.settings.text(kLineBackColour).trimmed().isEmpty() || colour == -1 || main_.settings.number(kLineWindows10Style) != 0 || main_.settings.number(kLineColourButtons) != 1) return;
  paintWidgetBackground(this, long(colour));
  for (QPushButton *b : findChildren<QPushButton *>())
    if (!b->objectName().contains(QLatin1String("cmdExit"))) paintWidgetBackground(b, long(colour));
}

void frmFilePreview::ChooseBackgroundColour() {
  const long chosen = PickColour(this, true, long(main_.settings.number(kLineBackColour)));
  main_.settings.set(kLineBackColour, qint64(chosen));
  if (chosen != -1) ApplyButtonColours();
}

void frmFilePreview::ChooseListFont() {
  QFont current = List1->font();
  if (const QString name = main_.settings.text(kLineListFontName); !name.isEmpty()) current.setFamily(name);
  if (const qint64 size = main_.settings.number(kLineListFontSize); size > 0) current.setPointSize(int(size));
  const std::optional<QFont> chosen = ChooseFont(this, current);
  if (!chosen || chosen->family().isEmpty()) return;
  const int size = int(std::lround(chosen->pointSizeF() > 0 ? chosen->pointSizeF() : chosen->pointSize()));
  main_.settings.set(kLineListFontName, chosen->family());
  main_.settings.set(kLineListFontSize, size);
  QFont f = List1->font();
  f.setFamily(chosen->family());
  if (size > 0) f.setPointSize(size);
  List1->setFont(f);
}

// --- Marks ---

void frmFilePreview::MarkAllFiles() {
  if (FullScreen == 1) return;
  if (msgBox(QStringLiteral("Select ") + QString::number(List1->count()) + QStringLiteral(" files ?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  const int row = List1->currentRow();
  ListClickSuppressed = 1;
  for (int i = 0; i < List1->count(); ++i)
    if (!List1->item(i)->text().isEmpty()) List1->item(i)->setSelected(true);
  List1->setCurrentRow(row, QItemSelectionModel::NoUpdate);
  ListClickSuppressed = 0;
  List1->setFocus();
}

void frmFilePreview::UnmarkAllFiles() {
  if (FullScreen == 1) return;
  if (msgBox(QStringLiteral("Deselect ") + QString::number(List1->selectedItems().size()) +
                 QStringLiteral(" selected files ?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  const int row = List1->currentRow();
  ListClickSuppressed = 1;
  List1->clearSelection();
  List1->setCurrentRow(row, QItemSelectionModel::NoUpdate);
  ListClickSuppressed = 0;
  List1->setFocus();
}

void frmFilePreview::SelectSpan() {
  if (msgBox(QStringLiteral("This option will find the first selected file and then mark all before the next "
                            "selected file. Continue ?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  int first = 0;
  const QList<bool> marks = spanMarks(textsOf(*List1), marksOf(*List1), &first);
  ListClickSuppressed = 1;
  setMarks(*List1, marks);
  if (List1->count() > 0) List1->setCurrentRow(first, QItemSelectionModel::NoUpdate);
  ListClickSuppressed = 0;
  ShowCurrentFile(0);
}

void frmFilePreview::FindInList() {
  const QString text = txtFindThisString->text();
  if (text.isEmpty()) return;
  int from = List1->currentRow() + 1;
  for (;;) {
    for (int i = from; i < List1->count(); ++i) {
      if (!List1->item(i)->text().contains(text, Qt::CaseInsensitive)) continue;
      List1->item(i)->setSelected(true);
      List1->setCurrentRow(i, QItemSelectionModel::NoUpdate);
      List1->setFocus();
      return;
    }
    if (msgBox(QStringLiteral("No (further) find for:\r\n\r\n\"") + text +
                   QStringLiteral("\"\r\n\r\nStart again from top?"),
               mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
      return;
    if (from == 0) return;  // searched from the top already
    from = 0;
  }
}

void frmFilePreview::listMouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &at) {
  if (button == Qt::RightButton) {
    mnuPopupMenu->popup(List1->viewport()->mapToGlobal(at));
    return;
  }
  if (button != Qt::LeftButton) return;
  const int row = List1->currentRow();
  if (row < 0) return;
  if (modifiers & Qt::ShiftModifier) setMarks(*List1, shiftClickMarks(textsOf(*List1), marksOf(*List1), row));
  else if (modifiers & Qt::ControlModifier) setMarks(*List1, ctrlClickMarks(textsOf(*List1), marksOf(*List1), row));
}

// --- File commands ---

void frmFilePreview::CopyFileNames() {
  const int answer = msgBox(QStringLiteral("Copy full path with each file ?\r\n"), mb::YesNoCancel | mb::Exclamation);
  if (answer == mb::Cancel) return;
  int count = 0;
  const QString text = copiedFileNamesText(textsOf(*List1), lstPath, marksOf(*List1), answer == mb::Yes, &count);
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  msgBox(QStringLiteral("Names of ") + QString::number(count) + QStringLiteral(" files deposited in clipboard.\t"),
         mb::OkOnly | mb::Information);
}

void frmFilePreview::QuickCopyContents() {
  const bool picture = pictureShown();
  if (!picture && !textShown()) {
    msgBox(kOnlyTextOrImage, mb::OkOnly | mb::Information);
    return;
  }
  QList<QPushButton *> shown;
  for (QPushButton *b : findChildren<QPushButton *>())
    if (b->isVisible()) shown << b, b->hide();
  lblFileName->setText(QStringLiteral(" Copying to clipboard "));
  lblFileName->show();
  QApplication::processEvents();
  const QString name = List1->currentItem() ? List1->currentItem()->text().toUpper() : QString();
  QClipboard *clip = QApplication::clipboard();
  clip->clear();
  if (picture) {
    // The picture shown: its file may have changed or gone since.
    clip->setImage(viewer->ImageKit1->picture());
  } else {
    TextControl &t = *viewer->TXTextControl1;
    t.selectAll();
    auto *data = new QMimeData;
    if (name.contains(QLatin1String(".RTF")) || name.contains(QLatin1String(".DOCX")) ||
        name.contains(QLatin1String(".DOC"))) {
      data->setData(QStringLiteral("text/rtf"), t.rtfSelText());
      data->setText(t.selText());
    } else {
      data->setText(t.selText());
    }
    clip->setMimeData(data);
  }
  // The banner stays half a second, the window meanwhile free.
  QList<QPointer<QPushButton>> hidden(shown.cbegin(), shown.cend());
  QTimer::singleShot(500, this, [this, hidden] {
    lblFileName->hide();
    for (const QPointer<QPushButton> &b : hidden)
      if (b) b->show();
  });
}

void frmFilePreview::ClipTextOrImage() {
  if (textShown()) {
    TextControl &t = *viewer->TXTextControl1;
    t.selectAll();
    t.setFocus();
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), t.rtfSelText());
    data->setText(t.selText());
    QApplication::clipboard()->setMimeData(data);
    TellPasteFromClipboard();
  } else if (pictureShown()) {
    PreviewImageToClipboard(*this);
  }
}

void frmFilePreview::ShowFileInformation() {
  const QString path = itemPath(List1->currentRow());
  if (path.isEmpty() || List1->currentItem()->text() == kPreviewPlaceholder) return;
  if (refusedUnreachable(List1->currentRow())) return;
  vh::ShowFileInformation(path, this);
}

void frmFilePreview::ShowItemInformation() { ShowFileInformation(); }

void frmFilePreview::RenameFile() {
  if (previewState().PreviewListMode == 1) {
    msgBox(kNotWithList, mb::OkOnly | mb::Information);
    return;
  }
  const int row = List1->currentRow();
  if (row < 0 || List1->item(row)->text().trimmed().isEmpty() || List1->item(row)->text() == kPreviewPlaceholder)
    return;
  if (refusedUnreachable(row)) return;
  const QString oldName = List1->item(row)->text();
  if (!CheckFileNameCharacters(oldName)) return;
  Host &h = Host::current();
  const QString folder = lstPath.value(row, previewState().PreviewFolder);
  h.setValue(QStringLiteral("RenameName"), oldName);
  h.setValue(QStringLiteral("RenameFolder"), folder);
  h.DialogResult = 0;
  frmRenameListFile::showModal(this);
  const QString newName = h.value(QStringLiteral("RenameName")).toString();
  if (newName == oldName) return;
  // The dialog lets no such name through; a name from elsewhere is checked
  // again before anything is renamed.
  if (const QString why = renameRefusal(folder, oldName, newName); !why.isEmpty()) {
    msgBox(why, mb::OkOnly | mb::Exclamation);
    return;
  }
  if (!QFile::rename(QDir(folder).filePath(oldName), QDir(folder).filePath(newName))) {
    msgBox(renameFailedText(oldName, newName), mb::OkOnly | mb::Critical);
    return;  // the item keeps the old name, which the file still has
  }
  const bool wasShown = ShownFile == itemPath(row);
  List1->item(row)->setText(newName);
  if (wasShown) ShownFile = itemPath(row);
  RereadDirectory();
  RereadMainListOnClose = 1;
  for (int i = 0; i < List1->count(); ++i)
    if (List1->item(i)->text() == newName) {
      // The file shown keeps its place in the view wherever its new name
      // sorts, so the list does not step back to the row it had.
      if (wasShown) ShownIndex = i;
      List1->setCurrentRow(i, QItemSelectionModel::NoUpdate);
      break;
    }
  ShowPositionInCaption();
}

void frmFilePreview::DuplicateFile() {
  const int row = List1->currentRow();
  if (row < 0 || List1->item(row)->text().trimmed().isEmpty() || List1->item(row)->text() == kPreviewPlaceholder)
    return;
  if (refusedUnreachable(row)) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("DuplicateFolder"), lstPath.value(row, previewState().PreviewFolder));
  h.setValue(QStringLiteral("DuplicateName"), List1->item(row)->text());
  h.setValue(QStringLiteral("EditedListIndex"), row);
  h.DialogResult = 0;
  frmDupFile::showModal(this, {}, NameDialogForm::FileManager);
  const bool made = h.DialogResult == 1;
  h.DialogResult = 0;
  if (!made) return;
  const QString copy = h.value(QStringLiteral("DuplicateCopyName")).toString();
  ListClickSuppressed = 1;
  List1->insertItem(row + 1, copy.isEmpty() ? h.value(QStringLiteral("DuplicateName")).toString() : copy);
  lstPath.insert(row + 1, lstPath.value(row, previewState().PreviewFolder));
  ListClickSuppressed = 0;
  // The folder holds one file more: the count says so, and so will the
  // main window's list.
  ShowPositionInCaption();
  RereadMainListOnClose = 1;
}

void frmFilePreview::CopyOrMoveFiles(int operation) {
  if (operation == 2 && previewState().PreviewListMode == 1) {
    msgBox(kNotWithList, mb::OkOnly | mb::Information);
    return;
  }
  if (refusedUnreachableMarks()) return;
  // The shown text's changes are settled first: a file copied or moved
  // takes them along, and no later save writes them where the file was.
  if (CheckFileForChanges() == 0) return;
  main_.settings.set(kLineLastWhichOp, operation - 1);
  Host &h = Host::current();
  h.DialogResult = 0;
  frmAskWhichOp::showModal(*this);
  // A text whose file went (changes refused above) has nowhere to go back.
  if (!QFileInfo::exists(ShownFile)) viewer->setChanged(false);
  if (h.DialogResult == 1 || h.DialogResult == -1) {
    if (h.value(QStringLiteral("CopyMoveMode")).toInt() == 2) {
      // The moved files left the folder: the list shows what is there now.
      if (previewState().PreviewListMode == 0) RereadDirectory();
      RereadMainListOnClose = 1;
    }
    // The window also deletes and moves when opened to copy; a file that
    // went there is gone from the main window's list too.
    for (int i = 0; i < List1->count(); ++i)
      if (List1->item(i)->text() == kPreviewPlaceholder) RereadMainListOnClose = 1;
    QApplication::processEvents();
    List1->setFocus();
  }
  ShowCurrentFile(1);
}

bool frmFilePreview::refusedUnreachableMarks() {
  QStringList unreachable;
  int reachable = 0;
  for (int i = 0; i < List1->count(); ++i) {
    QListWidgetItem *item = List1->item(i);
    if (!item->isSelected() || item->text().trimmed().isEmpty() || item->text() == kPreviewPlaceholder) continue;
    if (itemReachable(i)) ++reachable;
    else unreachable << item->text();
  }
  // Nothing marked: the question window takes the current file.
  if (unreachable.isEmpty() && reachable == 0) return refusedUnreachable(List1->currentRow());
  if (unreachable.isEmpty()) return false;
  msgBox(unreachableNameText(unreachable.join(QStringLiteral("\r\n"))), mb::OkOnly | mb::Exclamation);
  // The window would take the current file in place of marks it leaves out.
  return reachable == 0;
}

void frmFilePreview::DeleteFiles() {
  if (previewState().PreviewListMode == 1) {
    msgBox(kNotWithList, mb::OkOnly | mb::Information);
    return;
  }
  if (refusedUnreachableMarks()) return;
  const int row = List1->currentRow();
  main_.settings.set(kLineLastWhichOp, 3);
  Host &h = Host::current();
  h.DialogResult = 0;
  frmAskWhichOp::showModal(*this);
  if (h.DialogResult == 1 || h.DialogResult == -1) {
    RereadMainListOnClose = 1;
    // The text shown may be of a file that went: nothing of it is saved.
    if (!QFileInfo::exists(ShownFile)) viewer->setChanged(false);
    RereadDirectory();
    if (List1->count() > 0) {
      ListClickSuppressed = 1;
      List1->setCurrentRow(row >= 0 && row < List1->count() - 1 ? row : List1->count() - 1,
                           QItemSelectionModel::NoUpdate);
      ListClickSuppressed = 0;
      ShowCurrentFile(1);
    }
  }
  h.DialogResult = 1;
  List1->setFocus();
}

// --- The text viewer ---

PreviewTextRead previewTextReadBack(TextControl &t, const QString &path, int format) {
  PreviewTextRead read;
  if (format == textformat::Plain) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() == QFileDevice::NoError) {
      read.lineEnd = plainTextLineEnd(decodePlainText(bytes).text);
      TextEncoding encoding = t.plainTextEncoding();
      read.whole = documentPlainBytes(*t.document(), read.lineEnd, encoding) == bytes;
    }
  } else if (format == textformat::Rtf) {
    PrepareTextControlSave(t, format);
    read.whole = writesBackAsRead(t, path, format);
  }
  return read;
}

PreviewTextRead LoadPreviewText(QuickViewBox &viewer, const QString &path, int format, qint64 zoom) {
  viewer.show();
  viewer.showTextAs(path, format);
  // A notice shown in place of the text (no text, too large), a file the
  // control could not read, or a kind it does not keep whole never goes
  // back over the file.  The check writes as the save would.
  TextControl &t = *viewer.TXTextControl1;
  const PreviewTextRead read = previewTextReadBack(t, path, format);
  // A plain text takes the viewer's own font; a formatted one keeps its own.
  if (format == textformat::Plain) {
    t.selectAll();
    t.setFontName(QStringLiteral("Cambria"));
    t.setFontSize(12);
    t.setSelStart(0);
  }
  if (zoom >= 10 && zoom <= 500) t.setZoomFactor(int(zoom));
  viewer.setChanged(false);
  return read;
}

bool SavePreviewTextOver(TextControl &text, const QString &path, int format, const PreviewTextRead &read) {
  if (!read.whole || (format != textformat::Plain && format != textformat::Rtf)) {
    msgBox(NotReadWholeText(path), mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (format == textformat::Rtf) {
    PrepareTextControlSave(text, format);
    return text.save(path, format);  // the control names the reason of a failure
  }
  TextEncoding encoding = text.plainTextEncoding();
  QString error;
  if (!writeWholeFile(path, documentPlainBytes(*text.document(), read.lineEnd, encoding), &error)) {
    msgBox(QStringLiteral("The file \"%1\" could not be written: %2").arg(path, error), mb::OkOnly | mb::Exclamation);
    return false;
  }
  text.setPlainTextEncoding(encoding);
  return true;
}

bool frmFilePreview::SaveTextFile() {
  if (!textShown() || ShowsTypeNote != 0) {
    msgBox(kOnlyText, mb::OkOnly | mb::Information);
    return false;
  }
  const int format = TextSaveFormat(ShownFile, false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // A text that cannot go back over its file whole goes under a name the
  // user chooses instead; a failed save keeps the text altered.
  bool saved = false;
  if (readWhole_ && (format == 1 || format == 5)) {
    saved = SavePreviewTextOver(*viewer->TXTextControl1, ShownFile, format, {readWhole_, lineEnd_});
    QApplication::restoreOverrideCursor();
  } else {
    QApplication::restoreOverrideCursor();
    msgBox(NotReadWholeText(ShownFile), mb::OkOnly | mb::Exclamation);
    saved = saveTextAs();
    if (saved) RereadMainListOnClose = 1;
  }
  if (!saved) return false;
  viewer->setChanged(false);
  msgBox(QStringLiteral("File saved to disk:\r\n\r\n") + ShownFile, mb::OkOnly | mb::Information);
  return true;
}

void frmFilePreview::SaveTextFileAs() {
  if (!textShown() || ShowsTypeNote != 0) {
    msgBox(kOnlyText, mb::OkOnly | mb::Information);
    return;
  }
  TextControl &t = *viewer->TXTextControl1;
  const QString chosen = pickOneFile(this, shelverPickerForm(), QStringLiteral("Save text file to disk"),
                                     QStringLiteral("*.rtf;*.doc;*.docx;*.lst;*.txt;*.asc"), ShownFile, true);
  if (chosen.isEmpty()) return;
  if (!readWhole_ && WritesOverLoadedFile(chosen, ShownFile)) {
    msgBox(NotReadWholeText(chosen), mb::OkOnly | mb::Exclamation);
    return;
  }
  const int format = TextSaveFormat(chosen, true);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PrepareTextControlSave(t, format);
  const bool saved = t.save(chosen, format);
  QApplication::restoreOverrideCursor();
  if (!saved) return;  // the control said why; the text stays altered
  // The text shown is that file's now; a later save goes there.
  ShownFile = chosen;
  const PreviewTextRead read = previewTextReadBack(t, chosen, TextSaveFormat(chosen, false));
  readWhole_ = read.whole;
  lineEnd_ = read.lineEnd;
  viewer->setChanged(false);
  RereadMainListOnClose = 1;
  msgBox(QStringLiteral("File saved to disk:\r\n\r\n") + ShownFile, mb::OkOnly | mb::Information);
}

void frmFilePreview::restoreTextView(int viewMode) {
  viewer->viewMode = viewMode;
  viewer->TXTextControl1->setViewMode(viewMode);
  fitLeftMargin();
}

void frmFilePreview::fitLeftMargin() {
  viewer->lblleftMargin->setVisible(viewer->TXTextControl1->viewMode() != TextControl::PageView);
}

void frmFilePreview::PrintTextFile() {
  if (!textShown()) {
    msgBox(kOnlyText, mb::OkOnly | mb::Information);
    return;
  }
  TextControl &t = *viewer->TXTextControl1;
  const int kept = t.viewMode();
  if (kept == TextControl::NormalView) t.setViewMode(TextControl::PageView);
  // The output options come first; given up there, or the text exported
  // from there, nothing is printed.
  const int chosen =
      ShowShelverOutputOptions(t, ShownFile, [&t](QWidget *owner) { PageSetupDialog::run(t, owner); }, this);
  if (chosen == 1) {
    PrintTextControl(t, this, [this](const QString &file) { return refusedTextWindowPrintTarget(ShownFile, file); });
    restoreTextView(kept);
  } else {
    restoreTextView(TextControl::NormalView);
  }
  t.setFocus();
}

void frmFilePreview::ShowZoomWindow() { frmFilePreview_Help::showModal(*this); }

void frmFilePreview::SwitchTextViewMode() {
  if (refusedWithoutText()) return;
  TextControl &t = *viewer->TXTextControl1;
  if (t.viewMode() == TextControl::NormalView) {
    restoreTextView(TextControl::PageView);
    t.setDarkPageBackground(main_.settings.number(kLinePageViewColour) != 1);
  } else {
    restoreTextView(TextControl::NormalView);
  }
}

void frmFilePreview::ShowCumulativeClipboard() {
  if (!textShown()) {
    Host &h = Host::current();
    h.setValue(QStringLiteral("ClipDepositText"), QString());
    h.setValue(QStringLiteral("ClipDepositKind"), 1);
    h.showStorageArea();
    return;
  }
  viewer->toStorageArea();
}

void frmFilePreview::InsertDateTime() {
  if (refusedWithoutText()) return;
  Host &h = Host::current();
  h.DialogResult = 0;
  h.setValue(QStringLiteral("DateStampText"), QString());
  h.showDateFormatChooser();
  const QString text = h.value(QStringLiteral("DateStampText")).toString();
  if (h.DialogResult == 1 && !text.isEmpty()) viewer->TXTextControl1->setSelText(text);
  h.DialogResult = 0;
  viewer->TXTextControl1->setFocus();
}

void frmFilePreview::ShowWordList() {
  if (refusedWithoutText()) return;
  TextControl &t = *viewer->TXTextControl1;
  Host &h = Host::current();
  h.setValue(QStringLiteral("WordListPick"), QString());
  if (t.selLength() > 0) {
    QString word = t.selText().left(128);
    if (const qsizetype end = word.indexOf(QRegularExpression(QStringLiteral("[\r\n\u2029\u2028]"))); end >= 0)
      word.truncate(end);
    h.setValue(QStringLiteral("HeldWordListText"),
               QString(h.value(QStringLiteral("HeldWordListText")).toString() + word + QLatin1Char('\r')));
    h.showWordList();
    t.setFocus();
    return;
  }
  h.showWordList();
  t.setFocus();
  const QString pick = h.value(QStringLiteral("WordListPick")).toString();
  if (!pick.isEmpty()) t.setSelText(pick);
}

void frmFilePreview::MyFonts() {
  if (!textShown()) {
    msgBox(kOnlyText, mb::OkOnly | mb::Information);
    ClearFontStyleFlags();
    return;
  }
  TextControl &t = *viewer->TXTextControl1;
  std::array<int, 7> flags{t.fontBold(), t.fontItalic(), t.fontUnderline(), t.fontStrikethru(),
                           t.baseLine() > 0 ? 1 : 0, t.baseLine() < 0 ? 1 : 0, 0};
  const QString size = t.fontSize() > 0 ? QString::number(qRound(t.fontSize())) : QString();
  const QuickFontChoice choice = frmQuickNameSize::ask(t.fontName(), size, flags, this);
  if (choice.allSymbols) {
    SymbolDialog::run(t, this);
  } else if (choice.accepted) {
    t.setFocus();
    if (choice.useColour) t.setForeColor(choice.colour);
    if (!choice.fontName.isEmpty()) t.setFontName(choice.fontName);
    if (choice.size > 0) t.setFontSize(choice.size);
    if (choice.styleCode == 1) {
      // "Normal": the character styles go.
      t.setFontItalic(0);
      t.setFontUnderline(0);
      t.setFontStrikethru(0);
      t.setFontBold(0);
      t.setBaseLine(0);
    } else if (!choice.noStyleChange) {
      t.setFontBold(flags[0]);
      t.setFontItalic(flags[1]);
      t.setFontUnderline(flags[2]);
      t.setFontStrikethru(flags[3]);
      t.setBaseLine(flags[4] == 1 ? choice.subSuperOffset : flags[5] == 1 ? -choice.subSuperOffset : 0);
      const int start = t.selStart(), length = t.selLength();
      const QString before = start > 0 ? t.text().mid(start - 1, 1) : QString();
      QString changed;
      switch (choice.styleCode) {
        case 2: changed = t.selText().toUpper(); break;
        case 3: changed = t.selText().toLower(); break;
        case 4: changed = TitleCaseText(t.selText(), before); break;
        case 5: t.setSmallCaps(1); break;
        default: break;
      }
      if (length > 0 && !changed.isEmpty() && changed != t.selText()) {
        t.setSelText(changed);
        t.setSelStart(start);
        t.setSelLength(length);
      }
    }
  }
  ClearFontStyleFlags();
  t.setFocus();
}

void frmFilePreview::ChooseTextColours() {
  TextControl &t = *viewer->TXTextControl1;
  Host &h = Host::current();
  h.DialogResult = -1;
  h.showTextColoursDialog();
  if (h.DialogResult >= 0) {
    const int target = h.value(QStringLiteral("ColourTarget")).toInt();
    if (target == 0 || target == 1) t.setForeColor(h.value(QStringLiteral("LastForeColour")).toLongLong());
    if (target == 0 || target == 2) t.setTextBkColor(h.value(QStringLiteral("LastBackColour")).toLongLong());
  }
  t.setFocus();
}

// --- Keys ---

bool frmFilePreview::listKey(const QKeyEvent &k) {
  if (sharedKey(k, 1)) return true;
  const Qt::KeyboardModifiers m = modifiersOf(k);
  const int key = k.key();
  const bool keypad = k.modifiers() & Qt::KeypadModifier;
  if (keypad && m == Qt::NoModifier && (key == Qt::Key_Plus || key == Qt::Key_Minus) && !pictureShown()) {
    if (QListWidgetItem *item = List1->currentItem()) item->setSelected(key == Qt::Key_Plus);
    return true;
  }
  if (key == Qt::Key_A && m == Qt::AltModifier) return MarkAllFiles(), true;
  if (key == Qt::Key_Y && m == Qt::AltModifier) return ListSessionFolder(), true;
  if (key == Qt::Key_A && m == (Qt::ControlModifier | Qt::AltModifier)) return UnmarkAllFiles(), true;
  if (key == Qt::Key_A && m == (Qt::ControlModifier | Qt::ShiftModifier)) return SelectSpan(), true;
  if (key == Qt::Key_F && m == (Qt::ControlModifier | Qt::ShiftModifier)) return CopyFileNames(), true;
  if (key == Qt::Key_F && m == (Qt::ControlModifier | Qt::AltModifier)) return txtFindThisString->setFocus(), true;
  if (key == Qt::Key_S && m == Qt::AltModifier) {
    Host::current().setValue(QStringLiteral("CallerCode"), 98);
    vh::SelectFoundRow(List1, vh::FindInFileList(textsOf(*List1), List1->currentRow(), this));
    return true;
  }
  if (key == Qt::Key_Backspace) return QuickCopyContents(), true;
  if (key == Qt::Key_Delete) return DeleteFiles(), true;
  if (key == Qt::Key_F4 && m == Qt::NoModifier) return ShowCumulativeClipboard(), true;
  if (key == Qt::Key_Insert && m != Qt::ControlModifier) return RereadDirectory(), true;
  if (key == Qt::Key_F3 && m == Qt::ControlModifier) {
    if (refusedWithoutText()) return true;
    viewer->TXTextControl1->setControlChars(!viewer->TXTextControl1->controlChars());
    return true;
  }
  if (key == Qt::Key_F3 && m == Qt::AltModifier) return SwitchTextViewMode(), true;
  if (DockFormByKey(&main_, this, key, k.modifiers())) return true;
  return false;
}

bool frmFilePreview::textKey(const QKeyEvent &k) {
  const Qt::KeyboardModifiers m = modifiersOf(k);
  const int key = k.key();
  if (sharedKey(k, 2)) return true;
  TextControl &t = *viewer->TXTextControl1;
  if (key == Qt::Key_Tab && m == Qt::NoModifier) {
    if (t.selLength() == 0) t.setSelText(QStringLiteral("\t"));
    return true;
  }
  if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && m == Qt::ShiftModifier)) {
    if (FullScreen == 0) List1->setFocus();
    return true;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
      (m == (Qt::ControlModifier | Qt::ShiftModifier) || (m & Qt::AltModifier))) {
    QString line = QStringLiteral("\r\n");
    for (int i = 0; i < 32; ++i) line += QStringLiteral("\u2014 ");
    t.setSelText(line + QStringLiteral("\r\n"));
    return true;
  }
  if (key == Qt::Key_Q && m == Qt::ControlModifier) {
    if (const QString name = main_.settings.text(kLineDefaultFontName); !name.isEmpty()) t.setFontName(name);
    if (const qint64 size = main_.settings.number(kLineDefaultFontSize); size > 0) t.setFontSize(double(size));
    return true;
  }
  if (key == Qt::Key_Q && m == Qt::AltModifier) {
    ResetTextFormatting(t, main_.settings.text(kLineDefaultFontName), double(main_.settings.number(kLineDefaultFontSize)));
    return true;
  }
  if (key == Qt::Key_C && m == Qt::AltModifier) {
    const int start = t.selStart(), length = t.selLength();
    // The whole look starts from a line of its own at the top.
    t.setSelStart(0);
    t.setSelLength(0);
    t.setSelText(QStringLiteral("\n"));
    t.selectAll();
    t.setFontName(QStringLiteral("Cambria"));
    t.setFontUnderline(0);
    t.setForeColor(0);
    t.setSelStart(start);
    t.setSelLength(length);
    return true;
  }
  if (key == Qt::Key_S && m == Qt::AltModifier) {
    const int s = t.selStart();
    if (s < 1 || s >= t.textLength()) return true;
    t.setSelStart(s - 1);
    t.setSelLength(2);
    const QString two = t.selText();
    // The caret ends after the pair, so the next Alt+S carries the same
    // character on.
    if (two.size() == 2) t.setSelText(QString(two[1]) + two[0]);
    t.setSelStart(s + 1);
    t.setSelLength(0);
    return true;
  }
  if (key == Qt::Key_F3 && m == Qt::ControlModifier) {
    t.setControlChars(!t.controlChars());
    return false;
  }
  if (key == Qt::Key_F3 && m == Qt::AltModifier) return SwitchTextViewMode(), true;
  if (m == (Qt::ControlModifier | Qt::ShiftModifier)) {
    switch (key) {
      case Qt::Key_L:
        if (t.smallCaps() == 1) {
          t.setSmallCaps(0);
        } else {
          t.setSmallCaps(1);
          const int start = t.selStart(), length = t.selLength();
          if (length > 0) {
            t.setSelText(t.selText().toLower());
            t.setSelStart(start);
            t.setSelLength(length);
          }
        }
        return true;
      case Qt::Key_Home:
        t.setFontItalic(0);
        t.setFontUnderline(0);
        t.setFontStrikethru(0);
        t.setFontBold(0);
        t.setBaseLine(0);
        return true;
      default: break;
    }
  }
  if (m == Qt::ControlModifier && (key == Qt::Key_PageUp || key == Qt::Key_PageDown)) {
    key == Qt::Key_PageUp ? StepBack() : StepForward();
    t.setFocus();
    return true;
  }
  if (key == Qt::Key_F9 && m == Qt::ShiftModifier) return ShowItemInformation(), true;
  // Beside the main window as from the list (Ctrl+Shift+L is small capitals
  // above).
  if (DockFormByKey(&main_, this, key, k.modifiers())) return true;
  if (m == (Qt::ControlModifier | Qt::ShiftModifier) && (key == Qt::Key_1 || key == Qt::Key_Exclam)) {
    ChooseTextColours();
    return false;
  }
  // The text menu's entries named with their keys in the captions.
  const auto runs = [this](const char *name) {
    command(QString::fromLatin1(name))->trigger();
    return true;
  };
  const bool ctrlShift = m == (Qt::ControlModifier | Qt::ShiftModifier);
  if (m == Qt::ControlModifier && key == Qt::Key_U) return runs("mnuText_UnicodeTable");
  if (m == Qt::ControlModifier && key == Qt::Key_2) return runs("mnuText_Align");
  if (ctrlShift && (key == Qt::Key_2 || key == Qt::Key_At || key == Qt::Key_QuoteDbl)) return runs("mnuText_Indent");
  if (ctrlShift && (key == Qt::Key_4 || key == Qt::Key_Dollar)) return runs("mnuText_Spacing");
  if (m == Qt::ControlModifier && key == Qt::Key_5) return runs("mnuText_PageDialogue");
  if (m == Qt::ControlModifier && key == Qt::Key_Insert) {
    command(QStringLiteral("mnuText_ListFields"))->trigger();
    return true;
  }
  if (m == Qt::ControlModifier && key == Qt::Key_1) {
    MyFonts();
    return true;
  }
  return textKeyPress(k);
}

bool frmFilePreview::textKeyPress(const QKeyEvent &k) {
  const QString typed = k.text();
  if (typed.size() != 1) return false;
  if (main_.settings.number(kLineSmartQuotes) != 1) return false;
  if (typed != QLatin1String("\"") && typed != QLatin1String("'")) return false;
  TextControl &t = *viewer->TXTextControl1;
  const int start = t.selStart();
  const QString before = start > 0 ? t.text().mid(start - 1, 1) : QString();
  t.setSelText(QString(smartQuoteFor(typed[0], before)));
  return true;
}

}  // namespace vh::shelver
