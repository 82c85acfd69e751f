#include "common/text_windows/storage_area.h"

#include <QAction>
#include <QPixmap>
#include <QPainter>
#include <QIcon>
#include <QDir>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <utility>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/units.h"
#include "common/platform/system/suite_paths.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/key_press_strings_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/storage_notice.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/text_windows/topical_notes_window.h"
#include "common/core/text_receivers.h"

namespace vh {

namespace {
constexpr int kClipCallerCode = 46;
constexpr long kClipBlack = 0x000000, kClipWhite = 0xFFFFFF, kClipMarkerGrey = 0xD0D0D0;

int &openClipWindows() {
  static int n = 0;
  return n;
}
QString clipName(const char *n) { return QString::fromLatin1(n); }
QVariant clipKept(const char *n, const QVariant &fallback = QVariant()) {
  return Host::current().keptValue(clipName(n), fallback);
}
// The file manager's form of the window (host value
// "StorageAreaFileManagerForm" 1): it closes after inserting, has no
// insert commands without a text to insert into, and converts the HTML
// codes of its whole text by tag name.
bool fileManagerForm() { return Host::current().value(QStringLiteral("StorageAreaFileManagerForm"), 0).toInt() == 1; }
QString clipCaption(QString caption) {
  caption.remove(QLatin1Char('&'));
  const qsizetype hint = caption.indexOf(QStringLiteral("    ("));
  if (hint >= 0) caption.truncate(hint);
  return caption.trimmed();
}
}  // namespace

QIcon storageTreeBookIcon() {
  // The program folder's pictures where they are, else drawn books.
  auto picture = [](const char *file, bool open) {
    QPixmap p(QDir(programFolder()).filePath(QString::fromLatin1(file)));
    if (!p.isNull()) return p;
    p = QPixmap(16, 16);
    p.fill(Qt::transparent);
    QPainter paint(&p);
    paint.setPen(QColor(0x40, 0x30, 0x20));
    if (open) {
      paint.setBrush(Qt::white);
      paint.drawRect(1, 3, 6, 10);
      paint.drawRect(8, 3, 6, 10);
      paint.drawLine(3, 6, 6, 6);
      paint.drawLine(10, 6, 13, 6);
    } else {
      paint.setBrush(QColor(0x8B, 0x2F, 0x2F));
      paint.drawRect(3, 1, 10, 13);
      paint.setBrush(QColor(0x5A, 0x1E, 0x1E));
      paint.drawRect(3, 1, 2, 13);
    }
    return p;
  };
  QIcon icon;
  icon.addPixmap(picture("BK_CLOSE.BMP", false), QIcon::Normal);
  icon.addPixmap(picture("BK_OPEN.BMP", true), QIcon::Selected);
  return icon;
}

bool frmClipTmp::isOpen() { return openClipWindows() > 0; }

bool frmClipTmp::saidOpenAlready(QWidget *over) {
  if (!isOpen()) return false;
  // Asked for from within the storage area, the user is there already.
  if (over && dynamic_cast<frmClipTmp *>(over->window())) return true;
  msgBox(QStringLiteral("The storage area is open already, beneath this window.") + kCrLf +
             QStringLiteral("Close this window to go back to it."),
         mb::OkOnly | mb::Information, QString(), over);
  return true;
}

frmClipTmp::frmClipTmp(QWidget *parent) : QDialog(parent) {
  ++openClipWindows();
  setObjectName(QStringLiteral("frmClipTmp"));
  buildWindow();
  loadWindow();
  // The windows it opens (the clipboard viewer, say) insert here.
  registerTextReceiver(kClipCallerCode, [this] { return TextReceiver{TXTempClip, [this] { setAltered(true); }}; });
}

frmClipTmp::frmClipTmp(StorageState &state, StorageAreaForm form, QWidget *parent, TextControl *editor)
    : QDialog(parent), state_(&state), form_(std::move(form)), editor_(editor) {
  ++openClipWindows();
  setObjectName(QStringLiteral("frmClipTmp"));
  buildSmallForm();
}

frmClipTmp::~frmClipTmp() {
  if (!closed_) --openClipWindows();
  if (!state_) unregisterTextReceiver(kClipCallerCode);
}

void frmClipTmp::showModal(QWidget *parent) {
  frmClipTmp window(parent);
  runModal(window);
  if (!window.closed_) window.done(QDialog::Rejected);
}

void frmClipTmp::showModal(StorageState &state, const StorageAreaForm &form, QWidget *parent, TextControl *editor) {
  frmClipTmp window(state, form, parent, editor);
  runModal(window);
  // A driver may leave the window without closing it; the contents are
  // kept all the same.
  if (!window.closed_) window.done(QDialog::Rejected);
}

QAction *frmClipTmp::action(const QString &caption) const {
  for (QAction *a : menuBar->findChildren<QAction *>())
    if (clipCaption(a->text()) == caption) return a;
  return nullptr;
}

void frmClipTmp::OpenFieldLinkAtCaret() { openFieldLinkAtCaret(*TXTempClip); }

void frmClipTmp::GetHtmlCode() {
  if (WrapInHtmlCode(*TXTempClip, this)) setAltered(true);
  focusText();
}

void frmClipTmp::DoConvertHTML() {
  const bool changed = fileManagerForm()
                           ? ConvertHtmlTagsByNameCommand(*TXTempClip, clipKept("SubSuperOffset", 60).toInt(), this)
                           : ConvertHtmlMarkup(*TXTempClip, this);
  if (changed) setAltered(true);
  focusText();
}

void frmClipTmp::TextColours() {
  Host &host = Host::current();
  TextControl &t = *TXTempClip;
  host.DialogResult = -1;
  host.showTextColoursDialog();
  if (host.DialogResult >= 0) {
    const int mode = host.value(QStringLiteral("ColourApplyMode")).toInt();
    const int target = host.value(QStringLiteral("ColourTarget")).toInt();
    const bool text = target == 0 || target == 1, background = target == 0 || target == 2;
    if (mode == 1) {
      if (text) t.setForeColor(host.value(QStringLiteral("LastForeColour")).toLongLong());
      if (background) t.setTextBkColor(host.value(QStringLiteral("LastBackColour")).toLongLong());
    }
    if ((mode == 2 || mode == 3) && background) {
      const QVariant back = host.value(QStringLiteral("DefaultBackColour"));
      const QColor colour = colourFromValue(back.toLongLong());
      QPalette palette = t.editor()->palette();
      palette.setColor(QPalette::Base, colour);
      t.editor()->setPalette(palette);
      QPalette own = this->palette();
      own.setColor(QPalette::Window, colour);
      setPalette(own);
      host.keepValue(QStringLiteral("TextWindowBackColour"), back);
    }
    if ((mode == 3 || mode == 4) && text) {
      const QVariant fore = host.value(QStringLiteral("DefaultForeColour"));
      t.setForeColor(fore.toLongLong());
      host.keepValue(QStringLiteral("TextWindowForeColour"), fore);
    }
  }
  focusText();
}

void frmClipTmp::buildWindow() {
  setWindowTitle(QStringLiteral("File: "));
  menuBar = new QMenuBar(this);
  auto item = [this](QMenu *menu, const QString &caption, const QString &key, auto slot) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, QStringLiteral("&New text"), QStringLiteral("Ctrl+N"), [this] { NewText(); });
  item(file, QStringLiteral("&Open file from disk"), QStringLiteral("Ctrl+O"), [this] { OpenFileFromDisk(); });
  item(file, QStringLiteral("Sa&ve to disk"), QStringLiteral("Ctrl+S"), [this] { SaveToDisk(); });
  item(file, QStringLiteral("&Auto save text on exit"), QString(), [this] { AskAutoSave(); });
  item(file, QStringLiteral("Append text to file"), QStringLiteral("Ctrl+F12"), [this] { AppendToFile(); });
  item(file, QStringLiteral("&Info about file"), QStringLiteral("Ctrl+I"), [this] { InfoAboutFile(); });
  file->addSeparator();
  item(file, QStringLiteral("E&xit this level"), QString(), [this] { close(); });

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("Insert se&lection"), QStringLiteral("Ctrl+L"), [this] { InsertSelection(); });
  // Ctrl+E runs "Insert entire contents"; the text editor keeps its menu item.
  item(edit, QStringLiteral("Insert &entire contents"), QStringLiteral("Ctrl+E"), [this] { InsertEntireContents(); });
  item(edit, QStringLiteral("&Find string"), QStringLiteral("Ctrl+F"), [this] {
    FindReplaceDialog::runFind(*TXTempClip, this);
    focusText();
  });
  item(edit, QStringLiteral("&Replace strings"), QStringLiteral("Ctrl+R"), [this] {
    FindReplaceDialog::run(*TXTempClip, this);
    focusText();
  });
  item(edit, QStringLiteral("Text fo&nt    ( Ctrl-1 )"), QString(), [this] { TextFont(); });
  item(edit, QStringLiteral("Set text co&lours    ( Ctrl-Shift-1 )"), QString(), [this] { TextColours(); });
  item(edit, QStringLiteral("&Paragraph    ( Ctrl-2 )"), QString(), [this] {
    ParagraphDialog::run(*TXTempClip, this);
    focusText();
  });
  item(edit, QStringLiteral("&Get HTML code"), QStringLiteral("Shift+F5"), [this] { GetHtmlCode(); });
  item(edit, QStringLiteral("Convert &HTML codes"), QStringLiteral("Ctrl+Shift+F5"), [this] { DoConvertHTML(); });

  QMenu *insert = menuBar->addMenu(QStringLiteral("&Insert"));
  auto withCaller = [this](void (Host::*show)()) {
    return [this, show] { ShowForText(show); };
  };
  item(insert, QStringLiteral("&ASCII symbol"), QStringLiteral("Shift+F6"), withCaller(&Host::showCharacterTable));
  item(insert, QStringLiteral("&Unicode symbol"), QStringLiteral("Ctrl+U"), withCaller(&Host::showUnicodeTable));
  item(insert, QStringLiteral("&Small strings    ( Ctrl-9 )"), QString(), withCaller(&Host::showSmallStrings));
  item(insert, QStringLiteral("S&ymbols    ( Ctrl-3 )"), QString(), withCaller(&Host::showSymbolsWindow));
  item(insert, QStringLiteral("&Word list"), QStringLiteral("Ctrl+K"), [this] { WordList(); });
  item(insert, QStringLiteral("&Date and time"), QStringLiteral("Ctrl+D"), [this] { InsertDate(); });
  // A new table at the caret (the table dialog of Ctrl+8 formats one the
  // caret stands in).
  item(insert, QStringLiteral("&Table"), QStringLiteral("Ctrl+T"), [this] {
    if (InsertTableDialog::run(*TXTempClip, this)) setAltered(true);
    focusText();
  });

  QMenu *display = menuBar->addMenu(QStringLiteral("&Display"));
  item(display, QStringLiteral("Windows clip&board    ( Ctrl-Alt-V )"), QString(), [this] { ShowWindowsClipboard(); });
  item(display, QStringLiteral("&Control characters"), QStringLiteral("Ctrl+F3"),
       [this] { TXTempClip->setControlChars(!TXTempClip->controlChars()); });
  item(display, QStringLiteral("&View mode    ( Alt-F3 )"), QString(), [this] { ToggleViewMode(); });
  item(display, QStringLiteral("&Wallpaper"), QStringLiteral("F7"), [] { Host::current().showWallpaper(); });
  item(display, QStringLiteral("Refresh &tree"), QStringLiteral("Ctrl+F7"), [this] { RefreshTree(); });
  item(display, QStringLiteral("Tree f&ont"), QString(), [this] { ToggleTreeFont(); });
  item(display, QStringLiteral("Enter ToC &marker    ( Ctrl-6 )"), QString(), [this] { EnterToCMarker(); });
  item(display, QStringLiteral("Mar&k section"), QStringLiteral("Ctrl+Shift+F7"), [this] { MarkSection(); });

  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
  item(misc, QStringLiteral("Text &editor"), QString(), [] { RunSuiteProgram(QStringLiteral("VH_Workbench")); });
  item(misc, QStringLiteral("&Your program"), QStringLiteral("F9"), [] { Host::current().showYourProgram(); });
  item(misc, QStringLiteral("Topical notes    ( Alt-F1 )"), QString(), [this] { ShowTopicalNotes(); });
  item(misc, QStringLiteral("Your &browser    ( Alt-B )"), QString(),
       [] { RunSuiteProgram(clipKept("BrowserProgram").toString()); });
  item(misc, QStringLiteral("&Web list"), QStringLiteral("Ctrl+W"), [] { Host::current().showWebsiteList(); });
  item(misc, QStringLiteral("&Small explorer"), QStringLiteral("Ctrl+F1"),
       [] { Host::current().runSmallExplorer(Host::current().activeDocumentFolder()); });
  item(misc, QStringLiteral("&Windows Explorer"), QStringLiteral("Ctrl+Shift+F9"),
       [this] { ExploreFolder(Host::current().activeDocumentFolder(), this); });

  TXTempClip = new TextControl(this);
  TXTempClip->setObjectName(QStringLiteral("TXTempClip"));
  makeTextBars(this, TXTempClip, TXButtonBar1, TXRuler1, TXStatusBar1);
  // The panels "Page", "Line" and "Section".
  TXStatusBar1->setCaptions(QStringLiteral("Line: "), QStringLiteral("Column: "), QStringLiteral("Section: "),
                            QStringLiteral("Page: "));
  for (QLabel *other : {TXStatusBar1->lblColumn, TXStatusBar1->lblZoom, TXStatusBar1->lblLength}) other->hide();
  installFieldTips(*TXTempClip, this, true);
  installFieldClicks(*TXTempClip, this);
  rtfTempText = new TextControl(this);
  rtfTempText->hide();
  tvClipboard = new QTreeWidget(this);
  tvClipboard->setObjectName(QStringLiteral("tvClipboard"));
  tvClipboard->header()->hide();
  lblSaving = new QLabel(QStringLiteral("Saving text ..."), this);
  lblSaving->hide();

  struct Button {
    QPushButton *&button;
    const char *caption, *tip;
    std::function<void()> run;
  };
  const Button buttons[] = {
      {cmdRefreshTree, "Tree", "Refresh tree", [this] { RefreshTree(); }},
      {cmdNew, "New", "Start new text", [this] { NewText(); }},
      {cmdWebList, "Web", "List of websites", [] { Host::current().showWebsiteList(); }},
      {cmdDateTime, "Date", "Date and time", [this] { InsertDate(); }},
      {cmdAppend, "Append", "Append selection to text file", [this] { AppendToFile(); }},
      {cmdCentreOnScreen, "Centre", "Centre window on screen", [this] { CentreWindow(); }},
      {cmdSymbol, "Symbols", "Special symbols", withCaller(&Host::showSymbolsWindow)},
      {cmdFileOpen, "Load", "Load file from disk", [this] { OpenFileFromDisk(); }},
      {cmdFileSave, "Save", "Save text to disk", [this] { SaveToDisk(); }},
      {cmdInsertSelection, "Insert sel.", "Insert selection", [this] { InsertSelection(); }},
      {cmdInsertAll, "Insert all", "Insert entire text", [this] { InsertEntireContents(); }},
      {cmdFind, "Find", "Find string in text", [this] {
         FindReplaceDialog::runFind(*TXTempClip, this);
         focusText();
       }},
      {cmdWordList, "Words", "Open word list", [this] { WordList(); }},
      {cmdFonts, "Font", "Select font", [this] { TextFont(); }},
      {cmdParagraph, "Paragraph", "Paragraph", [this] {
         ParagraphDialog::run(*TXTempClip, this);
         focusText();
       }},
      {cmdFileInfo, "Info", "Information on file", [this] { InfoAboutFile(); }},
      {cmdExitProg, "Exit", "Exit this level", [this] { close(); }},
  };
  // The buttons wrap onto a second row where the window is narrow, so each
  // shows its caption whole.
  auto *buttonRow = new QWidget(this);
  auto *row = new FlowLayout(buttonRow, 2);
  row->setContentsMargins(0, 0, 0, 0);
  for (const Button &b : buttons) {
    b.button = new QPushButton(QString::fromLatin1(b.caption), this);
    b.button->setToolTip(QString::fromLatin1(b.tip));
    b.button->setAutoDefault(false);
    b.button->setFocusPolicy(Qt::NoFocus);
    connect(b.button, &QPushButton::clicked, this, b.run);
    row->addWidget(b.button);
  }
  row->addWidget(lblSaving);

  auto *right = new QWidget(this);
  auto *rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->setSpacing(0);
  rightLayout->addWidget(TXRuler1);
  // The margin strip left of the text: 26 pixels between the splitter's
  // side (4 in) and the text (30 in), white in normal view.
  lblLeftMargin = new QLabel(this);
  lblLeftMargin->setObjectName(QStringLiteral("lblLeftMargin"));
  lblLeftMargin->setFixedWidth(26);
  lblLeftMargin->setAutoFillBackground(true);
  paintMarginStrip(Qt::white);
  auto *textRow = new QHBoxLayout;
  textRow->setContentsMargins(0, 0, 0, 0);
  textRow->setSpacing(0);
  textRow->addWidget(lblLeftMargin);
  textRow->addWidget(TXTempClip, 1);
  rightLayout->addLayout(textRow, 1);
  imgSplitV = new QSplitter(Qt::Horizontal, this);
  imgSplitV->addWidget(tvClipboard);
  imgSplitV->addWidget(right);
  imgSplitV->setHandleWidth(5);
  imgSplitV->setChildrenCollapsible(false);
  tvClipboard->setMinimumWidth(40);
  right->setMinimumWidth(40);

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->setContentsMargins(4, 4, 4, 0);
  layout->setSpacing(2);
  layout->addWidget(TXButtonBar1);
  layout->addWidget(buttonRow);
  layout->addWidget(imgSplitV, 1);
  layout->addWidget(TXStatusBar1);

  popupMenu = new QMenu(this);
  auto pop = [this](const QString &caption, auto slot) { connect(popupMenu->addAction(caption), &QAction::triggered, this, slot); };
  pop(QStringLiteral("Insert &selection"), [this] { InsertSelection(); });
  pop(QStringLiteral("Insert &entire contents"), [this] { InsertEntireContents(); });
  popupMenu->setDefaultAction(popupMenu->actions().constFirst());
  popupMenu->addSeparator();
  pop(QStringLiteral("&Find string"), [this] { FindReplaceDialog::runFind(*TXTempClip, this); });
  pop(QStringLiteral("Word list"), [this] { WordList(); });
  popupMenu->addSeparator();
  pop(QStringLiteral("Text font"), [this] { TextFont(); });
  pop(QStringLiteral("Paragraph"), [this] { ParagraphDialog::run(*TXTempClip, this); });
  pop(QStringLiteral("Symbols"), withCaller(&Host::showSymbolsWindow));
  popupMenu->addSeparator();
  pop(QStringLiteral("Refresh tree"), [this] { RefreshTree(); });
  popupMenu->addSeparator();
  pop(QStringLiteral("Load from disk"), [this] { OpenFileFromDisk(); });
  pop(QStringLiteral("Save to disk"), [this] { SaveToDisk(); });
  popupMenu->addSeparator();
  pop(QStringLiteral("Exit this level"), [this] { close(); });
  TXTempClip->editor()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(TXTempClip->editor(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { popupMenu->exec(TXTempClip->editor()->mapToGlobal(at)); });

  connect(tvClipboard, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) { GoToNode(it); });
  connect(tvClipboard, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *it) { GoToNode(it); });
  connect(TXTempClip, &TextControl::KeyDown, this, &frmClipTmp::textKeyDown);
  connect(TXTempClip, &TextControl::KeyPress, this, &frmClipTmp::textKeyPress);
  connect(TXTempClip, &TextControl::Error, this, [this](int number, const QString &description) {
    // A damaged file is no failed command: its own words say what is wrong.
    const bool damaged = loading_ && number == textioerror::BadContent;
    msgBox(damaged ? description : textControlErrorText(description), mb::OkOnly | mb::Exclamation, QString(), this);
  });
  watchDocument();
  connect(imgSplitV, &QSplitter::splitterMoved, this,
          [](int pos) { Host::current().keepValue(clipName(clipvalue::SplitterPos), pos); });
  setMinimumSize(twipsToPixels(8200), twipsToPixels(3200));
}

