#include "text_tool/frame/workbench_clipboard.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTreeWidget>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/storage_notice.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh::workbench {

namespace {
// The code under which this window's text receives from the windows it
// opens (the clipboard view, the held word list).
constexpr int kClipTextCode = 77;
constexpr int kMenuBarTwips = 620;

QPointer<frmClipTmpWorkbench> &openOne() {
  static QPointer<frmClipTmpWorkbench> w;
  return w;
}
QVariant run(const char *name, const QVariant &fallback = QVariant()) {
  return Host::current().value(QString::fromLatin1(name), fallback);
}
void setRun(const char *name, const QVariant &v) { Host::current().setValue(QString::fromLatin1(name), v); }
QVariant kept(const char *name, const QVariant &fallback = QVariant()) {
  return Host::current().keptValue(QString::fromLatin1(name), fallback);
}
void keep(const char *name, const QVariant &v) { Host::current().keepValue(QString::fromLatin1(name), v); }

// The values of the run between openings of the window.
constexpr const char *kTreeHidden = "ClipTreeHidden";      // set at start
constexpr const char *kDividerStep = "ClipDividerStep";
constexpr const char *kLargeTreeFont = "ClipLargeTreeFont";
constexpr const char *kFolderImages = "ClipFolderImages";
constexpr const char *kBackColour = "ClipBackColour";      // -1: none chosen yet
constexpr const char *kKeptAltered = "ClipKeptAltered";

QChar secondMarker() {
  const QString s = Host::current().keptValue(QStringLiteral("TocMarkerChar2")).toString();
  return s.isEmpty() ? QLatin1Char('#') : s.at(0);
}

bool isRtfName(const QString &path) { return path.right(4).compare(QStringLiteral(".RTF"), Qt::CaseInsensitive) == 0; }

QIcon nodeIcon(bool folders) {
  auto picture = [](const char *file, QColor fill, bool open) {
    QPixmap p(QDir(programFolder()).filePath(QString::fromLatin1(file)));
    if (!p.isNull()) return p;
    p = QPixmap(16, 16);
    p.fill(Qt::transparent);
    QPainter paint(&p);
    paint.setPen(fill.darker(160));
    paint.setBrush(open ? fill.lighter(140) : fill);
    paint.drawRect(2, open ? 5 : 3, 12, open ? 8 : 10);
    return p;
  };
  QIcon icon;
  icon.addPixmap(picture(folders ? "FD_CLOSE.BMP" : "BK_CLOSE.BMP", folders ? QColor(0xE0, 0xB0, 0x40) : QColor(0x8B, 0x2F, 0x2F), false),
                 QIcon::Normal);
  icon.addPixmap(picture(folders ? "FD_OPEN.BMP" : "BK_OPEN.BMP", folders ? QColor(0xE0, 0xB0, 0x40) : QColor(0x8B, 0x2F, 0x2F), true),
                 QIcon::Selected);
  return icon;
}

QString menuCaption(QString caption) {
  caption.remove(QLatin1Char('&'));
  return caption.trimmed();
}
}  // namespace

QString clipSeparatorLine() { return QStringLiteral("+-").repeated(40) + QLatin1Char('+'); }

frmClipTmpWorkbench::frmClipTmpWorkbench(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmClipTmp"));
  openOne() = this;
  ownTarget_ = run(clipvalue::InsertTarget, -1).toInt();
  buildWindow();
  loadWindow();
  registerTextReceiver(kClipTextCode, [this] { return TextReceiver{rtfClipboard, [this] { setAltered(true); }}; });
}

frmClipTmpWorkbench::~frmClipTmpWorkbench() {
  if (!closed_) keepContents();
  unregisterTextReceiver(kClipTextCode);
}

frmClipTmpWorkbench *frmClipTmpWorkbench::openWindow() { return openOne().data(); }

