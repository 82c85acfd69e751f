#include "common/core/mini_texts.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/core/window_keys.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"

namespace vh {

namespace {
constexpr int kMiniTextBoxes = 12, kMiniTextReceiver = 1000, kMiniTextMarginTwips = 240;

MiniTextsPicker &miniTextsPicker() {
  static MiniTextsPicker p;
  return p;
}

std::optional<QString> pickForMiniTexts(const MiniTextsPick &pick, QWidget *parent) {
  if (miniTextsPicker()) return miniTextsPicker()(pick);
  const QString chosen = pick.folder ? QFileDialog::getExistingDirectory(parent, pick.title, pick.start)
                                     : QFileDialog::getOpenFileName(parent, pick.title, pick.start);
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}
// The folder is a setting other windows change too (VH_Scribe's clip
// boxes share its line): a bound line is read afresh each time, a host
// value stands in only where the program binds none.
QString miniTextsFolderSetting() {
  const Host &h = Host::current();
  const QString role = QStringLiteral("MiniTextsFolder");
  return (h.hasSetting(role) ? h.setting(role) : h.value(role)).toString();
}
}  // namespace

void setMiniTextsPicker(MiniTextsPicker picker) { miniTextsPicker() = std::move(picker); }

frmFormattedStrings::frmFormattedStrings(const QString &prefix, QWidget *parent)
    : frmFormattedStrings(prefix, MiniTextsForm{}, parent) {}

frmFormattedStrings::frmFormattedStrings(const QString &prefix, const MiniTextsForm &form, QWidget *parent)
    : QDialog(parent), prefix_(prefix), form_(form) {
  setObjectName(QStringLiteral("frmFormattedStrings"));
  menuBar = new QMenuBar(this);
  auto item = [this](const QString &caption, auto slot) { connect(menuBar->addAction(caption), &QAction::triggered, this, slot); };
  item(QStringLiteral("E&xit"), [this] { close(); });
  item(QStringLiteral("&Help"), [this] { Help(); });
  item(QStringLiteral("&Folder"), [this] { ChooseFolder(); });
  item(QStringLiteral("&Save all"), [this] { SaveAll(); });
  item(QStringLiteral("Centre scree&n"), [this] { CentreFormOnMain(this, 0); });

  auto *page = new QWidget(this);
  auto *grid = new QGridLayout(page);
  grid->setSpacing(2);
  for (int n = 1; n <= kMiniTextBoxes; ++n) {
    auto *box = new TextControl(page);
    box->setObjectName(QStringLiteral("rtfBox_%1").arg(n, 2, 10, QLatin1Char('0')));
    box->setPageMarginL(kMiniTextMarginTwips);
    box->setPageMarginT(kMiniTextMarginTwips);
    box->setPageMarginR(kMiniTextMarginTwips);
    box->setPageMarginB(kMiniTextMarginTwips);
    auto *load = new QToolButton(page);
    load->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    load->setToolTip(QStringLiteral("Insert box contents into text"));
    auto *get = new QToolButton(page);
    get->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    get->setToolTip(form_.getImagesOpenClipboardView ? QStringLiteral("Paste from the clipboard view into box")
                                                     : QStringLiteral("Load file from disk into box"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(load);
    buttons->addWidget(get);
    buttons->addStretch();
    const int row = (n - 1) % 6, column = (n - 1) / 6;
    grid->addWidget(box, row, column * 2);
    grid->addLayout(buttons, row, column * 2 + 1);
    connect(load, &QToolButton::clicked, this, [this, n] { InsertBoxIntoText(n); });
    connect(get, &QToolButton::clicked, this, [this, n] {
      if (form_.getImagesOpenClipboardView) PasteIntoBox(n);
      else AskFileForBox(n);
    });
    box->editor()->viewport()->installEventFilter(this);
    box->editor()->installEventFilter(this);
    boxes << box;
    imgLoad << load;
    imgGet << get;
    registerTextReceiver(kMiniTextReceiver + n, [this, n] {
      return TextReceiver{boxes.at(n - 1), [this] { TextsAltered = 1; }};
    });
  }
  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl1->editor()->viewport()->installEventFilter(this);
  TXTextControl1->editor()->installEventFilter(this);
  stack_ = new QStackedWidget(this);
  stack_->addWidget(page);
  stack_->addWidget(TXTextControl1);
  ApplyMenuFont(menuBar);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(stack_, 1);
  resize(760, 560);
  if (form_.keepMinimumSize) setMinimumSize(twipsToPixels(6468), twipsToPixels(7080));

  Host &host = Host::current();
  TwipsRect place = keptWindowPlacement(QStringLiteral("MiniTextsPlacement"));
  if (place.left != 0 || place.top != 0 || place.width != 0 || place.height != 0) {
    // A size too small for the twelve boxes is not taken: the setting
    // rises to the smallest the window keeps.
    if (place.width <= 6467) host.keepValue(QStringLiteral("MiniTextsPlacement.Width"), place.width = 6468);
    if (place.height <= 7079) host.keepValue(QStringLiteral("MiniTextsPlacement.Height"), place.height = 7080);
    restoreWindowPlacement(this, place, host.mainWindow());
  }
  folder_ = miniTextsFolderSetting();
  // A folder kept in Windows form (D:\Texts) is where the drive table puts
  // it; one missing there may be kept in its other drive-folder form (its
  // mirror on another drive, or the drive it mirrors).
  if (!folder_.isEmpty() && !QFileInfo(folder_).isDir()) {
    const QString native = nativeFormPath(folder_);
    const QString other = MapDriveFolderPath(folder_);
    if (QFileInfo(native).isDir()) folder_ = native;
    else if (QFileInfo(other).isDir()) folder_ = other;
  }
  if (folder_.isEmpty() || !QFileInfo(folder_).isDir()) folder_ = programFolder();
  host.setValue(QStringLiteral("MiniTextTarget"), 0);
  LoadStoredBoxes();
  for (TextControl *t : boxes) watch(t);
  watch(TXTextControl1);
  // The boxes' and the pane's keys are theirs, also where the program has
  // the same key for its whole window (VH_Scribe's Ctrl+F, say).
  keepWidgetKeysFirst(this, [this](QObject *watched, QKeyCombination key) {
    TextControl *text = nullptr;
    const int box = textOf(watched, &text);
    return text && bool(keyAction(text, box, key));
  });
  TextsAltered = 0;
  if (form_.windowStyle) ApplyWindowStyle(this);
}

frmFormattedStrings::~frmFormattedStrings() {
  for (int n = 1; n <= kMiniTextBoxes; ++n) unregisterTextReceiver(kMiniTextReceiver + n);
}

void frmFormattedStrings::showModal(const QString &prefix, QWidget *parent) { showModal(prefix, MiniTextsForm{}, parent); }

void frmFormattedStrings::showModal(const QString &prefix, const MiniTextsForm &form, QWidget *parent) {
  frmFormattedStrings w(prefix, form, parent);
  runModal(w);
}

namespace {
QPointer<frmFormattedStrings> &miniTextsModeless() {
  static QPointer<frmFormattedStrings> w;
  return w;
}
}  // namespace

frmFormattedStrings *frmFormattedStrings::openModeless() { return miniTextsModeless(); }

frmFormattedStrings *frmFormattedStrings::showModeless(const QString &prefix, const MiniTextsForm &form, QWidget *parent) {
  if (frmFormattedStrings *w = miniTextsModeless()) {
    w->raise();
    w->activateWindow();
    return w;
  }
  auto *w = new frmFormattedStrings(prefix, form, parent);
  w->setAttribute(Qt::WA_DeleteOnClose);
  miniTextsModeless() = w;
  w->show();
  return w;
}

// Every change of a box or the pane counts, typed, pasted or formatted.
void frmFormattedStrings::watch(TextControl *text) {
  connect(text->document(), &QTextDocument::contentsChanged, this, [this] {
    if (!loading_) TextsAltered = 1;
  });
}

QString frmFormattedStrings::boxFile(int n) const {
  return QDir(folder_).filePath(prefix_ + QStringLiteral("_Text_") + QString::number(n).rightJustified(2, QLatin1Char('0')) +
                                QStringLiteral(".rtf"));
}

void frmFormattedStrings::setCaption() { setWindowTitle(QStringLiteral("Folder: ") + folder_); }

bool frmFormattedStrings::loadBox(int n, const QString &path, int format, QString *problem) {
  TextControl *box = boxes.at(n - 1);
  QString heard;
  const QMetaObject::Connection hearing =
      connect(box, &TextControl::Error, box, [&heard](int, const QString &description) { heard = description; });
  // A small text has small margins; a file that keeps its own page brings
  // it along.
  const int margins[4] = {box->pageMarginL(), box->pageMarginT(), box->pageMarginR(), box->pageMarginB()};
  for (auto set : {&TextControl::setPageMarginL, &TextControl::setPageMarginT, &TextControl::setPageMarginR,
                   &TextControl::setPageMarginB})
    (box->*set)(kMiniTextMarginTwips);
  const bool ok = box->load(path, format);
  disconnect(hearing);
  if (problem) *problem = heard;
  if (!ok) {
    // A box whose file was not read keeps its page as well as its text.
    box->setPageMarginL(margins[0]);
    box->setPageMarginT(margins[1]);
    box->setPageMarginR(margins[2]);
    box->setPageMarginB(margins[3]);
    return false;
  }
  using Setter = void (TextControl::*)(int);
  const Setter page[6] = {&TextControl::setPageWidth,   &TextControl::setPageHeight, &TextControl::setPageMarginL,
                          &TextControl::setPageMarginT, &TextControl::setPageMarginR, &TextControl::setPageMarginB};
  for (int i = 0; i < 6; ++i)
    if (box->loadSaveAttribute(i) > 0) (box->*page[i])(box->loadSaveAttribute(i));
  watch(box);
  return true;
}

void frmFormattedStrings::LoadStoredBoxes() {
  loading_ = true;
  QStringList notRead, missing;
  for (int n = 1; n <= kMiniTextBoxes; ++n) {
    TextControl *box = boxes.at(n - 1);
    const QString file = boxFile(n);
    // A box without a file in this folder is empty: its text belongs to
    // the folder it came from.
    if (!QFileInfo(file).isFile()) {
      box->setText(QString());
      unread_.remove(n);
      missing << QDir::toNativeSeparators(file);
      continue;
    }
    QString problem;
    // A box file that holds no text (a program or picture put in its
    // place) would come back as noise and be saved over as rich text.
    const bool text = fileTextKind(file) != TextFileKind::Binary;
    if (!text) problem = QStringLiteral("It holds no text.");
    const bool ok = text && loadBox(n, file, textformat::Rtf, &problem);
    // Pictures and objects the box does not keep would be gone from the
    // file after "&Save all".
    if (ok && problem.isEmpty() && box->loadDroppedContent())
      problem = QStringLiteral("It holds pictures, embedded objects or characters that the box does not keep.");
    if (!ok) box->setText(QString());
    if (ok && problem.isEmpty()) {
      unread_.remove(n);
      continue;
    }
    // What a box shows of a file it could not read whole must never go
    // back over that file unasked.
    unread_.insert(n);
    notRead << QDir::toNativeSeparators(file) + (problem.isEmpty() ? QString() : QStringLiteral(":  ") + problem);
  }
  loading_ = false;
  setCaption();
  // A folder that holds none of the files is a new one (a fresh install,
  // a folder just chosen): its boxes start empty without a word.  Files
  // missing from a set that is there were the user's and are named.
  if (form_.reportMissingBoxFiles && !missing.isEmpty() && missing.size() < kMiniTextBoxes)
    ShowCannotLocate(missing.join(kCrLf));
  if (!notRead.isEmpty())
    msgBox(QStringLiteral("These mini-text files could not be read whole:") + kCrLf + kCrLf + notRead.join(kCrLf) +
               kCrLf + kCrLf + QStringLiteral("\"Save all\" asks before it writes over them."),
           mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmFormattedStrings::AskFileForBox(int n) {
  const QString before = QDir::currentPath();
  const std::optional<QString> chosen =
      pickForMiniTexts({false, QStringLiteral("Load Mini Text No. ") + QString::number(n), QString()}, this);
  QDir::setCurrent(before);
  if (!chosen) return;
  if (LoadBoxFromFile(n, *chosen)) TextsAltered = 1;
}

bool frmFormattedStrings::LoadBoxFromFile(int n, const QString &path) {
  if (n < 1 || n > kMiniTextBoxes) return false;
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return false;
  }
  int format = TextFormatFromExtension(path, 0);
  // Server pages are HTML to the boxes.
  if (path.endsWith(QLatin1String(".ASP"), Qt::CaseInsensitive) || path.endsWith(QLatin1String(".CGI"), Qt::CaseInsensitive))
    format = textformat::Html;
  auto refuse = [this, &path](const QString &reason) {
    msgBox(QStringLiteral("This file cannot be loaded into the box:") + kCrLf + kCrLf + QDir::toNativeSeparators(path) +
               kCrLf + kCrLf + reason,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  };
  // What the box would show of a file that holds no text is not its
  // contents.
  if (formatReadsOwnBytes(format) && fileTextKind(path) == TextFileKind::Binary)
    return refuse(QStringLiteral("It holds no text."));
  QString problem;
  TextControl *box = boxes.at(n - 1);
  // The box keeps its text unless the file was read.
  const QString keptText = box->text();
  box->selectAll();
  const QByteArray kept = box->rtfSelText();
  box->setSelStart(0);
  if (!loadBox(n, path, format, &problem)) {
    if (box->text() != keptText) {
      box->setText(QString());
      box->setRtfSelText(kept);
    }
    return refuse(problem.isEmpty() ? QStringLiteral("It could not be read.") : problem);
  }
  return true;
}

void frmFormattedStrings::insertIntoDocument(const QByteArray &rtf, const QString &plain) {
  if (form_.replaceDocumentSelection) insertIntoReceiverOverSelection(0, rtf, plain);
  else insertIntoReceiver(0, rtf, plain);
}

void frmFormattedStrings::InsertBoxIntoText(int n) {
  TextControl *box = boxes.at(n - 1);
  const int start = box->selStart(), length = box->selLength();
  if (form_.insertSelectedPart && length > 0) {
    insertIntoDocument(box->rtfSelText(), box->selText());
    return;
  }
  box->selectAll();
  const QByteArray rtf = box->rtfSelText();
  const QString plain = box->text();
  if (form_.keepWholeBoxSelected && length == 0) {
    insertIntoDocument(rtf, plain);
    return;
  }
  box->setSelStart(start);
  box->setSelLength(length);
  insertIntoDocument(rtf, plain);
}

void frmFormattedStrings::PasteIntoBox(int n) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("MiniTextTarget"), n);
  host.DialogResult = 0;
  host.showClipboardViewer();
  if (host.DialogResult == 1) TextsAltered = 1;
  host.setValue(QStringLiteral("MiniTextTarget"), 0);
}

bool frmFormattedStrings::paneShown() const { return stack_->currentWidget() == TXTextControl1; }

void frmFormattedStrings::EnlargeBox(int n) {
  if (paneShown()) return;
  TextControl *box = boxes.at(n - 1);
  const bool was = loading_;
  loading_ = true;
  box->selectAll();
  TXTextControl1->setText(QString());
  TXTextControl1->setRtfSelText(box->rtfSelText());
  TXTextControl1->setSelStart(0);
  loading_ = was;
  EnlargedBox = n;
  stack_->setCurrentWidget(TXTextControl1);
  TXTextControl1->setFocus();
}

void frmFormattedStrings::ReturnFromPane() {
  if (!paneShown()) return;
  if (EnlargedBox >= 1 && EnlargedBox <= kMiniTextBoxes) {
    TextControl *box = boxes.at(EnlargedBox - 1);
    const bool was = loading_;
    loading_ = true;
    TXTextControl1->selectAll();
    box->setText(QString());
    box->setRtfSelText(TXTextControl1->rtfSelText());
    loading_ = was;
  }
  stack_->setCurrentIndex(0);
}

void frmFormattedStrings::ChooseFolder() {
  const std::optional<QString> chosen =
      pickForMiniTexts({true, QStringLiteral("Specify folder for text buffers"), folder_}, this);
  if (!chosen || !QFileInfo(*chosen).isDir()) return;
  // The texts of the folder left are not dropped unasked.
  if (TextsAltered == 1) {
    const int answer = msgBox(QStringLiteral("The contents of the Mini Texts have been altered.") + kCrLf + kCrLf +
                                  QStringLiteral("Save these in ") + folder_ + QStringLiteral(" first ?"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes && !SaveAll()) return;
  }
  ReturnFromPane();
  folder_ = *chosen;
  Host::current().keepValue(QStringLiteral("MiniTextsFolder"), folder_);
  LoadStoredBoxes();
  TextsAltered = 0;
}

bool frmFormattedStrings::SaveAll() {
  // The pane's edits belong to their box and are saved with it.
  ReturnFromPane();
  bool all = true;
  for (int n = 1; n <= kMiniTextBoxes; ++n) {
    TextControl *box = boxes.at(n - 1);
    const QString file = boxFile(n);
    if (unread_.contains(n) && !AskWriteOverUnreadBoxFile(file, n, QStringLiteral("the mini texts"), this)) {
      all = false;
      continue;
    }
    // The control writes the file whole or not at all.
    QString reason;
    const QMetaObject::Connection hearing =
        connect(box, &TextControl::Error, box, [&reason](int, const QString &description) { reason = description; });
    // The box's page travels with its file.
    const int page[6] = {box->pageWidth(),   box->pageHeight(),  box->pageMarginL(),
                         box->pageMarginT(), box->pageMarginR(), box->pageMarginB()};
    for (int i = 0; i < 6; ++i) box->setLoadSaveAttribute(i, page[i]);
    const bool saved = box->save(file, textformat::Rtf);
    disconnect(hearing);
    if (!saved) {
      ReportSaveDeleteFailure(QDir::toNativeSeparators(file), false, reason);
      all = false;
      continue;
    }
    unread_.remove(n);
  }
  if (all) TextsAltered = 0;
  return all;
}

void frmFormattedStrings::Help() {
  const QStringList lines{
      QStringLiteral("This function allows you to access the contents of 12 small texts with the filenames"),
      prefix_ + QStringLiteral("_Text_01-12.rtf. Via the \"Folder\" button you can specify the location to store them in.\t"),
      QString(),
      QStringLiteral("You can load a file of your choice into a box, but the texts are always saved with"),
      QStringLiteral("the same names to the specified folder without an \"overwrite\" warning."),
      QString(),
      QStringLiteral("Hold down the Ctrl key and click a mouse button for the clipboard."),
      QString(),
      QStringLiteral("Right mouse button: Increase window size. Ctrl-Left button: Reduce window size."),
      QString(),
      QStringLiteral("Flash button: Insert mini text. Ctrl-1: Font dialog."),
      QString(),
      QStringLiteral("Ctrl-4: Paragaph dialog; Ctrl-F/R: Find/replace strings.")};
  msgBox(lines.join(kCrLf) + kCrLf, mb::OkOnly | mb::Information, QString(), this);
}

std::function<bool()> frmFormattedStrings::keyAction(TextControl *text, int box, QKeyCombination key) {
  const auto mods = key.keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int k = key.key();
  if (form_.centreKeyInFirstBox && box == 1 && mods == (Qt::ControlModifier | Qt::ShiftModifier) && k == Qt::Key_F2)
    return [this] { return CentreFormOnMain(this, 0), true; };
  if (mods == Qt::ControlModifier) {
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && box > 0) return [this, box] { return InsertBoxIntoText(box), true; };
    if (k == Qt::Key_1 || k == Qt::Key_0) return [this, text] { return FontDialog::run(*text, this), true; };
    if (k == Qt::Key_4) return [this, text] { return ParagraphDialog::run(*text, this), true; };
    if (k == Qt::Key_F || k == Qt::Key_R) return [this, text] { return FindReplaceDialog::run(*text, this), true; };
    if (k == Qt::Key_F3) return [text] { return text->setControlChars(!text->controlChars()), true; };
    if (k == Qt::Key_A) return [text] { return text->selectAll(), true; };
    // The focus moves and the key goes on to the box.
    if (k == Qt::Key_Up && box > 1) return [this, box] { return boxes.at(box - 2)->setFocus(), false; };
    if (k == Qt::Key_Down && box > 0 && box < kMiniTextBoxes) return [this, box] { return boxes.at(box)->setFocus(), false; };
    if (k == Qt::Key_L) return [this] { return DockFormLeftOfMain(Host::current().mainWindow(), this, 1), true; };
  }
  if (mods == (Qt::ControlModifier | Qt::AltModifier) && k == Qt::Key_F12 && box > 0)
    return [this] { return (isMaximized() ? showNormal() : showMaximized()), true; };
  if ((mods & Qt::ControlModifier) && (mods & (Qt::ShiftModifier | Qt::AltModifier)) && k == Qt::Key_L) {
    const int mode = mods == (Qt::ControlModifier | Qt::ShiftModifier) ? 0 : 1;
    return [this, mode] { return DockFormLeftOfMain(Host::current().mainWindow(), this, mode), true; };
  }
  if ((mods == (Qt::ControlModifier | Qt::ShiftModifier) || mods == (Qt::ControlModifier | Qt::AltModifier)) && k == Qt::Key_R) {
    const int mode = mods == (Qt::ControlModifier | Qt::ShiftModifier) ? 0 : 1;
    return [this, mode] { return DockFormRightOfMain(Host::current().mainWindow(), this, mode), true; };
  }
  if (mods > Qt::ControlModifier || mods == Qt::AltModifier) {
    if (k == Qt::Key_B) return [text] { return text->setFontBold(text->fontBold() == 1 ? 0 : 1), true; };
    if (k == Qt::Key_I) return [text] { return text->setFontItalic(text->fontItalic() == 1 ? 0 : 1), true; };
    if (k == Qt::Key_U) return [text] { return text->setFontUnderline(text->fontUnderline() == 1 ? 0 : 1), true; };
    if (k == Qt::Key_X) return [text] { return text->setFontStrikethru(text->fontStrikethru() == 1 ? 0 : 1), true; };
  }
  if (k == Qt::Key_Tab && mods == Qt::NoModifier) return [text] { return text->setSelText(QStringLiteral("\t")), true; };
  return {};
}

int frmFormattedStrings::textOf(const QObject *watched, TextControl **text) const {
  if (watched == TXTextControl1->editor() || watched == TXTextControl1->editor()->viewport()) {
    *text = TXTextControl1;
    return 0;
  }
  for (int i = 0; i < boxes.size(); ++i)
    if (watched == boxes[i]->editor() || watched == boxes[i]->editor()->viewport()) {
      *text = boxes[i];
      return i + 1;
    }
  *text = nullptr;
  return -1;
}

bool frmFormattedStrings::eventFilter(QObject *watched, QEvent *event) {
  TextControl *text = nullptr;
  const int box = textOf(watched, &text);
  if (!text) return QDialog::eventFilter(watched, event);
  const bool pane = box == 0;
  if (event->type() == QEvent::KeyPress) {
    const std::function<bool()> act = keyAction(text, box, static_cast<QKeyEvent *>(event)->keyCombination());
    return act && act();
  }
  if (event->type() == QEvent::MouseButtonDblClick && box > 0) return InsertBoxIntoText(box), true;
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const bool ctrl = (mouse->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (pane && ctrl) return ReturnFromPane(), true;
    if (box > 0 && ctrl) return PasteIntoBox(box), true;
    if (box > 0 && mouse->button() == Qt::RightButton) return EnlargeBox(box), true;
  }
  if (event->type() == QEvent::ContextMenu) return true;
  return QDialog::eventFilter(watched, event);
}

void frmFormattedStrings::reject() { close(); }

void frmFormattedStrings::closeEvent(QCloseEvent *event) {
  keepWindowPlacement(this, QStringLiteral("MiniTextsPlacement"));
  ReturnFromPane();
  if (TextsAltered == 1) {
    const int answer = msgBox(QStringLiteral("The contents of the Mini Texts have been altered.\t") + kCrLf + kCrLf +
                                  QStringLiteral("Save these before closing this window ?") + kCrLf,
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel || (answer == mb::Yes && !SaveAll())) {
      event->ignore();
      return;
    }
  }
  event->accept();
}

}  // namespace vh