// A load hands the control a new document, which is watched anew.
void frmClipTmp::watchDocument() {
  // The small form counts every change from its building on, the typed
  // ones too, so that the exit asks about them.
  connect(TXTempClip->document(), &QTextDocument::contentsChanged, this, [this] {
    if (!loading_ && (state_ || !firstActivationPending_)) setAltered(true);
  });
}

void frmClipTmp::loadWindow() {
  Host &host = Host::current();
  loading_ = true;
  const TwipsRect place = keptWindowPlacement(QStringLiteral("ClipWindowPlace"));
  if (place.width > 0 && place.height > 0)
    restoreWindowPlacement(this, place, host.mainWindow());
  else
    resize(std::min(1100, std::max(minimumWidth(), 1000)), 640);
  const int zoom = clipKept(clipvalue::Zoom, 100).toInt();
  TXTempClip->setZoomFactor(zoom >= 10 && zoom <= 500 ? zoom : 100);
  TXTempClip->setDarkPageBackground(clipKept("DarkPageViewBackground", 0).toInt() == 1);
  const QByteArray keptRtf = host.value(clipName(clipvalue::KeptRtf)).toByteArray();
  TXTempClip->setText(QString());
  if (!keptRtf.isEmpty()) TXTempClip->setRtfSelText(keptRtf);
  altered_ = host.value(QStringLiteral("ClipKeptAltered")).toBool();

  QString path = clipKept(clipvalue::FilePath).toString();
  const bool pending = host.value(clipName(clipvalue::LoadPending), 1).toInt() == 1;
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    // Only a first opening falls back on the default file: after "New
    // text" the path stays empty, so nothing is written unasked.
    if (pending || !path.isEmpty()) path = defaultStorageFilePath();
    host.keepValue(clipName(clipvalue::FilePath), path);
  }
  if (pending && QFileInfo(path).isFile()) {
    if (!LoadStorageFile(path)) host.setValue(clipName(clipvalue::UnreadFile), path);
  }
  host.setValue(clipName(clipvalue::LoadPending), 0);
  callerBefore_ = host.value(QStringLiteral("CallerCode"), 0);
  host.setValue(QStringLiteral("CallerCode"), kClipCallerCode);
  host.setValue(QStringLiteral("ViewerMode"), 0);
  host.keepValue(QStringLiteral("ViewerMode"), 0);
  setCaption();
  placeSplitter();
  colourButtons();
  TXTempClip->setDataChanged(false);
  loading_ = false;
  if (fileManagerForm()) {
    // Opened with no text to insert into (the main window's menu), the
    // insert commands have nowhere to go.
    const bool target = textReceiver(host.value(clipName(clipvalue::InsertTarget), -1).toInt()).has_value();
    for (QPushButton *b : {cmdInsertSelection, cmdInsertAll}) b->setEnabled(target);
    for (const char *caption : {"Insert selection", "Insert entire contents"})
      if (QAction *a = action(QString::fromLatin1(caption))) a->setEnabled(target);
    for (QAction *a : popupMenu->actions())
      if (clipCaption(a->text()).startsWith(QLatin1String("Insert"))) a->setEnabled(target);
  }
}