void frmClipTmpWorkbench::open(QWidget *parent) {
  if (frmClipTmpWorkbench *w = openOne().data()) {
    // Already open beside the text: the new deposit goes in there.
    w->raise();
    w->activateWindow();
    w->Deposit();
    return;
  }
  if (run(clipvalue::InsertTarget, -1).toInt() == 0) {
    auto *w = new frmClipTmpWorkbench(parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return;
  }
  frmClipTmpWorkbench window(parent);
  runModal(window);
  if (!window.closed_) window.done(QDialog::Rejected);
}

QAction *frmClipTmpWorkbench::action(const QString &caption) const {
  for (QAction *a : menuBar->findChildren<QAction *>())
    if (menuCaption(a->text()) == caption) return a;
  return nullptr;
}

void frmClipTmpWorkbench::buildWindow() {
  menuBar = new QMenuBar(this);
  auto item = [this](QMenu *menu, const QString &caption, const QString &key, auto slot) {
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, QStringLiteral("&Open file on disk"), QStringLiteral("Ctrl+O"), [this] { OpenClipFile(); });
  item(file, QStringLiteral("&Save to disk"), QStringLiteral("Ctrl+S"), [this] { SaveClipFile(false); });
  item(file, QStringLiteral("&Info"), QStringLiteral("Ctrl+I"), [this] { FileInfo(); });
  item(file, QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("Insert se&lection"), QStringLiteral("Ctrl+L"), [this] { InsertIntoServedWindow(false); });
  item(edit, QStringLiteral("Insert &entire contents"), QStringLiteral("Ctrl+E"), [this] { InsertIntoServedWindow(true); });
  item(edit, QStringLiteral("Mar&k section"), QString(), [this] { MarkSection(); });
  item(edit, QStringLiteral("&TextFont"), QString(), [this] { TextFont(); });
  item(edit, QStringLiteral("&Find"), QStringLiteral("Ctrl+F"), [this] { Find(); });
  QMenu *display = menuBar->addMenu(QStringLiteral("&Display"));
  item(display, QStringLiteral("&Windows clipboard"), QStringLiteral("Ctrl+W"), [this] { WindowsClipboard(); });
  item(display, QStringLiteral("&Tree"), QStringLiteral("Ctrl+F7"), [this] { Tree(); });
  item(display, QStringLiteral("Show / &hide tree"), QStringLiteral("Ctrl+H"), [this] { ShowHideTree(); });
  item(display, QStringLiteral("&Nodes"), QString(), [this] { Nodes(); });
  item(display, QStringLiteral("F&ont"), QString(), [this] { TreeFont(); });
  item(display, QStringLiteral("Colo&ur"), QString(), [this] { Colour(); });
  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
  item(misc, QStringLiteral("&Divider"), QStringLiteral("Ctrl+D"), [this] { Divider(); });
  item(misc, QStringLiteral("Wo&rd list"), QStringLiteral("Ctrl+K"), [this] { WordList(); });

  struct Button {
    QPushButton *&button;
    const char *caption, *tip;
    std::function<void()> run;
  };
  const Button buttons[] = {
      {cmdFileOpen, "Open", "Open file on disk", [this] { OpenClipFile(); }},
      {cmdFileSave, "Save", "Save to disk", [this] { SaveClipFile(false); }},
      {cmdFileInfo, "Info", "Information on file", [this] { FileInfo(); }},
      {cmdInsertSelection, "Insert sel.", "Insert selection", [this] { InsertIntoServedWindow(false); }},
      {cmdInsertAll, "Insert all", "Insert entire contents", [this] { InsertIntoServedWindow(true); }},
      {cmdFind, "Find", "Find string in text", [this] { Find(); }},
      {cmdFonts, "Font", "Font of the selection", [this] { TextFont(); }},
      {cmdWordList, "Words", "Word list", [this] { WordList(); }},
      {cmdTree, "Tree", "Tree of headings", [this] { Tree(); }},
      {cmdCentreOnScreen, "Centre", "Centre window", [this] {
         if (QWidget *main = Host::current().mainWindow()) {
           resize(main->width() * 8 / 10, main->height() * 8 / 10);
           CentreFormOnMain(this, 0);
         }
       }},
      {cmdExitProg, "Exit", "Close the window", [this] { close(); }},
  };
  for (const Button &b : buttons) {
    b.button = new QPushButton(QString::fromLatin1(b.caption), this);
    b.button->setToolTip(QString::fromLatin1(b.tip));
    b.button->setAutoDefault(false);
    b.button->setFocusPolicy(Qt::NoFocus);
    connect(b.button, &QPushButton::clicked, this, b.run);
  }
  rtfClipboard = new TextControl(this);
  rtfClipboard->setObjectName(QStringLiteral("rtfClipboard"));
  tvClipboard = new QTreeWidget(this);
  tvClipboard->setObjectName(QStringLiteral("tvClipboard"));
  tvClipboard->header()->hide();
  connect(tvClipboard, &QTreeWidget::itemClicked, this, [this] { GotoSelectedHeading(); });
  connect(tvClipboard, &QTreeWidget::itemActivated, this, [this] {
    if (tvClipboard->topLevelItemCount() > 0) GotoSelectedHeading();
  });
  connect(rtfClipboard, &TextControl::KeyDown, this, &frmClipTmpWorkbench::textKeyDown);
  connect(rtfClipboard, &TextControl::Change, this, [this] {
    if (activated_) altered_ = true;
  });
}

void frmClipTmpWorkbench::loadWindow() {
  Host &host = Host::current();
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  ApplyMenuFont(menuBar);
  QWidget *main = host.mainWindow();
  // The buttons stand in a row laid out by hand: a narrower window cuts off
  // the last of them.
  int row = 4;
  for (const QPushButton *b : buttonRow()) row += buttonWidth(b) + 2;
  setMinimumWidth(row + 2);
  const TwipsRect place = keptWindowPlacement(QStringLiteral("ClipWindowPlace"));
  if (place.width > 0 && place.height > 0)
    restoreWindowPlacement(this, place, main);
  else
    resize(900, 600);
  QString path = kept(clipvalue::FilePath).toString();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    path = defaultStorageFilePath();
    keep(clipvalue::FilePath, path);
  }
  rtfClipboard->setText(QString());
  const QByteArray stored = run(clipvalue::KeptRtf).toByteArray();
  altered_ = run(kKeptAltered).toBool();
  if (run(clipvalue::LoadPending, 1).toInt() == 1 && QFileInfo(path).isFile()) {
    if (!loadClipFile(path)) setRun(clipvalue::UnreadFile, path);
  } else if (!stored.isEmpty()) {
    rtfClipboard->setRtfSelText(stored);
  }
  setRun(clipvalue::LoadPending, 0);
  const int caret = run(clipvalue::CaretPos, 0).toInt();
  rtfClipboard->setSelStart(caret >= 0 && caret < rtfClipboard->textLength() ? caret : 0);
  rtfClipboard->setSelLength(0);
  applyColour();
  setWindowTitle(QStringLiteral("Cumulative clipboard   [ ") + path + QStringLiteral(" ]"));
  TreeFont();
  TreeFont();  // the kept size, through the one place that sets it
  layOut();
}

