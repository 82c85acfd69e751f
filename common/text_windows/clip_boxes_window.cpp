#include "common/text_windows/clip_boxes_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/text_helpers.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"

namespace vh {

namespace {

enum Key : int {
  kBackspace = 8, kTab = 9, kUp = 38, kDown = 40, kDelete = 46, kDigit0 = 48, kDigit1 = 49, kDigit4 = 52,
  kA = 65, kB = 66, kF = 70, kI = 73, kL = 76, kR = 82, kU = 85, kV = 86, kX = 88, kF3 = 114
};
enum Shift : int { kShift = 1, kCtrl = 2, kAlt = 4 };

QPointer<frmWinClips> &openWindow() {
  static QPointer<frmWinClips> window;
  return window;
}

const QString kFolderRole = QStringLiteral("ClipBoxFolder");
const QString kPlaceRole = QStringLiteral("frmWinClips");

QString boxCaption(int n) { return QStringLiteral(" Text box %1 ").arg(n); }

}  // namespace

QString clipBoxFileName(const QString &folder, int box) {
  return QDir(folder).filePath(QStringLiteral("VH_Scribe_WinClip_%1.rtf").arg(box, 2, 10, QLatin1Char('0')));
}

int clipBoxFileFormat(const QString &path) {
  const QString name = path.toUpper();
  if (name.endsWith(QLatin1String(".RTF"))) return textformat::Rtf;
  if (name.endsWith(QLatin1String(".DOC"))) return textformat::Doc;
  if (name.endsWith(QLatin1String(".DOCX"))) return textformat::Docx;
  for (const char *html : {".HTM", ".HTML", ".XHTML", ".ASP", ".CGI"})
    if (name.endsWith(QLatin1String(html))) return textformat::Html;
  return textformat::Plain;
}

int nextClipSlot(int current) { return current > kClipBoxCount - 1 ? 1 : current + 1; }

namespace {
constexpr qsizetype kLongestWrappedWord = 1000;
template <typename Text>
bool holdsVeryLongWord(const Text &text) {
  qsizetype run = 0;
  for (const auto c : text) {
    run = (c == ' ' || c == '\t' || c == '\r' || c == '\n') ? 0 : run + 1;
    if (run > kLongestWrappedWord) return true;
  }
  return false;
}
}  // namespace

bool clipHoldsVeryLongWord(QStringView text) { return holdsVeryLongWord(text); }
bool clipHoldsVeryLongWord(const QByteArray &text) { return holdsVeryLongWord(text); }

void setClipBoxWrap(TextControl &box, bool veryLongWord) {
  const QTextOption::WrapMode mode = veryLongWord ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
  if (box.editor()->wordWrapMode() != mode) box.editor()->setWordWrapMode(mode);
}

void clipBoxKeyDown(TextControl &editor, int box, int &key, int &shift, const ClipBoxKeyContext &context) {
  const bool large = box == 0;
  auto consume = [&key] { key = 0; };
  auto altered = [&context] {
    if (context.altered) context.altered();
  };
  if ((key == kV || key == kX) && shift == kCtrl) return altered();
  if (key == kBackspace || key == kDelete) return altered();
  if (shift >= kCtrl + kShift) {
    auto toggle = [&](int (TextControl::*get)() const, void (TextControl::*set)(int)) {
      (editor.*set)((editor.*get)() ? 0 : 1);
      altered();
      consume();
    };
    if (key == kB) return toggle(&TextControl::fontBold, &TextControl::setFontBold);
    if (key == kI) return toggle(&TextControl::fontItalic, &TextControl::setFontItalic);
    if (key == kU) return toggle(&TextControl::fontUnderline, &TextControl::setFontUnderline);
    if (key == kX) return toggle(&TextControl::fontStrikethru, &TextControl::setFontStrikethru);
  }
  if ((key == kDigit0 || key == kDigit1) && shift == kCtrl) {
    consume();
    altered();
    FontDialog::run(editor, context.window);
    return;
  }
  if (key == kDigit4 && shift == kCtrl) {
    consume();
    altered();
    ParagraphDialog::run(editor, context.window);
    return;
  }
  if (key == kF && shift == kCtrl) {
    consume();
    FindReplaceDialog::runFind(editor, context.window);
    return;
  }
  if (key == kR && shift == kCtrl) {
    consume();
    FindReplaceDialog::run(editor, context.window);
    return;
  }
  if (key == kF3 && shift == kCtrl) {
    editor.setControlChars(!editor.controlChars());
    return consume();
  }
  if (large && key == kF3 && shift == kAlt) {
    if (editor.viewMode() == TextControl::NormalView)
      editor.setViewMode(TextControl::PageView);
    else if (editor.viewMode() == TextControl::PageView)
      editor.setViewMode(TextControl::NormalView);
    return consume();
  }
  if (key == kA && shift == kCtrl) {
    editor.setSelStart(0);
    editor.setSelLength(-1);
    return consume();
  }
  if (key == kTab && shift == 0) {
    editor.setSelText(QStringLiteral("\t"));
    altered();
    return consume();
  }
  // Moving between boxes leaves the key to the box as well.
  if (!large && key == kUp && shift == kCtrl) {
    if (context.focusBox) context.focusBox(box == 1 ? context.boxCount : box - 1);
    return;
  }
  if (!large && key == kDown && shift == kCtrl && box < context.boxCount) {
    if (context.focusBox) context.focusBox(box + 1);
    return;
  }
  if ((key == kL || key == kR) && (shift == kCtrl + kShift || shift == kCtrl + kAlt)) {
    const int mode = shift == kCtrl + kAlt ? 1 : 0;
    if (key == kL)
      DockFormLeftOfMain(context.mainWindow, context.window, mode);
    else
      DockFormRightOfMain(context.mainWindow, context.window, mode);
    return consume();
  }
}

// --- The window ---------------------------------------------------------------

frmWinClips::frmWinClips(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWinClips"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildWindow();
  // The load: place, storage folder, caption; the next capture fills box 1.
  RestoreClipWindowPlace();
  Altered = 0;
  CurrentClipSlot = 0;
  Host &host = Host::current();
  const QString folder = host.setting(kFolderRole).toString();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) host.setSetting(kFolderRole, programFolder());
  ShowStorageFolderCaption();
  registerTextReceiver(kClipBoxesReceiver, [this] { return TextReceiver{TXTextControl2, {}, false}; });
  // A program that says so (host value "ClipBoxes.WindowStyle" 1) shows
  // the boxes in its window style.
  if (host.value(QStringLiteral("ClipBoxes.WindowStyle"), 0).toInt() == 1) ApplyWindowStyle(this);
}