// The kept splitter place, at least 40 pixels from either side.
void frmClipTmp::placeSplitter() {
  int splitter = clipKept(clipvalue::SplitterPos, 0).toInt();
  if (splitter <= 0) splitter = 180;  // never kept: a tree wide enough to read
  const int inner = std::max(width(), 200);
  const int x = std::clamp(splitter, 40, inner - 40);
  imgSplitV->setSizes({x, std::max(40, inner - x - 5)});
}

void frmClipTmp::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (state_) {
    // The small form's page takes the window's width once it is shown.
    if (firstActivationPending_) {
      firstActivationPending_ = false;
      const bool wasLoading = std::exchange(loading_, true);
      UseWindowWidth();
      loading_ = wasLoading;
    }
    TXTempClip->setFocus();
    return;
  }
  if (firstActivationPending_) QTimer::singleShot(0, this, [this] { FirstActivation(); });
}

void frmClipTmp::FirstActivation() {
  if (!firstActivationPending_) return;
  Host &host = Host::current();
  placeSplitter();
  RefreshTree();
  firstActivationPending_ = false;
  const QString deposit = host.value(clipName(clipvalue::DepositText)).toString();
  if (!deposit.isEmpty()) {
    host.DialogResult = -1;
    frmNotifyTmpClip::showModal(this);
    if (host.DialogResult != -1) {
      StorageDepositOptions options;
      options.textAtStart = clipKept(clipvalue::TextAtStart).toInt() == 1;
      options.addTreeMarker = clipKept(clipvalue::AddTreeMarker).toInt() == 1;
      options.useSeparator = clipKept(clipvalue::UseSeparator).toInt() == 1;
      options.treeLabel = clipKept(clipvalue::TreeLabel).toString();
      depositIntoStorage(*TXTempClip, deposit, host.value(clipName(clipvalue::DepositKind), 2).toInt(), options,
                         tocMarkerChar(), tocMarkerFontSize());
      setAltered(true);
      host.setValue(clipName(clipvalue::DepositKind), 2);
      host.setValue(clipName(clipvalue::DepositText), QString());
      RefreshTree();
    }
  }
  const int caret = clipKept(clipvalue::CaretPos, 0).toInt();
  if (caret >= 0 && caret < TXTempClip->textLength()) {
    TXTempClip->setSelStart(caret);
    ScrollTextToPosition(*TXTempClip, caret);
  }
  focusText();
}