void frmClipTmpWorkbench::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  Deposit();
  focusText();
}

void frmClipTmpWorkbench::Deposit() {
  Host &host = Host::current();
  const QString deposit = run(clipvalue::DepositText).toString();
  if (deposit.isEmpty()) return;
  // Closing the notice any other way than "&Ok" keeps the options of the
  // deposit before; the deposit goes in all the same.
  frmNotifyTmpClip::showModal(this, false);
  StorageDepositOptions options;
  options.textAtStart = kept(clipvalue::TextAtStart).toInt() == 1;
  options.addTreeMarker = kept(clipvalue::AddTreeMarker).toInt() == 1;
  options.useSeparator = kept(clipvalue::UseSeparator).toInt() == 1;
  options.treeLabel = kept(clipvalue::TreeLabel).toString();
  options.separator = clipSeparatorLine();
  options.breaksBeforeMarker = 2;
  options.blankLabelTakesFirstLine = true;
  // The heading line small, the deposit after it in 12 points; the
  // separator after an empty line, with one line break behind it.
  options.greyMarker = false;
  options.headingFontSize = 8;
  options.bodyFontSize = 12;
  options.breaksBeforeSeparator = 2;
  options.breaksAfterSeparator = 1;
  options.plainSeparator = true;
  depositIntoStorage(*rtfClipboard, deposit, run(clipvalue::DepositKind, 2).toInt(), options, tocMarkerChar(), 8);
  setRun(clipvalue::DepositText, QString());
  setRun(clipvalue::DepositKind, 2);
  setAltered(true);
  keepContents();
  Q_UNUSED(host);
}