frmWinClips::~frmWinClips() {
  unregisterTextReceiver(kClipBoxesReceiver);
  if (openWindow() == this) openWindow() = nullptr;
}

frmWinClips *frmWinClips::loaded() { return openWindow(); }

frmWinClips *frmWinClips::showWindow(QWidget *parent) {
  if (frmWinClips *open = openWindow()) {
    // Closed as the user would close it: altered boxes are asked about.
    if (!open->close()) {
      open->raise();
      open->activateWindow();
      return open;
    }
  }
  auto *window = new frmWinClips(parent);
  openWindow() = window;
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

void frmWinClips::showModalWindow(QWidget *parent) {
  if (frmWinClips *open = openWindow()) {
    if (!open->close()) {
      open->raise();
      open->activateWindow();
      return;
    }
  }
  auto *window = new frmWinClips(parent);
  openWindow() = window;
  window->setModal(true);
  QPointer<frmWinClips> guard(window);
  runModal(*window);
  // A window a test's driver left open goes as the close box would.
  if (guard && guard->isVisible()) guard->close();
}

void frmWinClips::buildWindow() {
  menuBar = new QMenuBar(this);
  auto *strip = objectNamed(new QWidget(this), "Picture1");
  auto *stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(2, 2, 2, 2);
  stripLayout->setSpacing(2);
  struct Item {
    const char *menu, *name, *caption, *key, *button, *tip;
    void (frmWinClips::*run)();
    QStyle::StandardPixmap picture = QStyle::SP_CustomBase;
  };
  const Item items[] = {
      {"&File", "mnuLoad", "&Load previous contents", "Ctrl+L", "cmdLoad", "Load previous contents", &frmWinClips::mnuLoad_Click, QStyle::SP_DialogOpenButton},
      {"&File", "mnuSave", "&Save all text boxes", "Ctrl+S", "cmdSave", "Save text boxes to disk", nullptr, QStyle::SP_DialogSaveButton},
      {"&File", "mnuFolder", "Set default &folder", "F11", "cmdFolder", "Set default folder", &frmWinClips::mnuFolder_Click, QStyle::SP_DirIcon},
      {"&File", "mnuExit", "E&xit", "", "cmdExit", "Close window", nullptr, QStyle::SP_DialogCloseButton},
      {"&Edit", "mnuAllInOne", "&All boxes in one", "F12", "cmdAllInOne", "View all boxes in one", &frmWinClips::mnuAllInOne_Click, QStyle::SP_FileDialogListView},
      {"&Edit", "mnuCopyOneBox", "&Copy one box contents", "Ctrl+F12", "cmdCopyOneBox", "Copy one box contents to Windows clipboard", &frmWinClips::mnuCopyOneBox_Click, QStyle::SP_FileDialogDetailedView},
      {"&Edit", "mnuFullView", "&Toggle full screen", "F5", "cmdFullView", "Toggle full screen for box contents", &frmWinClips::mnuFullView_Click, QStyle::SP_TitleBarMaxButton},
      {"&Edit", "mnuClipStyles", "&View clipboard", "F6", "cmdClipStyles", "View Windows clipboard", &frmWinClips::mnuClipStyles_Click, QStyle::SP_FileDialogContentsView},
      {"&Edit", "mnuEmpty", "Empt&y all boxes", "Ctrl+Y", "cmdEmpty", "Empty boxes", &frmWinClips::mnuEmpty_Click, QStyle::SP_TrashIcon},
      {"&Edit", "mnuCentreScreen", "Resi&ze window", "Ctrl+Shift+F2", "cmdCentreScreen", "Resize window", &frmWinClips::mnuCentreScreen_Click, QStyle::SP_TitleBarNormalButton},
      {"&Misc", "mnuHelp", "Brief &help", "F1", nullptr, nullptr, &frmWinClips::mnuHelp_Click},
      {"&Misc", "mnuScanner", "&Small Explorer", "", "cmdScanner", "Small Explorer", &frmWinClips::mnuScanner_Click, QStyle::SP_DirLinkIcon},
      {"&Misc", "mnuExplorer", "E&xplorer", "Ctrl+Shift+F9", "cmdExplorer", "Windows Explorer", &frmWinClips::mnuExplorer_Click, QStyle::SP_DirOpenIcon},
      {"&Misc", "mnuView_Scratchpad", "Text &editor", "Ctrl+E", "cmdView_Scratchpad", "Text editor", &frmWinClips::mnuView_Scratchpad_Click, QStyle::SP_FileIcon},
  };
  QHash<QString, QMenu *> menus;
  for (const Item &item : items) {
    const QString title = QLatin1String(item.menu);
    QMenu *menu = menus.value(title);
    if (!menu) {
      menu = menuBar->addMenu(title);
      menu->setObjectName(title == QLatin1String("&File")   ? QStringLiteral("mnuFile")
                          : title == QLatin1String("&Edit") ? QStringLiteral("mnuEdit")
                                                            : QStringLiteral("mnuMisc"));
      menus.insert(title, menu);
    }
    QAction *a = menu->addAction(QLatin1String(item.caption));
    a->setObjectName(QLatin1String(item.name));
    if (*item.key) {
      a->setShortcut(QKeySequence(QLatin1String(item.key)));
      // The window's keys come before the focused box's own use of them.
      a->setShortcutContext(Qt::WindowShortcut);
    }
    addAction(a);
    if (item.run) {
      connect(a, &QAction::triggered, this, [this, run = item.run] { (this->*run)(); });
    } else if (QLatin1String(item.name) == QLatin1String("mnuSave")) {
      connect(a, &QAction::triggered, this, [this] { mnuSave_Click(); });
    } else {
      connect(a, &QAction::triggered, this, &QWidget::close);
    }
    if (item.button) {
      // A strip of picture buttons, each named by its tip.
      auto *b = objectNamed(new QToolButton(strip), item.button);
      b->setIcon(style()->standardIcon(item.picture));
      b->setToolButtonStyle(Qt::ToolButtonIconOnly);
      b->setToolTip(QLatin1String(item.tip));
      b->setFocusPolicy(Qt::NoFocus);
      connect(b, &QToolButton::clicked, a, &QAction::trigger);
      stripLayout->addWidget(b);
    }
  }
  stripLayout->addStretch(1);

  boxArea_ = new QWidget(this);
  auto *grid = new QGridLayout(boxArea_);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(twipsToPixels(40));
  grid->setVerticalSpacing(2);
  for (int n = 1; n <= kClipBoxCount; ++n) {
    auto *box = new TextControl(boxArea_);
    box->setObjectName(QStringLiteral("rtfBox_%1").arg(n, 2, 10, QLatin1Char('0')));
    box->setViewMode(TextControl::NormalView);
    boxes_[n - 1] = box;
    // Boxes 1 to 6 down the left column, 7 to 12 down the right.
    grid->addWidget(box, (n - 1) % 6, (n - 1) / 6);
    const ClipBoxKeyContext keys{this, Host::current().mainWindow(), kClipBoxCount, [this] { Altered = 1; },
                                 [this](int other) { rtfBox(other)->setFocus(); }};
    connect(box, &TextControl::KeyDown, this, [box, n, keys](int &key, int &shift) {
      clipBoxKeyDown(*box, n, key, shift, keys);
    });
    connect(box, &TextControl::KeyPress, this, [this](int &c) {
      if (typesIntoText(c)) Altered = 1;
    });
    // A change no key reports (a drop, a dialog's change) is the user's too.
    connect(box, &TextControl::Change, this, [this] {
      if (filling_ == 0) Altered = 1;
    });
    connect(box, &TextControl::MouseUp, this, [this, n](int button, int shift, int, int) {
      if ((button & 1) && shift == kCtrl) ExpandClipBox(n);
    });
    box->editor()->installEventFilter(this);
    setBoxColour(n, kClipBoxColour);
  }
  // The main window's menu keys hold for the whole program; this window's
  // own come first while it is in front, ahead of its boxes' editing keys.
  keepMenuKeysFirst(this);

  Frame1 = objectNamed(new QFrame(this), "Frame1");
  Frame1->setFrameShape(QFrame::StyledPanel);
  auto *frameLayout = new QVBoxLayout(Frame1);
  frameLayout->setContentsMargins(4, 2, 4, 4);
  lblFrameCaption = objectNamed(new QLabel(Frame1), "lblFrameCaption");
  TXTextControl1 = objectNamed(new TextControl(Frame1), "TXTextControl1");
  TXTextControl1->setViewMode(TextControl::NormalView);
  TXButtonBar1 = objectNamed(new TextButtonBar(Frame1), "TXButtonBar1");
  TXRuler1 = objectNamed(new TextRuler(Frame1), "TXRuler1");
  TXStatusBar1 = objectNamed(new TextStatusBar(Frame1), "TXStatusBar1");
  TXButtonBar1->setTextControl(TXTextControl1);
  TXRuler1->setTextControl(TXTextControl1);
  TXStatusBar1->setTextControl(TXTextControl1);
  auto *editorRow = new QHBoxLayout;
  auto *margin = objectNamed(new QLabel(Frame1), "lblMargin");
  margin->setAutoFillBackground(true);
  QPalette white = margin->palette();
  white.setColor(QPalette::Window, Qt::white);
  margin->setPalette(white);
  margin->setFixedWidth(twipsToPixels(105));
  editorRow->addWidget(margin);
  editorRow->addWidget(TXTextControl1, 1);
  frameLayout->addWidget(lblFrameCaption);
  frameLayout->addWidget(TXButtonBar1);
  frameLayout->addWidget(TXRuler1);
  frameLayout->addLayout(editorRow, 1);
  frameLayout->addWidget(TXStatusBar1);
  Frame1->hide();
  const ClipBoxKeyContext largeKeys{this, Host::current().mainWindow(), kClipBoxCount, [this] { Altered = 1; }, {}};
  connect(TXTextControl1, &TextControl::KeyDown, this, [this, largeKeys](int &key, int &shift) {
    clipBoxKeyDown(*TXTextControl1, 0, key, shift, largeKeys);
  });
  connect(TXTextControl1, &TextControl::MouseUp, this, [this](int button, int shift, int, int) {
    if ((button & 1) && shift == kCtrl) WriteBackFullView();
  });

  TXTextControl2 = objectNamed(new TextControl(this), "TXTextControl2");
  TXTextControl2->hide();

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 0, 4, 4);
  layout->setSpacing(2);
  layout->setMenuBar(menuBar);
  layout->addWidget(strip);
  layout->addWidget(boxArea_, 1);
  layout->addWidget(Frame1, 1);
  setMinimumSize(twipsToPixels(5000), twipsToPixels(4000));
  resize(twipsToPixels(6468), twipsToPixels(7080));
}