void frmClipTmp::setCaption() {
  setWindowTitle(QStringLiteral("File: ") + clipKept(clipvalue::FilePath).toString());
}

bool frmClipTmp::isAltered() const { return altered_ || TXTempClip->dataChanged(); }

void frmClipTmp::setAltered(bool altered) {
  altered_ = altered;
  if (state_) state_->altered = altered ? 1 : 0;
  if (!altered) TXTempClip->setDataChanged(false);
}

void frmClipTmp::focusText() { TXTempClip->setFocus(); }

std::optional<QString> frmClipTmp::chooseFile(bool save, const QString &title, const QString &proposed) {
  const QFileInfo info(proposed);
  return pickTextWindowFile(
      {save, QStringLiteral("*.*"), title, proposed, proposed.isEmpty() ? QString() : info.absolutePath()});
}

frmClipTmp::HeardLoad frmClipTmp::loadHearingProblems(TextControl &text, const QString &path, int format) {
  HeardLoad load;
  if (formatReadsOwnBytes(format) && fileTextKind(path) == TextFileKind::Binary) {
    // A program or picture read as text comes back as noise, and a save
    // (auto-save on closing among them) would write the noise over it.
    load.noText = true;
    load.problem = QStringLiteral("This file holds no text and is not loaded:") + kCrLf + kCrLf + path;
    return load;
  }
  const QMetaObject::Connection heard = connect(&text, &TextControl::Error, &text,
                                                [&load](int, const QString &description) { load.problem = description; });
  load.ok = loadTextWithPage(text, path, format);
  disconnect(heard);
  load.damaged = load.ok && !load.problem.isEmpty();
  return load;
}