void frmClipTmpWorkbench::keepContents() {
  setRun(clipvalue::KeptRtf, rtfClipboard->text().isEmpty() ? QByteArray() : rtf::write(*rtfClipboard->document()));
  setRun(clipvalue::CaretPos, rtfClipboard->selStart());
  setRun(kKeptAltered, altered_);
}

void frmClipTmpWorkbench::setAltered(bool altered) {
  altered_ = altered;
  if (!altered) rtfClipboard->setDataChanged(false);
}

void frmClipTmpWorkbench::focusText() { rtfClipboard->setFocus(); }

void frmClipTmpWorkbench::done(int result) {
  if (!closed_) {
    closed_ = true;
    keepContents();
    keepWindowPlacement(this, QStringLiteral("ClipWindowPlace"));
    // Each opener names its own target.
    setRun(clipvalue::InsertTarget, -1);
    setRun(clipvalue::DepositText, QString());
  }
  QDialog::done(result);
}

// --- File ---

bool frmClipTmpWorkbench::loadClipFile(const QString &path) {
  const int format = isRtfName(path) ? textformat::Rtf : textformat::Plain;
  if (fileTextKind(path) == TextFileKind::Binary) {
    // A program or picture read as text would come back as noise, and a
    // save would write the noise over it.
    msgBox(QStringLiteral("This file holds no text and is not loaded:") + kCrLf + kCrLf + path, mb::OkOnly | mb::Exclamation,
           QString(), this);
    return false;
  }
  QString problem;
  const QMetaObject::Connection told = connect(rtfClipboard, &TextControl::Error, this,
                                               [&problem](int, const QString &description) { problem = description; });
  rtfClipboard->setText(QString());
  const bool loaded = loadTextWithPage(*rtfClipboard, path, format);
  disconnect(told);
  if (!problem.isEmpty()) msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
  if (!loaded) return false;
  keep(clipvalue::FilePath, path);
  // A file read only in part, or one a save would not give back as it is
  // (plain text under a rich-text name, mixed line ends), is never written
  // over: Ctrl+F12 then asks for a name, and that name must be another.
  const QString loss = LoadedFileLoss(*rtfClipboard, path, format, !problem.isEmpty(), true);
  setRun(clipvalue::UnreadFile, loss.isEmpty() ? QString() : path);
  setWindowTitle(QStringLiteral("File: ") + path);
  setAltered(false);
  keepContents();
  return true;
}