QAction *frmWinClips::action(const QString &name) const { return findChild<QAction *>(name); }
QToolButton *frmWinClips::button(const QString &name) const { return findChild<QToolButton *>(name); }

QString frmWinClips::storageFolder() const {
  const QString folder = Host::current().setting(kFolderRole).toString();
  return folder.isEmpty() ? programFolder() : folder;
}

void frmWinClips::ShowStorageFolderCaption() {
  setWindowTitle(QStringLiteral("Storage folder:  ") + QDir::toNativeSeparators(storageFolder()));
}

void frmWinClips::RestoreClipWindowPlace() {
  Host &host = Host::current();
  auto kept = [&host](const char *part) {
    return host.setting(kPlaceRole + QLatin1Char('.') + QLatin1String(part), 0).toInt();
  };
  TwipsRect place{kept("Left"), kept("Top"), pixelsToTwips(width()), pixelsToTwips(height())};
  // A kept size too small for the twelve boxes is replaced by the least.
  if (kept("Width") > 6467)
    place.width = kept("Width");
  else
    host.setSetting(kPlaceRole + QStringLiteral(".Width"), 6468);
  if (kept("Height") > 7079)
    place.height = kept("Height");
  else
    host.setSetting(kPlaceRole + QStringLiteral(".Height"), 7080);
  setGeometry(twipsToPixels(QRect(place.left, place.top, place.width, place.height)));
  if (QWidget *main = host.mainWindow()) FitFormIntoWorkArea(main, this);
}