bool frmClipTmp::LoadStorageFile(const QString &path) {
  const bool wasLoading = loading_;
  loading_ = true;
  const int format = TextFormatFromExtension(path, 0);
  const HeardLoad load = loadHearingProblems(*TXTempClip, path, format);
  loading_ = wasLoading;
  if (!load.ok) {
    if (load.noText) msgBox(load.problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  watchDocument();
  Host &host = Host::current();
  host.keepValue(clipName(clipvalue::FilePath), path);
  // What could be read of a damaged file is shown, but never written back
  // over the file unasked; nor is a page or a Word file whose save would
  // drop what the text does not keep of it.
  const bool unkept = load.damaged || !LoadedFileLoss(*TXTempClip, path, format, false, true).isEmpty();
  host.setValue(clipName(clipvalue::UnreadFile), unkept ? path : QString());
  setAltered(false);
  setCaption();
  if (!firstActivationPending_) RefreshTree();
  return true;
}

bool frmClipTmp::SaveStorageFile() {
  const QString path = clipKept(clipvalue::FilePath).toString();
  if (path.isEmpty()) return false;
  int format = TextFormatFromExtension(path, 0);
  if (format == textformat::NotText) format = textformat::Rtf;
  if (!saveTextWithPage(*TXTempClip, path, format)) return false;
  Host::current().setValue(clipName(clipvalue::UnreadFile), QString());
  setAltered(false);
  setCaption();
  return true;
}

void frmClipTmp::NewText() {
  if (msgBox(QStringLiteral("Clear entire clipboard text?") + kCrLf + kCrLf + QStringLiteral("Text altered: ") +
                 (isAltered() ? QStringLiteral("YES") : QStringLiteral("NO")),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes) {
    focusText();
    return;
  }
  Host &host = Host::current();
  TXTempClip->setText(QString());
  host.setValue(clipName(clipvalue::KeptRtf), QByteArray());
  tvClipboard->clear();
  treePosition.clear();
  treeLevels.clear();
  host.setValue(clipName(clipvalue::SectionCount), 0);
  host.keepValue(clipName(clipvalue::FilePath), QString());
  setCaption();
  setAltered(false);
  focusText();
}

bool frmClipTmp::askSaveBeforeLoad() {
  if (!isAltered() || TXTempClip->text().trimmed().isEmpty()) return true;
  const int answer = msgBox(QStringLiteral("The text of the cumulative clipboard has been altered.") + kCrLf + kCrLf +
                                QStringLiteral("Save it before another file is loaded ?"),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) return false;
  if (answer == mb::No) return true;
  const QString path = clipKept(clipvalue::FilePath).toString();
  const bool unread = sameStorageFile(path, Host::current().value(clipName(clipvalue::UnreadFile)).toString());
  if (!path.isEmpty() && !unread) return SaveStorageFile();
  SaveToDisk();
  return !isAltered();
}

void frmClipTmp::OpenFileFromDisk() {
  if (!askSaveBeforeLoad()) {
    focusText();
    return;
  }
  const std::optional<QString> chosen =
      chooseFile(false, QStringLiteral("Open file from disk"), clipKept(clipvalue::FilePath).toString());
  // The path changes only with a good load: a file that cannot be read
  // never becomes the file auto-save writes to.
  if (chosen && QFileInfo(*chosen).isFile()) LoadStorageFile(*chosen);
  focusText();
}

void frmClipTmp::SaveToDisk() {
  Host &host = Host::current();
  const std::optional<QString> chosen =
      chooseFile(true, QStringLiteral("Save text to disk"), clipKept(clipvalue::FilePath).toString());
  // The dialog proposes the clip file's own name: one that could not be
  // read whole, or would not come back as it is, stays as it is under that
  // name too.
  if (chosen && sameStorageFile(*chosen, host.value(clipName(clipvalue::UnreadFile)).toString())) {
    SayNotSavedOverLoadedFile(*chosen, QString(), this);
    focusText();
    return;
  }
  if (chosen) {
    const QString before = clipKept(clipvalue::FilePath).toString();
    host.keepValue(clipName(clipvalue::FilePath), *chosen);
    if (!SaveStorageFile()) host.keepValue(clipName(clipvalue::FilePath), before);
    setCaption();
  }
  focusText();
}

void frmClipTmp::AskAutoSave() {
  Host &host = Host::current();
  const bool on = clipKept(clipvalue::AutoSave).toInt() == 1;
  const int answer =
      msgBox(QStringLiteral("Autosave Topical Notes contents on closing window?") + kCrLf + kCrLf +
                 QStringLiteral("Current value = ") + (on ? QStringLiteral("YES") : QStringLiteral("NO")) + kCrLf,
             mb::YesNo | mb::Question, QString(), this);
  host.keepValue(clipName(clipvalue::AutoSave), answer == mb::Yes ? 1 : 0);
  focusText();
}

void frmClipTmp::AppendToFile() {
  const std::optional<QString> chosen = chooseFile(false, QStringLiteral("Append text to file"), lastAppendFile_);
  if (!chosen) {
    focusText();
    return;
  }
  lastAppendFile_ = *chosen;
  if (sameStorageFile(*chosen, clipKept(clipvalue::FilePath).toString())) {
    msgBox(QStringLiteral("File for append must be different from that for entire text."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    focusText();
    return;
  }
  if (TXTempClip->selLength() == 0) TXTempClip->selectAll();
  QString problem;
  // Only a text kind is read and written back, whole, and what went wrong
  // is said.
  if (!appendTextToFile(*rtfTempText, *chosen, TXTempClip->rtfSelText(), clipKept("ReturnText1").toString(), &problem,
                        lblSaving))
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
  focusText();
}

void frmClipTmp::InfoAboutFile() {
  ShowFileInformation(clipKept(clipvalue::FilePath).toString(), this);
  focusText();
}

void frmClipTmp::InsertSelection() {
  Host &host = Host::current();
  const int target = host.value(clipName(clipvalue::InsertTarget), -1).toInt();
  if (target == -1) return;
  if (!insertIntoReceiver(target, TXTempClip->rtfSelText(),
                          TXTempClip->selLength() > 0 ? TXTempClip->selText() : TXTempClip->text()))
    return;
  if (fileManagerForm()) {
    // The opener finds where its text took the insertion; the window has
    // done its work.
    host.setValue(QStringLiteral("ClipInsertPosition"), host.value(QStringLiteral("InsertStartPos")));
    host.DialogResult = 1;
    done(QDialog::Accepted);
  }
}

void frmClipTmp::InsertEntireContents() {
  const int buttons = fileManagerForm() ? mb::YesNo : mb::YesNoCancel;
  if (msgBox(QStringLiteral("Insert entire contents into current text ?"), buttons | mb::Question | mb::DefaultButton2,
             QString(), this) != mb::Yes)
    return;
  TXTempClip->selectAll();
  InsertSelection();
}

void frmClipTmp::RefreshTree() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tvClipboard->clear();
  treePosition.clear();
  treeLevels.clear();
  const QList<StorageTreeNode> nodes = buildStorageTree(TXTempClip->text(), tocMarkerChar());
  QList<QTreeWidgetItem *> items;
  const QIcon closed = storageTreeBookIcon();
  for (const StorageTreeNode &n : nodes) {
    auto *it = n.parent < 0 ? new QTreeWidgetItem(tvClipboard) : new QTreeWidgetItem(items.at(n.parent));
    it->setText(0, n.text);
    it->setData(0, Qt::UserRole, n.key);
    if (!n.text.isEmpty()) it->setIcon(0, closed);
    items.append(it);
    treePosition.append(n.place);
    treeLevels.append(n.level);
  }
  QFont font = tvClipboard->font();
  font.setPointSize(treeFontSize_);
  tvClipboard->setFont(font);
  tvClipboard->expandAll();
  QApplication::restoreOverrideCursor();
  if (!items.isEmpty()) {
    tvClipboard->setCurrentItem(items.constFirst());
    tvClipboard->scrollToItem(items.constFirst());
    GoToNode(items.constFirst());
  }
  focusText();
}

void frmClipTmp::GoToNode(QTreeWidgetItem *item) {
  if (!item || treePosition.isEmpty()) return;
  const QString key = item->data(0, Qt::UserRole).toString();
  const int n = key.mid(2).toInt() - 1;
  if (n < 0 || n >= treePosition.size()) return;
  TXTempClip->setSelStart(treePosition.at(n) - 1);
  TXTempClip->setSelLength(StringPositions::length(item->text(0)) + 2);
  focusText();
}

void frmClipTmp::ToggleTreeFont() {
  treeFontSize_ = treeFontSize_ == 11 ? 12 : 11;
  QFont font = tvClipboard->font();
  font.setPointSize(treeFontSize_);
  tvClipboard->setFont(font);
}

void frmClipTmp::MarkSection() {
  const auto [start, length] = storageSectionAtCaret(TXTempClip->text(), TXTempClip->selStart(), tocMarkerChar());
  TXTempClip->setSelStart(start);
  TXTempClip->setSelLength(length);
  focusText();
}

void frmClipTmp::EnterToCMarker() {
  TextControl &t = *TXTempClip;
  const double size = t.fontSize();
  const int bold = t.fontBold(), italic = t.fontItalic();
  const long colour = t.foreColor();
  const int start = t.selStart(), length = t.selLength();
  // A program with a marker dialog of its own ("TocMarkerDialog") chooses
  // the level there ("a" to "f" as well); others ask for the digit.
  Host &host = Host::current();
  std::optional<QString> level;
  host.setValue(QStringLiteral("TocMarkerLevel"), QString());
  if (host.showSharedWindow(QStringLiteral("TocMarkerDialog"))) {
    const QString chosen = host.value(QStringLiteral("TocMarkerLevel")).toString().trimmed();
    if (chosen.size() == 1 && ((chosen.at(0) >= QLatin1Char('1') && chosen.at(0) <= QLatin1Char('6')) ||
                               (chosen.at(0) >= QLatin1Char('a') && chosen.at(0) <= QLatin1Char('f'))))
      level = chosen;
  } else {
    level = inputBox(QStringLiteral("Level of the ToC marker (1 to 6):"), QStringLiteral("Enter ToC marker"),
                     QStringLiteral("1"));
    if (level && (level->trimmed().size() != 1 || level->trimmed().at(0) < QLatin1Char('1') ||
                  level->trimmed().at(0) > QLatin1Char('6')))
      level.reset();
  }
  if (!level) {
    focusText();
    return;
  }
  const QChar marker = tocMarkerChar();
  auto grey = [&](const QString &s) {
    t.setFontSize(tocMarkerFontSize());
    t.setForeColor(kClipMarkerGrey);
    t.setFontBold(0);
    t.setFontItalic(0);
    t.setSelText(s);
  };
  if (length > 0) {
    t.setSelStart(start + length);
    grey(QString(marker));
  }
  t.setSelStart(start);
  grey(QString(marker) + level->trimmed());
  if (size > 0) t.setFontSize(size);
  t.setFontBold(bold);
  t.setFontItalic(italic);
  if (colour >= 0) t.setForeColor(colour);
  setAltered(true);
  focusText();
}

void frmClipTmp::ToggleViewMode() {
  TextControl &t = *TXTempClip;
  t.setViewMode(t.viewMode() == TextControl::NormalView ? TextControl::PageView : TextControl::NormalView);
  const bool normal = t.viewMode() == TextControl::NormalView;
  // In the small form's page view the text starts at the window's left
  // edge; the full window's strip stays and turns grey.
  if (state_) {
    if (lblLeftMargin) lblLeftMargin->setVisible(normal);
  } else {
    paintMarginStrip(normal ? QColor(Qt::white) : colourFromValue(0xC0C0C0));
  }
}

// The window and its buttons and label take the dialog button colour of the
// settings, unless the desktop's style or plain buttons are chosen; the
// exit button and the margin strip keep their own.
void frmClipTmp::colourButtons() {
  const long colour = clipKept("ButtonColour", -1).toLongLong();
  if (colour == -1 || clipKept("Windows10Style", 0).toInt() == 1 || clipKept("UseButtonColours", 0).toInt() != 1) return;
  QPalette own = palette();
  own.setColor(QPalette::Window, colourFromValue(colour));
  setPalette(own);
  for (QPushButton *b : {cmdRefreshTree, cmdNew, cmdWebList, cmdDateTime, cmdAppend, cmdCentreOnScreen, cmdSymbol,
                         cmdFileOpen, cmdFileSave, cmdInsertSelection, cmdInsertAll, cmdFind, cmdWordList, cmdFonts,
                         cmdParagraph, cmdFileInfo})
    paintWidgetBackground(b, colour);
  paintWidgetBackground(lblSaving, colour);
}

void frmClipTmp::paintMarginStrip(const QColor &colour) {
  QPalette strip = lblLeftMargin->palette();
  strip.setColor(QPalette::Window, colour);
  lblLeftMargin->setPalette(strip);
}

void frmClipTmp::ShowWindowsClipboard() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("CallerCode"), kClipCallerCode);
  host.DialogResult = 0;
  host.showClipboardViewer();
  host.setValue(QStringLiteral("CallerCode"), kClipCallerCode);
  focusText();
}

void frmClipTmp::CentreWindow() {
  if (isMaximized()) showNormal();
  const QWidget *main = Host::current().mainWindow();
  if (!main) main = parentWidget();
  if (!main) return;
  const TwipsRect m = placementOf(main);
  if (state_) {
    // The small form takes 95 % of the main window, centred over it.
    applyPlacement(this, centredOver(m, 0.95));
    return;
  }
  TwipsRect r;
  r.width = m.width * 8 / 10;
  r.height = m.height * 8 / 10;
  r.top = m.top + (m.height - r.height) / 2 + 320;
  r.left = m.left + (m.width - r.width) / 2;
  applyPlacement(this, r);
  KeepFrameInsideWorkArea(this);
}

// Each character keeps its own format (see the secondary text window's).
void frmClipTmp::DoUppercase() {
  ReplaceSelectionCharacters(*TXTempClip, [](const QString &s) { return s.toUpper(); });
}
void frmClipTmp::DoLowercase() {
  ReplaceSelectionCharacters(*TXTempClip, [](const QString &s) { return s.toLower(); });
}
void frmClipTmp::DoSmallCaps() {
  const int start = TXTempClip->selStart(), length = TXTempClip->selLength();
  DoLowercase();
  TXTempClip->setSelStart(start);
  TXTempClip->setSelLength(length);
  TXTempClip->setSmallCaps(1);
}
void frmClipTmp::DoSuperScript() { TXTempClip->setBaseLine(clipKept("SubSuperOffset", 60).toInt()); }
void frmClipTmp::DoSubScript() { TXTempClip->setBaseLine(-clipKept("SubSuperOffset", 60).toInt()); }

void frmClipTmp::InsertDate() {
  Host &host = Host::current();
  host.DialogResult = 0;
  host.showDateFormatChooser();
  if (host.DialogResult == 1) TXTempClip->setSelText(host.value(QStringLiteral("DateText")).toString());
  host.DialogResult = 0;
  focusText();
}

void frmClipTmp::ShowForText(void (Host::*show)()) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("CallerCode"), kClipCallerCode);
  h.setValue(QStringLiteral("TargetFontSize"), TXTempClip->fontSize());
  // The small strings ask the result code before the caller code: the one
  // the window that opened this one left would send the string elsewhere.
  const int result = h.DialogResult;
  if (show == &Host::showSmallStrings) h.DialogResult = 0;
  // The shapes and symbols go into the text their caller names.
  const bool symbols = show == &Host::showSymbolsWindow;
  if (symbols) h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(TXTempClip));
  (h.*show)();
  if (symbols) h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  if (show == &Host::showSmallStrings) h.DialogResult = result;
  h.setValue(QStringLiteral("CallerCode"), kClipCallerCode);
  focusText();
}