void frmClipTmpWorkbench::OpenClipFile() {
  QString current = kept(clipvalue::FilePath).toString();
  QString folder = QFileInfo(current).absolutePath();
  if (folder.size() == 2 && folder.endsWith(QLatin1Char(':'))) folder += QLatin1Char('\\');
  const std::optional<QString> answer =
      pickTextWindowFile({false, QStringLiteral("*.*"), QStringLiteral("Open file"), current, folder});
  if (!answer || answer->isEmpty() || !QFileInfo(*answer).isFile()) {
    focusText();
    return;
  }
  if (altered_ && !rtfClipboard->text().trimmed().isEmpty() &&
      msgBox(QStringLiteral("The text of the cumulative clipboard has been altered.") + kCrLf + kCrLf +
                 QStringLiteral("Load another file all the same ?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes) {
    focusText();
    return;
  }
  const QByteArray before = rtf::write(*rtfClipboard->document());
  if (!loadClipFile(*answer)) {
    // What the window held stays: an unreadable file takes nothing away.
    rtfClipboard->setText(QString());
    rtfClipboard->setRtfSelText(before);
  }
  focusText();
}

bool frmClipTmpWorkbench::SaveClipFile(bool direct) {
  QString path = kept(clipvalue::FilePath).toString();
  const bool unread = sameStorageFile(path, run(clipvalue::UnreadFile).toString());
  if (!(direct && !path.isEmpty() && QFileInfo(path).isFile() && !unread)) {
    const std::optional<QString> answer = pickTextWindowFile(
        {true, QStringLiteral("*.rtf;*.doc;*.docx"), QStringLiteral("Save text to disk"), path,
         path.isEmpty() ? QString() : QFileInfo(path).absolutePath()});
    if (!answer || answer->isEmpty()) {
      focusText();
      return false;
    }
    if (unread && sameStorageFile(*answer, path)) {
      SayNotSavedOverLoadedFile(*answer, QString(), this);
      focusText();
      return false;
    }
    // An open text's file is that window's to save.
    if (SayIfDocumentWindowHolds(QFileInfo(*answer).absoluteFilePath(), this)) {
      focusText();
      return false;
    }
    path = *answer;
  }
  // ".doc" and ".docx" names get plain text as well: only ".RTF" is rich.
  if (!saveTextWithPage(*rtfClipboard, path, isRtfName(path) ? textformat::Rtf : textformat::Plain)) {
    msgBox(QStringLiteral("The cumulative clipboard could not be saved:") + kCrLf + path + kCrLf + kCrLf +
               QStringLiteral("Its text is kept in the window, still marked as altered."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    altered_ = true;
    focusText();
    return false;
  }
  keep(clipvalue::FilePath, path);
  setRun(clipvalue::UnreadFile, QString());
  setAltered(false);
  setWindowTitle(QStringLiteral("File: ") + path);
  focusText();
  return true;
}

void frmClipTmpWorkbench::FileInfo() {
  ShowFileInformation(kept(clipvalue::FilePath).toString(), this);
  focusText();
}

// --- Edit ---

void frmClipTmpWorkbench::InsertIntoServedWindow(bool entire) {
  if (entire && msgBox(QStringLiteral("Insert entire contents into current text ?"),
                       mb::YesNo | mb::Question | mb::DefaultButton1, QString(), this) != mb::Yes) {
    focusText();
    return;
  }
  const QByteArray rtf = entire ? rtf::write(*rtfClipboard->document()) : rtfClipboard->rtfSelText();
  const QString plain = entire ? rtfClipboard->text() : rtfClipboard->selText();
  if (!entire && rtfClipboard->selLength() == 0) return;
  int target = run(clipvalue::InsertTarget, -1).toInt();
  if (target == 11) {
    // The macro editor's text takes plain text, at its caret.
    if (auto *macro = qobject_cast<QPlainTextEdit *>(run("ClipMacroEditor").value<QObject *>())) {
      QTextCursor at = macro->textCursor();
      at.clearSelection();
      at.insertText(plain);
      macro->setTextCursor(at);
    }
    focusText();
    return;
  }
  // A later opener that is gone by now (the file chooser's pane, which
  // deposited into the window a text keeps open) hands the Insert commands
  // back to the window's own opener.
  if (const std::optional<TextReceiver> later = textReceiver(target);
      target != ownTarget_ && (!later || !later->text) && textReceiver(ownTarget_) && textReceiver(ownTarget_)->text)
    target = ownTarget_;
  // Any other code is the text window's.
  if (!textReceiver(target)) target = 1;
  if (std::optional<TextReceiver> r = textReceiver(target); r && r->text) {
    // Nothing of the target's selection is replaced.
    r->text->setSelLength(0);
    insertIntoReceiver(target, rtf, plain);
  } else {
    msgBox(QStringLiteral("The window to insert into is not open."), mb::OkOnly | mb::Exclamation, QString(), this);
  }
  focusText();
}

void frmClipTmpWorkbench::MarkSection() {
  const auto [start, length] = storageSectionAtCaret(rtfClipboard->text(), rtfClipboard->selStart(), tocMarkerChar());
  rtfClipboard->setSelStart(start);
  rtfClipboard->setSelLength(length);
  focusText();
}

void frmClipTmpWorkbench::TextFont() {
  // Only while a document is loaded, as the program's other font commands.
  std::optional<TextReceiver> doc = textReceiver(0);
  if (!doc || !doc->text) return;
  FontDialog::run(*rtfClipboard, this);
  focusText();
}

void frmClipTmpWorkbench::Find() {
  // The storage area's selection is not taken as the string to find.
  FindDialogForm form;
  form.proposeSelection = false;
  frmFindString::showFor(findTargetOf(rtfClipboard), this, form);
  focusText();
}

// --- Display ---

void frmClipTmpWorkbench::WindowsClipboard() {
  showClipboardViewerFor(kClipTextCode);
  focusText();
}

int frmClipTmpWorkbench::treeWidth() const {
  return twipsToPixels(3612 + 1200 * std::clamp(kept(kDividerStep, 0).toInt(), 0, 3));
}

QList<QPushButton *> frmClipTmpWorkbench::buttonRow() const {
  return {cmdFileOpen, cmdFileSave, cmdFileInfo, cmdInsertSelection, cmdInsertAll, cmdFind, cmdFonts,
          cmdWordList, cmdTree, cmdCentreOnScreen, cmdExitProg};
}

int frmClipTmpWorkbench::buttonWidth(const QPushButton *b) { return std::max(b->sizeHint().width(), 50); }

void frmClipTmpWorkbench::layOut() {
  const bool hidden = run(kTreeHidden, 1).toInt() == 1;
  const int top = menuBar->sizeHint().height() + 2;
  int x = 4;
  for (QPushButton *b : buttonRow()) {
    const int w = buttonWidth(b);
    b->setGeometry(x, top, w, b->sizeHint().height());
    x += w + 2;
  }
  const int textTop = top + cmdFileOpen->sizeHint().height() + 4;
  const int height = std::max(40, this->height() - textTop - 4);
  const int margin = twipsToPixels(80);
  tvClipboard->setVisible(!hidden);
  if (hidden) {
    rtfClipboard->setGeometry(margin, textTop, std::max(40, width() - 2 * margin), height);
  } else {
    const int tree = std::min(treeWidth(), std::max(40, width() - 80));
    tvClipboard->setGeometry(margin, textTop, tree, height);
    const int left = margin + tree + twipsToPixels(40);
    rtfClipboard->setGeometry(left, textTop, std::max(40, width() - left - margin), height);
  }
  Q_UNUSED(kMenuBarTwips);
}

void frmClipTmpWorkbench::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layOut();
}

void frmClipTmpWorkbench::Tree() {
  if (treeShown_) {
    setRun(kTreeHidden, 1);
    treeShown_ = false;
    layOut();
    return;
  }
  BuildHeadingTree();
}

void frmClipTmpWorkbench::BuildHeadingTree() {
  if (run(kTreeHidden, 1).toInt() == 1) {
    setRun(kTreeHidden, 0);
    layOut();
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  tvClipboard->clear();
  treePosition.clear();
  treeLevels.clear();
  const QString text = rtfClipboard->text();
  const QChar marker = tocMarkerChar();
  const QList<StorageTreeNode> nodes = buildStorageTree(text, marker, true);
  const QIcon icon = nodeIcon(kept(kFolderImages, 0).toInt() == 1);
  QList<QTreeWidgetItem *> items;
  for (const StorageTreeNode &n : nodes) {
    auto *it = n.parent < 0 ? new QTreeWidgetItem(tvClipboard) : new QTreeWidgetItem(items.at(n.parent));
    const int position = n.place;
    it->setText(0, n.text);
    it->setData(0, Qt::UserRole, n.key);
    it->setData(0, Qt::UserRole + 1, position);
    if (!n.text.isEmpty()) it->setIcon(0, icon);
    items.append(it);
    treePosition.append(position);
    treeLevels.append(n.level);
  }
  QApplication::restoreOverrideCursor();
  treeShown_ = true;
  if (items.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("This text does not contain any Table of Contents markers!") + kCrLf + kCrLf +
               QStringLiteral("Current marker   ") + marker + kCrLf + kCrLf + QStringLiteral("Current marker 2 ") +
               secondMarker() + kCrLf,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  tvClipboard->setEnabled(true);
  tvClipboard->expandAll();
  tvClipboard->setCurrentItem(items.constFirst());
  tvClipboard->scrollToItem(items.constFirst());
  GotoSelectedHeading();
}

void frmClipTmpWorkbench::GotoSelectedHeading() {
  QTreeWidgetItem *it = tvClipboard->currentItem();
  if (!it || tvClipboard->topLevelItemCount() == 0) return;
  rtfClipboard->setSelStart(it->data(0, Qt::UserRole + 1).toInt() - 1);
  rtfClipboard->setSelLength(StringPositions::length(it->text(0)) + 2);
  focusText();
}

void frmClipTmpWorkbench::ShowHideTree() {
  setRun(kTreeHidden, run(kTreeHidden, 1).toInt() == 1 ? 0 : 1);
  layOut();
  rtfClipboard->update();
}

void frmClipTmpWorkbench::Nodes() {
  keep(kFolderImages, kept(kFolderImages, 0).toInt() == 1 ? 0 : 1);
  const QIcon icon = nodeIcon(kept(kFolderImages, 0).toInt() == 1);
  for (QTreeWidgetItemIterator it(tvClipboard); *it; ++it)
    if (!(*it)->text(0).isEmpty()) (*it)->setIcon(0, icon);
}

void frmClipTmpWorkbench::TreeFont() {
  keep(kLargeTreeFont, kept(kLargeTreeFont, 0).toInt() == 1 ? 0 : 1);
  QFont font = tvClipboard->font();
  font.setPointSize(kept(kLargeTreeFont, 0).toInt() == 1 ? 10 : 8);
  tvClipboard->setFont(font);
}

void frmClipTmpWorkbench::applyColour() {
  const long colour = kept(kBackColour, -1).toLongLong();
  if (colour < 0) return;  // none chosen: the system's colours
  const QColor c = colourFromValue(colour);
  for (QWidget *w : {static_cast<QWidget *>(tvClipboard), static_cast<QWidget *>(rtfClipboard->editor())}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
  }
}

void frmClipTmpWorkbench::Colour() {
  long colour = kept(kBackColour, -1).toLongLong();
  if (colour < 0) {
    // None chosen yet: the system's window colour.
    const QColor base = tvClipboard->palette().color(QPalette::Base);
    colour = long(base.red()) | long(base.green()) << 8 | long(base.blue()) << 16;
  }
  if (ChooseColourSetting(this, true, colour)) {
    keep(kBackColour, qint64(colour));
    applyColour();
  }
  focusText();
}

// --- Miscellaneous ---

void frmClipTmpWorkbench::Divider() {
  keep(kDividerStep, (std::clamp(kept(kDividerStep, 0).toInt(), 0, 3) + 1) % 4);
  if (run(kTreeHidden, 1).toInt() != 1) layOut();
}

void frmClipTmpWorkbench::WordList() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("CallerCode"), kClipTextCode);
  if (rtfClipboard->selLength() > 0) {
    WordListIntoText(*rtfClipboard, 1024);
    return focusText();
  }
  // A word chosen in the held list comes in plain, in the default font.
  host.setValue(QStringLiteral("WordListPick"), QString());
  host.showWordList();
  const QString pick = host.value(QStringLiteral("WordListPick")).toString();
  if (!pick.isEmpty()) {
    TextControl &t = *rtfClipboard;
    t.setFontItalic(0);
    t.setFontBold(0);
    t.setFontUnderline(0);
    t.setFontName(kept("DefaultFontName", QStringLiteral("Arial")).toString());
    if (const double size = kept("DefaultFontSize", 12).toDouble(); size > 0) t.setFontSize(size);
    t.setSelText(pick);
    setAltered(true);
  }
  focusText();
}

void frmClipTmpWorkbench::textKeyDown(int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  TextControl &t = *rtfClipboard;
  Host &host = Host::current();
  auto toggle = [&](int (TextControl::*get)() const, void (TextControl::*set)(int)) {
    (t.*set)((t.*get)() == 1 ? 0 : 1);
    setAltered(true);
  };
  bool swallow = true;
  if (is(vk::F1, Alt)) {
    host.setValue(QStringLiteral("MoveSwitch"), 1);
    host.showTopicalNotes();
  } else if (is(vk::F7, 0)) {
    host.showWallpaper();
  } else if (is(vk::F12, Ctrl)) {
    SaveClipFile(true);
  } else if ((is('L', Ctrl | Shift) || is('R', Ctrl | Shift))) {
    QWidget *main = host.mainWindow();
    if (main && key == 'L') DockFormLeftOfMain(main, this, 0);
    else if (main) DockFormRightOfMain(main, this, 0);
  } else if ((is('L', Ctrl | Alt) || is('R', Ctrl | Alt))) {
    QWidget *main = host.mainWindow();
    if (main && key == 'L') DockFormLeftOfMain(main, this, 1);
    else if (main) DockFormRightOfMain(main, this, 1);
  } else if (is(vk::F2, Ctrl | Shift)) {
    CentreFormOnMain(this, 0);
  } else if (is('1', Ctrl)) {
    TreeFont();
  } else if (is('Q', Alt)) {
    t.setFontName(kept("DefaultFontName", QStringLiteral("Arial")).toString());
    const double size = kept("DefaultFontSize", 12).toDouble();
    if (size > 0) t.setFontSize(size);
    setAltered(true);
  } else if (is('B', Alt) || is('B', Ctrl | Shift)) {
    toggle(&TextControl::fontBold, &TextControl::setFontBold);
  } else if (is('U', Alt) || is('U', Ctrl | Shift)) {
    toggle(&TextControl::fontUnderline, &TextControl::setFontUnderline);
  } else if (is('I', Alt) || is('I', Ctrl | Shift)) {
    toggle(&TextControl::fontItalic, &TextControl::setFontItalic);
  } else if (is('X', Alt) || is('X', Ctrl | Shift)) {
    toggle(&TextControl::fontStrikethru, &TextControl::setFontStrikethru);
  } else if (is(vk::Home, Ctrl | Shift)) {
    t.setFontItalic(0);
    t.setFontUnderline(0);
    t.setFontStrikethru(0);
    t.setFontBold(0);
    t.setForeColor(0);
    setAltered(true);
  } else if (is('V', Ctrl | Alt)) {
    WindowsClipboard();
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
}

}  // namespace vh::workbench