void frmWinClips::keepPlace() {
  Host &host = Host::current();
  const QRect twips = pixelsToTwips(geometry());
  host.setSetting(kPlaceRole + QStringLiteral(".Left"), twips.left());
  host.setSetting(kPlaceRole + QStringLiteral(".Top"), twips.top());
  host.setSetting(kPlaceRole + QStringLiteral(".Width"), twips.width());
  host.setSetting(kPlaceRole + QStringLiteral(".Height"), twips.height());
}

long frmWinClips::boxColour(int n) const {
  const QColor c = rtfBox(n)->editor()->palette().color(QPalette::Base);
  return long(c.red()) | long(c.green()) << 8 | long(c.blue()) << 16;
}

void frmWinClips::setBoxColour(int n, long colour) {
  QWidget *editor = rtfBox(n)->editor();
  QPalette p = editor->palette();
  p.setColor(QPalette::Base, QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
  editor->setPalette(p);
}

bool frmWinClips::fullViewShown() const { return !Frame1->isHidden(); }

void frmWinClips::showAllBoxes(bool shown) { boxArea_->setVisible(shown); }

void frmWinClips::CaptureClipToBox() {
  const QMimeData *data = QApplication::clipboard()->mimeData();
  if (!data) return;
  const ClipboardTextViews views = clipboardTextViews(data);
  if (views.rtf.isEmpty() && views.plain.isEmpty()) return;
  CurrentClipSlot = nextClipSlot(CurrentClipSlot);
  for (int n = 1; n <= kClipBoxCount; ++n) setBoxColour(n, kClipBoxColour);
  const int n = CurrentClipSlot;
  TextControl *box = rtfBox(n);
  // A capture is no edit of the user's.
  ++filling_;
  box->setText(QString());
  setClipBoxWrap(*box, clipHoldsVeryLongWord(views.rtf) || clipHoldsVeryLongWord(QStringView(views.plain)));
  setBoxColour(n, kNewestClipBoxColour);
  bool rich = false;
  if (!views.rtf.isEmpty()) {
    box->setRtfSelText(views.rtf);
    // Rich text our reader could not take gives the plain text beside it.
    rich = box->textLength() > 0 || views.plain.isEmpty();
    if (rich) ClipSlots[n] = views.rtf;
  }
  if (!rich) {
    ClipSlots[n] = views.plain.toUtf8();
    box->setText(views.plain);
  }
  --filling_;
}

// --- Box files ------------------------------------------------------------------

bool frmWinClips::SaveClipBoxFile(int box, const QString &path) {
  return saveTextWithPage(*rtfBox(box), path, textformat::Rtf);
}

bool frmWinClips::LoadClipBoxFile(int box, const QString &path) {
  TextControl *b = rtfBox(box);
  b->setPageMarginL(240);
  b->setPageMarginT(240);
  b->setPageMarginR(240);
  b->setPageMarginB(240);
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return false;
  }
  // Loading is no edit of the user's; a file that cannot be read leaves the
  // box as it was, one read only in part shows what could be read.
  QString problem;
  ++filling_;
  const bool loaded = hearingErrors(*b, [&] { return loadTextWithPage(*b, path, clipBoxFileFormat(path)); }, &problem);
  --filling_;
  const QString file = QFileInfo(path).absoluteFilePath();
  if (loaded && problem.isEmpty())
    unreadFiles_.remove(file);
  else
    unreadFiles_.insert(file);
  if (!problem.isEmpty()) msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
  return loaded;
}