void frmClipTmp::WordList() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("CallerCode"), kClipCallerCode);
  host.setValue(QStringLiteral("TargetFontSize"), TXTempClip->fontSize());
  TextControl &t = *TXTempClip;
  const bool selected = t.selLength() > 0;
  const int start = t.selStart();
  WordListIntoText(t, 1024);
  if (selected) {
    // What the list hands back for a selection it was given goes where
    // that selection began, in the program's style for a pick as without
    // a selection; the selection itself stays.
    const QString pick = host.value(QStringLiteral("WordListPick")).toString();
    t.setSelStart(start);
    t.setSelLength(0);
    if (!pick.isEmpty()) heldWordListInsertsPlain() ? InsertPlainText(t, pick) : t.setSelText(pick);
  }
  host.setValue(QStringLiteral("CallerCode"), kClipCallerCode);
  focusText();
}

void frmClipTmp::InsertBracketPair(const QString &pair) {
  TextControl &t = *TXTempClip;
  if (t.selLength() > 0) return;
  t.setFontItalic(0);
  t.setFontUnderline(0);
  t.setFontBold(0);
  t.setSelText(pair);
  t.setSelStart(t.selStart() - 1);
  focusText();
}

void frmClipTmp::ShowTopicalNotes() {
  Host::current().showTopicalNotesModally();
  focusText();
}

