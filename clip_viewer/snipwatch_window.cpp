#include "clip_viewer/snipwatch_window.h"
#include "common/text_windows/clip_boxes_window.h"
#include "common/text_windows/text_window_print.h"
#include "common/text_windows/secondary_text_window.h"

#include "common/text_windows/text_format_helpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "clip_viewer/clip_contents_window.h"
#include "clip_viewer/settings_window.h"
#include "clip_viewer/snipwatch_commands.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/custom_clipboard.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control.h"

namespace vh::snipwatch {
namespace {

QRect pixels(const TwipsRect &r) { return twipsToPixels(QRect(r.left, r.top, r.width, r.height)); }

QStyle::StandardPixmap toolIcon(const QString &name) {
  static const QHash<QString, QStyle::StandardPixmap> icons = {
      {"cmdExit", QStyle::SP_DialogCloseButton},
      {"cmdDesktop", QStyle::SP_DesktopIcon},
      {"cmdScreenSize", QStyle::SP_TitleBarMaxButton},
      {"cmdClip", QStyle::SP_FileDialogContentsView},
      {"cmdAllTypes", QStyle::SP_FileDialogDetailedView},
      {"cmdScratchpad", QStyle::SP_FileIcon},
      {"cmdExplorer", QStyle::SP_DirOpenIcon},
      {"cmdScanner", QStyle::SP_DirIcon},
      {"cmdLoadPrevious", QStyle::SP_BrowserReload},
      {"cmdAutosaveTextBoxes", QStyle::SP_DialogSaveButton},
      {"cmdSaveAs", QStyle::SP_DriveFDIcon},
      {"cmdAppend", QStyle::SP_FileDialogNewFolder},
      {"cmdSaveText", QStyle::SP_DriveHDIcon},
      {"cmdToggleDockstrip", QStyle::SP_ToolBarVerticalExtensionButton},
      {"cmdSettings", QStyle::SP_FileDialogInfoView},
      {"cmdViewBoxLarge", QStyle::SP_TitleBarNormalButton},
      {"cmdAllInOne", QStyle::SP_FileDialogListView},
      {"cmdCopyOneBox", QStyle::SP_ArrowRight},
  };
  return icons.value(name, QStyle::SP_CustomBase);
}

}  // namespace

frmSnipwatch::frmSnipwatch(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmSnipwatch"));
  buildWindow();
  setTextWindowPrinter([](frm_RTF_HTM &window) { PrintTextWindow(window); });
}

frmSnipwatch::~frmSnipwatch() {
  qApp->removeEventFilter(this);
  stopWatching();
}

void frmSnipwatch::buildWindow() {
  client_ = objectNamed(new QWidget(this), "client");
  setCentralWidget(client_);
  client_->setAutoFillBackground(true);
  qApp->installEventFilter(this);
  buildMenus();
  buildToolBar();

  lblFormats = objectNamed(new QLabel(QStringLiteral("Format"), client_), "lblFormats");
  lblFormats->setAutoFillBackground(true);
  lblFormat = objectNamed(new QLabel(client_), "lblFormat");
  for (int n = 1; n <= kBoxCount; ++n) {
    auto *box = new TextControl(client_);
    box->setObjectName(QStringLiteral("rtfBox_%1").arg(n, 2, 10, QLatin1Char('0')));
    box->setViewMode(TextControl::NormalView);
    boxes_[n - 1] = box;
    setBoxColour(n, kBoxColour);
  }
  LargeEditorFrame = buildFrame("LargeEditorFrame", '1', TXTextControl1);
  CumulativeBoxFrame = buildFrame("CumulativeBoxFrame", '2', TXTextControl2);
  // The staging control of the captures is never shown.
  txtView = new TextControl(client_);
  txtView->setObjectName(QStringLiteral("txtView"));
  txtView->hide();
  // The working texts of an append and of the clipboard window's hand-over.
  rtfTempText = objectNamed(new TextControl(client_), "rtfTempText");
  rtfTempText->hide();
  WhichTXControl = objectNamed(new TextControl(client_), "WhichTXControl");
  WhichTXControl->hide();
  wireEditors();
  buildListBarControls();

  const QSize least = twipsToPixels(QRect(0, 0, kMinWindowWidth, kMinWindowHeight)).size();
  setMinimumSize(least);
  arrange();
}

QFrame *frmSnipwatch::buildFrame(const char *name, char digit, TextControl *&editor) {
  auto partName = [digit](const char *part) -> QString { return QLatin1String(part) + QLatin1Char(digit); };
  auto *frame = objectNamed(new QFrame(client_), name);
  frame->setFrameShape(QFrame::StyledPanel);
  // A view lies over the boxes, and the cumulative clipboard over the large
  // box editor: what lies behind must not show through.
  frame->setAutoFillBackground(true);
  FrameParts parts;
  parts.caption = new QLabel(frame);
  parts.caption->setObjectName(QLatin1String(name) + QLatin1String("Caption"));
  parts.caption->move(8, 2);
  parts.margin = new QLabel(frame);
  // The first frame's strip is lblMargin, the second's lblMargin2.
  parts.margin->setObjectName(digit == '1' ? QStringLiteral("lblMargin") : partName("lblMargin"));
  parts.margin->setAutoFillBackground(true);
  QPalette white = parts.margin->palette();
  white.setColor(QPalette::Window, Qt::white);
  parts.margin->setPalette(white);
  editor = new TextControl(frame);
  editor->setObjectName(partName("TXTextControl"));
  // The normal view: the page view's dark background is never shown.
  editor->setViewMode(TextControl::NormalView);
  parts.buttonBar = new TextButtonBar(frame);
  parts.buttonBar->setObjectName(partName("TXButtonBar"));
  parts.ruler = new TextRuler(frame);
  parts.ruler->setObjectName(partName("TXRuler"));
  parts.statusBar = new TextStatusBar(frame);
  parts.statusBar->setObjectName(partName("TXStatusBar"));
  parts.buttonBar->setTextControl(editor);
  parts.ruler->setTextControl(editor);
  parts.statusBar->setTextControl(editor);
  frameParts_.insert(frame, parts);
  frame->hide();
  return frame;
}

void frmSnipwatch::buildMenus() {
  for (const MenuSpec &spec : mainMenus()) {
    QMenu *m = menuBar()->addMenu(spec.caption);
    m->setObjectName(spec.name);
    menus_.insert(spec.name, m);
    for (const MenuItemSpec &item : spec.items) {
      if (item.caption.isEmpty()) {
        m->addSeparator();
        continue;
      }
      // A command left out of its menu is still there by its key: a hidden
      // action would be disabled with it.
      QAction *a = item.visible ? m->addAction(item.caption) : new QAction(item.caption, m);
      a->setObjectName(item.name);
      if (!item.shortcut.isEmpty()) {
        a->setShortcut(QKeySequence(item.shortcut));
        keys_.insert(a->shortcut()[0], a);
      }
      const QString command = item.name;
      connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
      actions_.insert(item.name, a);
    }
  }
}

void frmSnipwatch::buildToolBar() {
  for (const ToolButtonSpec &spec : toolButtons()) {
    auto *b = new QToolButton(client_);
    b->setObjectName(spec.name);
    b->setToolTip(spec.toolTip);
    b->setIcon(style()->standardIcon(toolIcon(spec.name)));
    b->setFocusPolicy(Qt::NoFocus);
    const bool exit = spec.name == QLatin1String("cmdExit");
    b->setGeometry(pixels({spec.left, exit ? 60 : 80, exit ? 540 : 460, 400}));
    const QString command = spec.command;
    connect(b, &QToolButton::clicked, this, [this, command] { runCommand(command); });
    buttons_.insert(spec.name, b);
  }
}

void frmSnipwatch::runCommand(const QString &name) {
  using Handler = void (frmSnipwatch::*)();
  static const QHash<QString, Handler> handlers = {
      {"mnuCumulative", &frmSnipwatch::mnuCumulative_Click},
      {"mnuCopyOneBox", &frmSnipwatch::mnuCopyOneBox_Click},
      {"mnuHelp", &frmSnipwatch::mnuHelp_Click},
      {"mnuSettings", &frmSnipwatch::mnuSettings_Click},
      {"mnuLoadBoxes", &frmSnipwatch::mnuLoadBoxes_Click},
      {"mnuFolder", &frmSnipwatch::mnuFolder_Click},
      {"mnuIntoClipboard", &frmSnipwatch::mnuIntoClipboard_Click},
      {"mnuViewBoxLarge", &frmSnipwatch::mnuViewBoxLarge_Click},
      {"mnuAllInOne", &frmSnipwatch::mnuAllInOne_Click},
      {"mnuEmpty", &frmSnipwatch::mnuEmpty_Click},
      {"mnuSaveAs", &frmSnipwatch::mnuSaveAs_Click},
      {"mnuAppend", &frmSnipwatch::mnuAppend_Click},
      {"mnuSaveText", &frmSnipwatch::mnuSaveText_Click},
      {"mnuClipStyles", &frmSnipwatch::mnuClipStyles_Click},
      {"mnuButtonColour", &frmSnipwatch::mnuButtonColour_Click},
      {"mnuContrlFont", &frmSnipwatch::mnuContrlFont_Click},
      {"mnuScanner", &frmSnipwatch::mnuScanner_Click},
      {"mnuExplorer", &frmSnipwatch::mnuExplorer_Click},
      {"mnuView_Scratchpad", &frmSnipwatch::mnuView_Scratchpad_Click},
      {"mnuTopicalNotes", &frmSnipwatch::mnuTopicalNotes_Click},
      {"mnuNewTextFile", &frmSnipwatch::mnuNewTextFile_Click},
      {"mnuView_Dockstrip", &frmSnipwatch::mnuView_Dockstrip_Click},
      {"mnuViewDockstripWidth", &frmSnipwatch::mnuViewDockstripWidth_Click},
  };
  if (name == QLatin1String("mnuExit")) {
    close();
  } else if (name == QLatin1String("cmdDesktop")) {
    ToggleDesktop();
  } else if (name == QLatin1String("mnuSaveTextBoxes")) {
    mnuSaveTextBoxes_Click();
  } else if (name == QLatin1String("mnuShowAllTypes")) {
    frmShowClip::showBeside(this);
  } else if (name == QLatin1String("mnuScreenSize")) {
    // A half or share smaller than the window's least size leaves the
    // window larger than asked: it is kept inside the work area.
    if (ApplyScreenSizeChoice(this)) KeepFrameInsideWorkArea(this);
  } else if (const Handler h = handlers.value(name)) {
    (this->*h)();
  } else {
    ShowOptionNotAvailable();
  }
}

// --- Layout -----------------------------------------------------------------

MainWindowLayout frmSnipwatch::currentLayout() const {
  const QRect inner = pixelsToTwips(QRect(QPoint(0, 0), client_->size()));
  const FrameParts parts = frameParts_.value(LargeEditorFrame);
  const FrameBarHeights bars{pixelsToTwips(parts.buttonBar->sizeHint().height()),
                             pixelsToTwips(parts.ruler->sizeHint().height()),
                             pixelsToTwips(parts.statusBar->sizeHint().height())};
  std::optional<int> listBar;
  if (settings.number(line::ShowListBar) == 1) listBar = pixelsToTwips(iGridListBar->width());
  return layoutMainWindow(inner.width(), inner.height(), listBar, bars);
}

void frmSnipwatch::arrange() {
  if (!LargeEditorFrame || !iGridListBar) return;
  const bool listBarShown = settings.number(line::ShowListBar) == 1;
  if (listBarShown) ToggleDockstripWidth(0);
  const MainWindowLayout l = currentLayout();
  iGridListBar->setVisible(listBarShown);
  lblListBar->setVisible(listBarShown);
  if (l.listBar) {
    iGridListBar->setGeometry(pixels(*l.listBar));
    fitListBarRows();
    lblListBar->setGeometry(pixels({l.listBar->left, kListBarLabelTop, l.listBar->width, kListBarLabelHeight}));
  }
  for (int n = 1; n <= kBoxCount; ++n) rtfBox(n)->setGeometry(pixels(l.boxes[n - 1]));
  auto place = [this](QFrame *frame, const TwipsRect &outer, const FrameInner &in, TextControl *editor) {
    const FrameParts parts = frameParts_.value(frame);
    frame->setGeometry(pixels(outer));
    parts.margin->setGeometry(pixels(in.margin));
    parts.buttonBar->setGeometry(pixels(in.buttonBar));
    parts.ruler->setGeometry(pixels(in.ruler));
    editor->setGeometry(pixels(in.editor));
    parts.statusBar->setGeometry(pixels(in.statusBar));
  };
  place(LargeEditorFrame, l.largeFrame, l.large, TXTextControl1);
  place(CumulativeBoxFrame, l.cumulativeFrame, l.cumulative, TXTextControl2);
  // The clipboard label at the top right, past the tool bar where there is
  // room for it.
  const int labelsLeft = std::max(8960, pixelsToTwips(client_->width()) - 2600);
  lblFormats->setGeometry(pixels({labelsLeft, 80, 700, 400}));
  // Beside it, from its right edge: both rounded to pixels on their own,
  // the two would share a pixel.
  const QRect format = pixels({labelsLeft + 700, 80, 1800, 400});
  lblFormat->setGeometry(lblFormats->geometry().right() + 1, format.top(), format.width(), format.height());
}

QAction *frmSnipwatch::actionForKey(const QKeyEvent &key) const {
  const QKeyCombination combination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
  QAction *a = keys_.value(combination);
  return a && a->isVisible() && a->isEnabled() ? a : nullptr;
}

bool frmSnipwatch::eventFilter(QObject *watched, QEvent *e) {
  if (watched == client_ && e->type() == QEvent::Resize) arrange();
  if (iGridListBar && listBarEvent(watched, e)) return true;
  // Every way into a box makes it the current box.
  if (e->type() == QEvent::FocusIn)
    if (const int n = boxOf(watched); n != 0 && !hidingBoxes_) CurrentBox = n;
  // The editors take some menu keys for themselves (Ctrl+Y, Ctrl+E ...):
  // the menu comes first everywhere in this window.
  if (e->type() == QEvent::ShortcutOverride || e->type() == QEvent::KeyPress) {
    auto *w = qobject_cast<QWidget *>(watched);
    if (w && w->window() == this) {
      if (QAction *a = actionForKey(*static_cast<QKeyEvent *>(e))) {
        e->accept();
        if (e->type() == QEvent::KeyPress) a->trigger();
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

// --- Start-up, activation and exit ----------------------------------------

void frmSnipwatch::startUp() {
  FirstActivation = 1;
  settings.set(line::CumulativeTextFile, kDefaultCumulativeTextFile);
  CumulativeSaveName = kDefaultCumulativeSaveName;
  SettingsFilePath = QDir(programFolder()).filePath(kSettingsFileName);
  settings.read(SettingsFilePath);
  // A settings file kept on Windows names its folder and files "C:\...":
  // they are the ones the drive table puts there, not names of that form
  // in the current folder.
  for (int l : {line::StorageFolder, line::CumulativeTextFile, line::TopicalNotesFile})
    if (hasWindowsDriveForm(settings.text(l))) settings.set(l, nativeFormPath(settings.text(l)));
  ApplyButtonColour();
  placeWindow();
  LastClipSlot = 0;
  BoxesAltered = 0;
  const QString folder = settings.text(line::StorageFolder);
  if (folder.isEmpty() || !QFileInfo::exists(folder)) settings.set(line::StorageFolder, programFolder());
  RefillBoxesFromSlots();
  ShowStorageFolderCaption();
  BuildListBar();
}

void frmSnipwatch::placeWindow() {
  TwipsRect saved{int(settings.number(line::MainWindowLeft)), int(settings.number(line::MainWindowTop)),
                  int(settings.number(line::MainWindowWidth)), int(settings.number(line::MainWindowHeight))};
  if (saved.width <= 0 || saved.height <= 0) {
    // Never placed: three quarters of the work area, in its middle.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
      const QRect area = pixelsToTwips(screen->availableGeometry());
      saved.width = std::max(area.width() * 3 / 4, kMinWindowWidth);
      saved.height = std::max(area.height() * 3 / 4, kMinWindowHeight);
      saved.left = area.left() + (area.width() - saved.width) / 2;
      saved.top = area.top() + (area.height() - saved.height) / 2;
    }
  }
  // A screen lower or narrower than the window's least size (a place kept
  // on a larger one) would leave the window's edge and last boxes off it:
  // the least size goes no further than the screen, and once the frame is
  // known the window is made to fit.  The fitting is set up first, so that
  // it comes after the placement has taken its frame into account.
  const QScreen *screen = QGuiApplication::screenAt(twipsToPixels(QRect(saved.left, saved.top, saved.width, saved.height)).center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) setMinimumSize(twipsToPixels(QRect(0, 0, kMinWindowWidth, kMinWindowHeight)).size().boundedTo(screen->availableGeometry().size()));
  KeepFrameInsideWorkAreaOnceShown(this);
  restoreWindowPlacement(this, saved, this);
}

bool frmSnipwatch::event(QEvent *e) {
  const bool handled = QMainWindow::event(e);
  if (e->type() == QEvent::WindowActivate) activate();
  // The first activation belongs to the first showing, as it does where a
  // window is active as soon as it shows; a window manager that keeps the
  // new window in the background must not keep the clipboard unwatched.
  if (e->type() == QEvent::Show && FirstActivation == 1)
    QTimer::singleShot(0, this, [this] {
      if (FirstActivation == 1) activate();
    });
  return handled;
}

void frmSnipwatch::activate() {
  ApplyUserFontToControls(this, 0);
  if (FirstActivation != 1) return;
  // Set first: the capture below must not bring this step back.
  FirstActivation = 0;
  startWatching();
  if (settings.number(line::StartWithCumulativeBox) == 1) {
    showCumulativeBox(kCumulativeCaption);
    if (settings.number(line::AutoLoadLastFile) == 1) LoadCumulativeTextFile(0);
  } else {
    rtfBox(1)->setFocus();
  }
  CaptureClipboard();
}

void frmSnipwatch::startWatching() {
  if (watching_) return;
  // Only the clipboard: on X11 a selection made with the mouse is no copy.
  watching_ = connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { CaptureClipboard(); });
}

void frmSnipwatch::stopWatching() {
  if (watching_) disconnect(watching_);
  watching_ = {};
}

void frmSnipwatch::closeEvent(QCloseEvent *e) {
  // A second copy on its way out writes and asks nothing.
  if (Host::current().HandOverFlag == 1) {
    e->accept();
    return;
  }
  if (!confirmExit()) {
    e->ignore();
    return;
  }
  // Every other window of the program that is still open goes first, the
  // last opened first: the clipboard contents window beside this one keeps
  // its place in the settings that are written next.
  const QList<QWidget *> windows = QApplication::topLevelWidgets();
  for (auto it = windows.crbegin(); it != windows.crend(); ++it)
    if (*it != this && (*it)->isVisible() && !qobject_cast<QMenu *>(*it)) (*it)->close();
  keepWindowPlace();
  settings.set(line::EditorZoom, TXTextControl1->zoomFactor());
  settings.write(SettingsFilePath);
  stopWatching();
  e->accept();
}

bool frmSnipwatch::confirmExit() {
  if (isMinimized()) showMaximized();
  bool cumulativeOnClipboard = false;
  if (settings.number(line::StartWithCumulativeBox) == 1) {
    const int answer = msgBox(QStringLiteral("Save cumulative clipboard text box to\r\n\r\n"
                                             "Windows clipboard before exiting VH Snipwatch ?\r\n"),
                              mb::YesNoCancel + mb::Question, QString(), this);
    if (answer == mb::Cancel) return false;
    if (answer == mb::Yes) {
      cumulativeOnClipboard = true;
      TXTextControl2->selectAll();
      QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
      QCoreApplication::processEvents();
      ownExitCopy_ = true;
      TXTextControl2->copy();
      ownExitCopy_ = false;
    }
  }
  // What the user wrote into the cumulative clipboard text is kept nowhere
  // else: asked about unless it went to the clipboard.
  if (cumulativeTextEdited_ && !cumulativeOnClipboard) {
    const int answer = msgBox(QStringLiteral("Cumulative clipboard text has been altered by user.\t\r\n\r\n"
                                             "Save to a file before exiting VH Snipwatch ?\r\n"),
                              mb::YesNoCancel + mb::Question, QString(), this);
    if (answer == mb::Cancel) return false;
    // A text not written keeps the window open.
    if (answer == mb::Yes && !saveCumulativeText()) return false;
  }
  // Asked whatever the start view: edited boxes are lost otherwise.
  QCoreApplication::processEvents();
  // A box edited in the large box editor would go with the editor: its
  // text goes back into the box, which is then asked about with the rest.
  if (largeEditorShown() && !allInOne_ && largeEditorEdited_) returnFromLargeEditor();
  LargeEditorFrame->hide();
  if (BoxesAltered == 1) {
    // The boxes asked about are shown alone: saving them refuses while the
    // cumulative clipboard text box is in view.
    CumulativeBoxFrame->hide();
    ShowAllBoxes();
    const int answer = msgBox(QStringLiteral("Text boxes have been altered by user.\t\r\n\r\n"
                                             "Save before exiting VH Snipwatch ?\r\n"),
                              mb::YesNoCancel + mb::Question, QString(), this);
    if (answer == mb::Cancel) return false;
    // Boxes that could not be saved keep the window open.
    if (answer == mb::Yes && !mnuSaveTextBoxes_Click()) return false;
  }
  return true;
}

void frmSnipwatch::keepWindowPlace() {
  // What the window has now, its frame included, as the start places it; a
  // window that was minimised was maximised before it got here.
  const QRect place = pixelsToTwips(frameGeometry());
  settings.set(line::MainWindowTop, place.top());
  settings.set(line::MainWindowLeft, place.left());
  settings.set(line::MainWindowWidth, place.width());
  settings.set(line::MainWindowHeight, place.height());
}

// --- Views ------------------------------------------------------------------

void frmSnipwatch::ShowAllBoxes() {
  for (TextControl *box : boxes_) box->show();
}

void frmSnipwatch::HideAllBoxes() {
  // The focus that leaves the hidden boxes passes through the others: no
  // box of those becomes the current box.
  hidingBoxes_ = true;
  for (TextControl *box : boxes_) box->hide();
  hidingBoxes_ = false;
}

bool frmSnipwatch::largeEditorShown() const { return LargeEditorFrame->isVisibleTo(this); }
bool frmSnipwatch::cumulativeBoxShown() const { return CumulativeBoxFrame->isVisibleTo(this); }

QString frmSnipwatch::frameCaption(const QFrame *frame) const {
  const QLabel *caption = frameParts_.value(frame).caption;
  return caption ? caption->text() : QString();
}

void frmSnipwatch::setFrameCaption(QFrame *frame, const QString &caption) {
  QLabel *label = frameParts_.value(frame).caption;
  label->setText(caption);
  label->adjustSize();
}

void frmSnipwatch::showCumulativeBox(const QString &caption) {
  HideAllBoxes();
  setFrameCaption(CumulativeBoxFrame, caption);
  CumulativeBoxFrame->show();
  CumulativeBoxFrame->raise();
}

void frmSnipwatch::hideCumulativeBox() {
  CumulativeBoxFrame->hide();
  ShowAllBoxes();
}

void frmSnipwatch::setBoxColour(int n, long colour) {
  QTextEdit *editor = rtfBox(n)->editor();
  QPalette p = editor->palette();
  p.setColor(QPalette::Base, colourFromValue(colour));
  editor->setPalette(p);
}

long frmSnipwatch::boxColour(int n) const {
  return colourValue(rtfBox(n)->editor()->palette().color(QPalette::Base));
}

void frmSnipwatch::ApplyButtonColour() {
  const long colour = long(settings.number(line::ButtonColour));
  if (colour == kNoButtonColour) return;
  const QColor c = colourFromValue(colour);
  auto paint = [&c](QWidget *w, QPalette::ColorRole role) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  };
  paint(client_, QPalette::Window);
  paint(lblFormats, QPalette::Window);
  for (QToolButton *b : std::as_const(buttons_))
    if (!b->objectName().contains(QLatin1String("cmdExit"))) paint(b, QPalette::Button);
}

void frmSnipwatch::ShowStorageFolderCaption() {
  setWindowTitle(QStringLiteral("Storage folder: ") + settings.text(line::StorageFolder));
}

// --- Commands ---------------------------------------------------------------

void frmSnipwatch::mnuCumulative_Click() {
  if (cumulativeBoxShown()) {
    hideCumulativeBox();
    return;
  }
  showCumulativeBox(kCumulativeCaption);
  if (TXTextControl2->textLength() == 0) LoadCumulativeTextFile(0);
  TXTextControl2->setFocus();
}

void frmSnipwatch::mnuCopyOneBox_Click() {
  if (copyLargeEditorText(*TXTextControl1, largeEditorShown(), this)) TellPasteFromClipboard();
}

void frmSnipwatch::ShowBriefHelp() {
  msgBox(clipBoxesHelpText(settings.text(line::StorageFolder)), mb::OkOnly + mb::Information, QString(), this);
}

void frmSnipwatch::mnuSettings_Click() { frmSettings::showModal(*this); }

void frmSnipwatch::ToggleListBarFocus() {
  if (ListBarHasFocus == 0) {
    if (largeEditorShown())
      TXTextControl1->setFocus();
    else if (cumulativeBoxShown())
      TXTextControl2->setFocus();
    else if (CurrentBox >= 1 && CurrentBox <= kBoxCount)
      rtfBox(CurrentBox)->setFocus();
    ListBarHasFocus = 1;
  } else {
    if (iGridListBar->isVisible()) {
      iGridListBar->setCurrentCell(std::max(iGridListBar->currentRow(), 0), 0);
      iGridListBar->setFocus();
    }
    ListBarHasFocus = 0;
  }
}

}  // namespace vh::snipwatch

#include "moc_snipwatch_window.cpp"