void frmWinClips::mnuLoad_Click() {
  if (Altered == 1) {
    const int answer = msgBox(QStringLiteral("Text boxes have been altered. Load contents from disk nonetheless?\r\n"),
                              mb::YesNo | mb::Question, QString(), this);
    if (answer != mb::Yes) return;
  }
  const QString folder = storageFolder();
  for (int n = 1; n <= kClipBoxCount; ++n) {
    const QString path = clipBoxFileName(folder, n);
    if (QFileInfo(path).isFile()) LoadClipBoxFile(n, path);
  }
}

bool frmWinClips::mnuSave_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString folder = storageFolder();
  QStringList failed;
  bool kept = false;
  for (int n = 1; n <= kClipBoxCount; ++n) {
    const QString path = clipBoxFileName(folder, n);
    const QString file = QFileInfo(path).absoluteFilePath();
    // What a box shows of a file it could not read whole never goes back
    // over that file unasked.
    if (unreadFiles_.contains(file)) {
      QApplication::restoreOverrideCursor();
      const bool over = AskWriteOverUnreadBoxFile(path, n, QStringLiteral("the text boxes"), this);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      if (!over) {
        kept = true;
        continue;
      }
    }
    // Each box is written whole or not at all; the others go on.
    if (!SaveClipBoxFile(n, path))
      failed << QDir::toNativeSeparators(path);
    else
      unreadFiles_.remove(file);
  }
  QApplication::restoreOverrideCursor();
  // A box kept from its file keeps the altered mark, so that closing asks.
  if (kept && failed.isEmpty()) return false;
  if (!failed.isEmpty()) {
    // The boxes not on disk keep the altered mark, so that closing asks.
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + failed.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  Altered = 0;
  msgBox(QStringLiteral("Text boxes saved to disk in this folder:\r\n\r\n") + QDir::toNativeSeparators(folder),
         mb::OkOnly | mb::Information, QString(), this);
  return true;
}