void frmClipTmp::TextFont() {
  Host &host = Host::current();
  TextControl &t = *TXTempClip;
  const int base = t.baseLine();
  host.setValue(QStringLiteral("FontStyleFlags"),
                QVariantList{t.fontBold() == 1 ? 1 : 0, t.fontItalic() == 1 ? 1 : 0, t.fontUnderline() == 1 ? 1 : 0,
                             t.fontStrikethru() == 1 ? 1 : 0, base > 0 ? 1 : 0, base < 0 ? 1 : 0});
  host.setValue(QStringLiteral("CurrentFontInfo"), QStringList{t.fontName(), QString::number(qRound(t.fontSize()))});
  host.setValue(QStringLiteral("QuickFontApplied"), 0);
  host.DialogResult = 0;
  // A program that carries no quick font window keeps the text's own font
  // dialog here, and so does the file manager's form, whose keys are its own.
  if (fileManagerForm() || !host.showSharedWindow(QStringLiteral("QuickFont"))) {
    FontDialog::run(t, this);
    focusText();
    return;
  }
  constexpr int kAllSymbols = 66;
  if (host.DialogResult == kAllSymbols) {
    host.DialogResult = 0;
    SymbolDialog::run(t, this);
  } else if (host.value(QStringLiteral("QuickFontApplied")).toInt() == 1) {
    focusText();
    QuickFontTaking taking;
    taking.plain = [this] { ResetFormatting(); };
    taking.offset = clipKept("SubSuperOffset", 60).toInt();
    ApplyQuickFontAnswer(t, ReadQuickFontAnswer(), taking);
    setAltered(true);
  }
  ClearFontStyleFlags();
  focusText();
}

void frmClipTmp::ResetFormatting() {
  TextControl &t = *TXTempClip;
  t.setFontItalic(0);
  t.setFontUnderline(0);
  t.setFontStrikethru(0);
  t.setFontBold(0);
  t.setSmallCaps(0);
  t.setBaseLine(0);
  t.setTextBkColor(kClipWhite);
  t.setForeColor(kClipBlack);
}