void frmWinClips::mnuFolder_Click() {
  const QString folder = BrowseForFolderPath(QStringLiteral("Set folder for saving text boxes"));
  // A cancelled choice keeps the folder the boxes are saved in.
  if (folder.isEmpty()) return;
  Host::current().setSetting(kFolderRole, QDir::cleanPath(folder));
  setWindowTitle(QDir::toNativeSeparators(QDir::cleanPath(folder)));
}

// --- Views ------------------------------------------------------------------------

void frmWinClips::mnuAllInOne_Click() {
  if (fullViewShown()) return;
  showAllBoxes(false);
  Frame1->show();
  lblFrameCaption->setText(QStringLiteral(" Contents of all boxes in one text "));
  TXTextControl1->setText(QString());
  TXTextControl1->setSelStart(0);
  TXTextControl1->setSelLength(0);
  for (int n = 1; n <= kClipBoxCount; ++n) {
    TextControl *box = rtfBox(n);
    if (box->text().isEmpty()) continue;
    // Each box whole, as it stands; its selection stays.
    // With the box's document, so its pictures come with their data.
    TXTextControl1->setRtfSelText(rtf::writeFragment(QTextDocumentFragment(box->document()), *box->document()));
    TXTextControl1->setSelText(QStringLiteral("\n"));
    TXTextControl1->setSelStart(TXTextControl1->textLength());
  }
}