void frmClipTmp::textKeyDown(int &vkCode, int &shiftSum) {
  if (state_) {
    smallFormKeyDown(vkCode, shiftSum);
    return;
  }
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  TextControl &t = *TXTempClip;
  Host &host = Host::current();
  bool swallow = true;
  if (is('9', Ctrl)) {
    ShowForText(&Host::showSmallStrings);
  } else if (is(vk::F3, Alt)) {
    ToggleViewMode();
  } else if (is('1', Ctrl | Shift)) {
    TextColours();
  } else if (is('A', Ctrl | Shift)) {
    AppendToFile();
  } else if (is(vk::F1, Alt)) {
    ShowTopicalNotes();
  } else if (fileManagerForm() && (is(vk::Enter, Ctrl | Shift) || is(vk::Enter, Alt) || is(vk::Enter, Alt | Shift))) {
    // The three key-press strings, each in its own look.
    TypeKeyString(t, keyStringFromSettings(s == (Ctrl | Shift) ? 1 : s == Alt ? 2 : 3));
    setAltered(true);
  } else if (fileManagerForm() && is('L', Ctrl | Shift)) {
    t.setSmallCaps(t.smallCaps() == 1 ? 0 : 1);
  } else if (fileManagerForm() && is('X', Ctrl | Shift)) {
    t.setFontStrikethru(t.fontStrikethru() == 1 ? 0 : 1);
  } else if (fileManagerForm() && is('Q', Ctrl)) {
    ApplyCustomFont(t);
    setAltered(true);
  } else if (fileManagerForm() && is('Q', Alt)) {
    ResetFormatting();
  } else if (fileManagerForm() && is(vk::F10, Alt)) {
    host.showCustomPrograms();
  } else if (fileManagerForm() && is('K', Ctrl | Alt)) {
    if (!host.showSharedWindow(QStringLiteral("NewRichTextDocument"))) host.showOptionUnavailable();
  } else if (is('L', Ctrl | Alt) || is(vk::F10, Shift | Alt)) {
    GetHtmlCode();
  } else if (is('A', Ctrl)) {
    t.selectAll();
  } else if (is(vk::F2, 0) || is(vk::F5, Ctrl)) {
    ListFolderInTree(host.activeDocumentFolder());
  } else if (is('1', Ctrl)) {
    TextFont();
  } else if (is('0', Ctrl)) {
    FontDialog::run(t, this);
  } else if (is('3', Ctrl)) {
    ShowForText(&Host::showSymbolsWindow);
  } else if (is('6', Ctrl)) {
    EnterToCMarker();
  } else if (is('B', Ctrl | Shift) || is('I', Ctrl | Shift) || is('U', Ctrl | Shift)) {
    if (key == 'B') t.setFontBold(t.fontBold() == 1 ? 0 : 1);
    if (key == 'I') t.setFontItalic(t.fontItalic() == 1 ? 0 : 1);
    if (key == 'U') t.setFontUnderline(t.fontUnderline() == 1 ? 0 : 1);
  } else if (is(vk::Home, Ctrl | Shift)) {
    ResetFormatting();
  } else if (is('V', Ctrl | Alt)) {
    ShowWindowsClipboard();
  } else if (is('2', Ctrl) || is('4', Ctrl)) {
    ParagraphDialog::run(t, this);
  } else if (is('7', Ctrl)) {
    PageSetupDialog::run(t, this);
  } else if (is('8', Ctrl)) {
    FormatTableOrWarn(t, this);
  } else if (is('Y', Ctrl | Alt)) {
    SymbolDialog::run(t, this);
  } else if (is('7', Ctrl | Shift)) {
    InsertBracketPair(QStringLiteral("//"));
  } else if (is('8', Ctrl | Shift)) {
    InsertBracketPair(QStringLiteral("[]"));
  } else if (is('9', Ctrl | Shift)) {
    InsertBracketPair(QStringLiteral("{}"));
  } else if (is('S', Alt)) {
    const int caret = t.selStart();
    if (caret > 0 && caret < t.textLength()) {
      t.setSelStart(caret - 1);
      t.setSelLength(2);
      const QString pair = t.selText();
      if (pair.size() == 2) t.setSelText(QString(pair.at(1)) + pair.at(0));
    }
  } else if (is('D', Ctrl | Alt)) {
    ToggleDesktop();
  } else if (is('X', Ctrl | Alt) || is(vk::F9, Ctrl | Shift)) {
    ExploreFolder(host.activeDocumentFolder(), this);
  } else if (is(vk::F1, Ctrl | Shift)) {
    host.runSmallExplorer(host.activeDocumentFolder());
  } else if (is('L', Ctrl | Shift)) {
    DockFormLeftOfMain(host.mainWindow(), this, 0);
  } else if (is('R', Ctrl | Shift)) {
    DockFormRightOfMain(host.mainWindow(), this, 0);
  } else if (is('R', Ctrl | Alt)) {
    DockFormRightOfMain(host.mainWindow(), this, 1);
  } else if (is(vk::F2, Ctrl | Shift)) {
    CentreFormOnMain(this, 0);
  } else if (is('B', Alt)) {
    RunSuiteProgram(clipKept("BrowserProgram").toString());
  } else if (key == vk::F11 && s != 0) {
    host.showClock();
  } else if (is('U', Alt)) {
    FollowLinkInText(t, 0);
  } else if (HandleSharedTextKey(t, key, s) != SharedTextKey::None) {
    focusText();
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
}

void frmClipTmp::textKeyPress(int &charCode) {
  // The small form always types curly quotes.
  if (state_) {
    charCode = SmartQuoteAtCaret(*TXTempClip, charCode);
    return;
  }
  if (charCode == '\t' && TXTempClip->selLength() > 0) {
    charCode = 0;
    return;
  }
  if (clipKept("SmartQuotesWhenTyping", 0).toInt() == 1) charCode = SmartQuoteAtCaret(*TXTempClip, charCode);
}

void frmClipTmp::done(int result) {
  if (!closed_ && state_) {
    closed_ = true;
    --openClipWindows();
    closeSmallForm();
  }
  if (!closed_) {
    closed_ = true;
    --openClipWindows();
    Host &host = Host::current();
    if (isAltered() && clipKept(clipvalue::AutoSave).toInt() == 1) {
      const QString path = clipKept(clipvalue::FilePath).toString();
      if (!path.isEmpty() && sameStorageFile(path, host.value(clipName(clipvalue::UnreadFile)).toString())) {
        msgBox(QStringLiteral("The cumulative clipboard was not saved on closing:") + kCrLf + path + kCrLf + kCrLf +
                   QStringLiteral("This file could not be read whole when it was opened, so it is left as it is.") +
                   kCrLf + QStringLiteral("Use \"Save to disk\" to keep the text in a file."),
               mb::OkOnly | mb::Exclamation, QString(), this);
      } else {
        SaveStorageFile();
      }
    }
    host.keepValue(clipName(clipvalue::CaretPos), TXTempClip->selStart());
    // The window that opened the storage area is the caller again (its
    // clipboard viewer pastes there, not into the active document).
    host.setValue(QStringLiteral("CallerCode"), callerBefore_);
    // Each opener names its own target: one that does not must not insert
    // into the window of the opener before it.
    host.setValue(clipName(clipvalue::InsertTarget), -1);
    // A deposit is taken once, stored or cancelled.
    host.setValue(clipName(clipvalue::DepositText), QString());
    host.setValue(clipName(clipvalue::DepositKind), 2);
    host.setValue(clipName(clipvalue::KeptRtf),
                  TXTempClip->text().isEmpty() ? QByteArray() : rtf::write(*TXTempClip->document()));
    host.setValue(QStringLiteral("ClipKeptAltered"), isAltered());
    keepWindowPlacement(this, QStringLiteral("ClipWindowPlace"));
    host.keepValue(clipName(clipvalue::Zoom), TXTempClip->zoomFactor());
  }
  QDialog::done(result);
}

}  // namespace vh