void frmWinClips::ExpandClipBox(int n) {
  if (fullViewShown() || n < 1 || n > kClipBoxCount) return;
  Frame1->show();
  showAllBoxes(false);
  TextControl *box = rtfBox(n);
  box->setSelStart(0);
  box->setSelLength(-1);
  TXTextControl1->setText(QString());
  TXTextControl1->setRtfSelText(box->rtfSelText());
  lblFrameCaption->setText(boxCaption(n));
  CurrentBox = n;
  box->setSelLength(0);
  QCoreApplication::processEvents();
  TXTextControl1->setFocus();
}

void frmWinClips::WriteBackFullView() {
  TXTextControl1->setSelStart(0);
  TXTextControl1->setSelLength(-1);
  TextControl *box = rtfBox(std::clamp(CurrentBox, 1, kClipBoxCount));
  const QByteArray text = TXTextControl1->rtfSelText();
  box->setText(QString());
  box->setRtfSelText(text);
  Frame1->hide();
  showAllBoxes(true);
}

void frmWinClips::mnuFullView_Click() {
  if (fullViewShown()) {
    // Back to the boxes without writing anything back.
    Frame1->hide();
    showAllBoxes(true);
    return;
  }
  ExpandClipBox(CurrentBox);
}

bool copyLargeEditorText(TextControl &editor, bool shown, QWidget *window) {
  if (!shown) {
    msgBox(QStringLiteral("Option only with all boxes in one (display: F12)"), mb::OkOnly | mb::Information,
           QString(), window);
    return false;
  }
  editor.setFocus();
  editor.setSelStart(0);
  editor.setSelLength(editor.textLength());
  editor.copy();
  editor.setSelStart(0);
  editor.setSelLength(0);
  return true;
}

QString clipBoxesHelpText(const QString &folder) {
  return joinLines({QStringLiteral("Ctrl-Left Mouse Button expands a box to a full window."),
                    QStringLiteral("Ctrl-Left Mouse Button closes the full window again,"),
                    QStringLiteral("writing back any changes made to text."), QString(),
                    QStringLiteral("Storage folder:  ") + folder});
}

void frmWinClips::mnuCopyOneBox_Click() {
  if (!copyLargeEditorText(*TXTextControl1, fullViewShown(), this)) return;
  // The copy is a clipboard change of its own: it is captured too.  The
  // viewer shows what went there, without a Retrieve.
  showClipboardViewerFor(99);
}

void frmWinClips::mnuClipStyles_Click() {
  TXTextControl2->setText(QString());
  if (showClipboardViewerFor(kClipBoxesReceiver) != 1) return;
  TXTextControl2->setSelStart(0);
  TXTextControl2->setSelLength(TXTextControl2->textLength());
  const QByteArray text = TXTextControl2->rtfSelText();
  rtfBox(std::clamp(CurrentBox, 1, kClipBoxCount))->setRtfSelText(text);
  Altered = 1;
}

void frmWinClips::mnuEmpty_Click() {
  const int answer = msgBox(QStringLiteral("Empty text boxes and reset clipboard viewer ?\r\n\r\nContents altered by user:  ") +
                                (Altered == 1 ? QStringLiteral("YES") : QStringLiteral("NO")),
                            mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this);
  if (answer != mb::Yes) return;
  ++filling_;
  for (int n = 1; n <= kClipBoxCount; ++n) rtfBox(n)->setText(QString());
  --filling_;
  Altered = 0;
  CurrentClipSlot = 0;
  Host::current().setValue(QStringLiteral("MiniTextTarget"), 0);
}

void frmWinClips::mnuCentreScreen_Click() { CentreFormOnMain(this, 1); }

void frmWinClips::mnuHelp_Click() {
  msgBox(clipBoxesHelpText(QDir::toNativeSeparators(storageFolder())), mb::OkOnly | mb::Information, QString(), this);
}

void frmWinClips::mnuExplorer_Click() { ExploreFolder(storageFolder(), this); }

void frmWinClips::mnuScanner_Click() {
  // The explorer may change the working folder; the program's stays.
  const QString before = QDir::currentPath();
  Host::current().runSmallExplorer(storageFolder());
  QDir::setCurrent(before);
}

void frmWinClips::mnuView_Scratchpad_Click() { RunTextEditor(); }

// --- Lifecycle ----------------------------------------------------------------------

void frmWinClips::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  Altered = 0;
  rtfBox(1)->setFocus();
  CurrentBox = 1;
}

bool frmWinClips::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::FocusIn) {
    // A box that takes the focus becomes the current box.
    for (int n = 1; n <= kClipBoxCount; ++n)
      if (rtfBox(n)->editor() == watched) CurrentBox = n;
  }
  return QDialog::eventFilter(watched, event);
}

void frmWinClips::keyPressEvent(QKeyEvent *event) {
  // Esc closes as the close box does, asking about altered boxes.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmWinClips::closeEvent(QCloseEvent *event) {
  if (Altered == 1) {
    const int answer = msgBox(QStringLiteral("The contents of the text boxes have been altered.\t\r\n\r\n"
                                             "Close this window nonetheless?\r\n"),
                              mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this);
    if (answer != mb::Yes) return event->ignore();
  }
  keepPlace();
  // Closed is unloaded: no capture reaches a window waiting to be deleted.
  if (openWindow() == this) openWindow() = nullptr;
  event->accept();
}

}  // namespace vh

#include "moc_clip_boxes_window.cpp"
