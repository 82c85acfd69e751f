#include "common/text_windows/secondary_text_window.h"
#include "common/core/text_receivers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QFrame>
#include <QHash>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/core/control_helpers.h"
#include "common/text_windows/search_halt_bar.h"
#include "common/core/file_helpers.h"
#include <QScopeGuard>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/saving_notice.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {
namespace {

const QString kUntitled = QStringLiteral("Untitled.rtf");
const QString kTextWindowPlace = QStringLiteral("TextWindow");
inline constexpr int kMinKeptSizeTwips = 2001, kSmallestSizeTwips = 2000;

ClosingBoxRunner &closingBoxRunner() {
  static ClosingBoxRunner runner;
  return runner;
}

int &saveNoticePause() {
  static int ms = 500;
  return ms;
}

}  // namespace

void setClosingBoxRunner(ClosingBoxRunner runner) { closingBoxRunner() = std::move(runner); }
void setSaveNoticePause(int milliseconds) { saveNoticePause() = std::max(0, milliseconds); }

TwipsRect centredOver(const TwipsRect &under, double share) {
  TwipsRect r;
  r.width = int(std::lround(under.width * share));
  r.height = int(std::lround(under.height * share));
  r.left = under.left + (under.width - r.width) / 2;
  r.top = under.top + (under.height - r.height) / 2;
  return r;
}

QString resolveTextWindowPath(const QString &path, const QString &currentFolder) {
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
  return QDir::cleanPath(QDir(currentFolder).filePath(path));
}

QString textControlErrorText(const QString &description, const QString &saveAsAdvice) {
  const QString head = description.contains(QLatin1String("1d09"))
                           ? joinLines({QStringLiteral("Error saving file directly."), QString(), saveAsAdvice})
                           : joinLines({QStringLiteral("Error executing command just now."), QString(),
                                        QStringLiteral("Try again in a moment.")});
  // The component's own words say what went wrong.
  return description.isEmpty() ? head : joinLines({head, QString(), description});
}

bool loadTextWithPage(TextControl &text, const QString &path, int format) {
  if (!text.load(path, format)) return false;
  using A = TextControl::LoadSaveAttributeIndex;
  const std::pair<A, void (TextControl::*)(int)> page[] = {
      {A::PageWidthAttr, &TextControl::setPageWidth},     {A::PageHeightAttr, &TextControl::setPageHeight},
      {A::PageMarginLAttr, &TextControl::setPageMarginL}, {A::PageMarginTAttr, &TextControl::setPageMarginT},
      {A::PageMarginRAttr, &TextControl::setPageMarginR}, {A::PageMarginBAttr, &TextControl::setPageMarginB}};
  for (const auto &[index, set] : page)
    if (text.loadSaveAttribute(index) > 0) (text.*set)(text.loadSaveAttribute(index));
  return true;
}

bool saveTextWithPage(TextControl &text, const QString &path, int format) {
  // The page values go in as the page of the saved file; the switches the
  // format needs are set apart from them and never touch the page.
  const int page[] = {text.pageWidth(),   text.pageHeight(),  text.pageMarginL(),
                      text.pageMarginT(), text.pageMarginR(), text.pageMarginB()};
  for (int i = 0; i < 6; ++i) text.setLoadSaveAttribute(i, page[i]);
  PrepareTextControlSave(text, format);
  return text.save(path, format);
}

QFrame *newTabHairline(TextControl *text) {
  auto *line = new QFrame(text);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Plain);
  line->setAttribute(Qt::WA_TransparentForMouseEvents);
  line->hide();
  return line;
}

void placeTabHairline(QFrame *hairline, int controlX) {
  if (controlX < 0) {
    hairline->hide();
    return;
  }
  hairline->setGeometry(controlX, 0, 1, hairline->parentWidget()->height());
  hairline->show();
  hairline->raise();
}

bool escapeFocusesText(QKeyEvent *event, QWidget *text) {
  if (event->key() != Qt::Key_Escape) return false;
  text->setFocus();
  event->accept();
  return true;
}

namespace {
QHash<QString, TextWindowFormBuilder> &textWindowForms() {
  static QHash<QString, TextWindowFormBuilder> forms;
  return forms;
}
TextWindowFormBuilder textWindowForm(const QString &name) {
  return name.isEmpty() ? TextWindowFormBuilder() : textWindowForms().value(name);
}
}  // namespace

void registerTextWindowForm(const QString &name, TextWindowFormBuilder builder) {
  if (builder) textWindowForms().insert(name, std::move(builder));
  else textWindowForms().remove(name);
}

namespace {
TextWindowFormBuilder &programTextWindowForm() {
  static TextWindowFormBuilder builder;
  return builder;
}
}  // namespace

void setProgramTextWindowForm(TextWindowFormBuilder builder) { programTextWindowForm() = std::move(builder); }

void frm_RTF_HTM::keepCommandButtons(const QList<QPushButton *> &order) {
  QLayout *bar = picToolbar->layout();
  for (QPushButton *b : std::as_const(commandButtons_)) {
    bar->removeWidget(b);
    b->hide();
  }
  bar->removeWidget(lblFileName);
  commandButtons_.clear();
  for (QPushButton *b : order) {
    bar->addWidget(b);
    b->show();
    commandButtons_ << b;
  }
  bar->addWidget(lblFileName);
}

void holdSaveNotice(const QElapsedTimer &since) {
  while (since.elapsed() < saveNoticePause()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

frm_RTF_HTM::frm_RTF_HTM(QWidget *parent) : QDialog(parent) {
  buildWindow();
  const QString form = Host::current().value(QStringLiteral("TextWindowForm")).toString();
  notesForm_ = form == QLatin1String("Notes");
  finderForm_ = form == QLatin1String("Finder");
  browserForm_ = form == QLatin1String("Browser");
  plainTypeOnly = notesForm_ || browserForm_;
  if (notesForm_)
    buildNotesForm();
  else if (finderForm_)
    buildFinderForm();
  else if (browserForm_)
    buildBrowserForm();
  else if (const TextWindowFormBuilder builder = textWindowForm(form))
    builder(*this);
  else if (form.isEmpty() && programTextWindowForm())
    programTextWindowForm()(*this);
  else
    buildMenus();
  loadWindow();
  if (notesForm_) setWindowTitle(QStringLiteral("File: ") + FilePath);
  // The storage area and the clipboard viewer insert here for code 1.
  registerTextReceiver(1, [this] { return TextReceiver{ThisTextCtrl, [this] { TextAltered = true; }}; });
}

frm_RTF_HTM::~frm_RTF_HTM() { unregisterTextReceiver(1); }

void frm_RTF_HTM::showModal(QWidget *parent) {
  frm_RTF_HTM window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frm_RTF_HTM::showModalFilled(const std::function<void(frm_RTF_HTM &)> &fill, QWidget *parent) {
  frm_RTF_HTM window(parent ? parent : Host::current().mainWindow());
  if (fill) fill(window);
  runModal(window);
}

void frm_RTF_HTM::ShowSearchBar(const QString &findString) {
  if (searchBar) return;
  searchBar = new SearchHaltBar(findString, this);
  if (finderForm_) {
    for (QPushButton *own : {cmdExit, cmdNextFile})
      if (own) own->hide();
  }
  lblOpType = searchBar->lblOpType;
  txtThisSearch = searchBar->txtThisSearch;
  cmdNextFile = searchBar->cmdNextFile;
  cmdQuitSearch = searchBar->cmdQuitSearch;
  static_cast<QVBoxLayout *>(layout())->insertWidget(0, searchBar);
  // The find dialog and "Next find" hand back to the search from here; the
  // bar holds the keys of its two commands.
  if (finderForm_) {
    searchBar->layout()->addWidget(cmdFindString);
    mnuNextFile->setShortcuts({});
    mnuQuitSearch->setShortcuts({});
  }
}

void frm_RTF_HTM::ShowReplaceBar(const QString &findString, const QString &replaceString) {
  ShowSearchBar(findString);
  searchBar->showReplace(replaceString);
  lblWith = searchBar->lblWith;
  txtThisReplace = searchBar->txtThisReplace;
  // The question box is the only way on while the search asks; the bar's
  // commands would close a window the search still needs.
  searchBar->cmdNextFile->hide();
  searchBar->cmdQuitSearch->hide();
  if (cmdFindString) cmdFindString->hide();
  for (QPushButton *b : {cmdSave, cmdSaveAs})
    if (b) b->setEnabled(false);
  for (QAction *a : {mnuSave, mnuSaveAs})
    if (a) a->setEnabled(false);
  replaceView_ = true;
  ThisTextCtrl->editor()->setReadOnly(true);
}

void frm_RTF_HTM::ShowReplacementFind(const QString &controlText, int position, int length) {
  if (ThisTextCtrl->text() != controlText) ThisTextCtrl->setText(controlText);
  ThisTextCtrl->setSelStart(position);
  ThisTextCtrl->setSelLength(length);
  MovePosToFirstLine(position);
  clearAltered();
}

void frm_RTF_HTM::TakeReplacement(const QString &controlReplacement) {
  ThisTextCtrl->setSelText(controlReplacement);
  clearAltered();
}

void frm_RTF_HTM::CloseReplaceView() {
  clearAltered();
  close();
}

bool frm_RTF_HTM::searchCancelled() const { return searchBar && searchBar->cancelled(); }

void frm_RTF_HTM::buildWindow() {
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The kept size rules, not the toolbar's width.
  layout->setSizeConstraint(QLayout::SetNoConstraint);

  picToolbar = new QWidget(this);
  // The buttons carry the captions of the commands they run; where the
  // window is too narrow for all of them, they wrap onto a second row.
  auto *bar = new FlowLayout(picToolbar);
  bar->setContentsMargins(2, 2, 2, 2);
  auto add = [&](QPushButton *&b, const QString &caption) {
    b = new QPushButton(picToolbar);
    QString face = caption;
    face.remove(QLatin1Char('&'));
    b->setToolTip(face.simplified());
    // The key in brackets is the menu's business; the face names the command.
    const qsizetype key = face.indexOf(QLatin1String("  ("));
    b->setText((key > 0 ? face.left(key) : face).trimmed());
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
    commandButtons_ << b;
  };
  add(cmdOpen, QStringLiteral("&Open text file"));
  add(cmdEditFile, QStringLiteral("&Edit file"));
  add(cmdNew, QStringLiteral("&New text"));
  add(cmdSave, QStringLiteral("&Save"));
  add(cmdSaveAs, QStringLiteral("Sa&ve as... "));
  add(cmdInfo, QStringLiteral("&Info on file"));
  add(cmdExit, QStringLiteral("E&xit    ( Alt--F4 )"));
  add(cmdFind, QStringLiteral("&Find string"));
  add(cmdReplace, QStringLiteral("Find and &replace"));
  add(cmdViewAndPaste, QStringLiteral("Copy-&Paste"));
  add(cmdClipTmp, QStringLiteral("Cumulative &clipboard"));
  add(cmdWordList, QStringLiteral("&Word list"));
  add(cmdAlign, QStringLiteral("&Align and indent"));
  add(cmdFonts, QStringLiteral("F&onts"));
  add(cmdParagraph, QStringLiteral("Paragraph formatting"));
  add(cmdBulletsNumbering, QStringLiteral("Bullets and numbering"));
  add(cmdZoomIn, QStringLiteral("Zoom &in    ( Ctrl+NumPlus )"));
  add(cmdZoomOut, QStringLiteral("Zoom &out    ( Ctrl+NumMinus )"));
  add(cmdPageSetup, QStringLiteral("Page set&up"));
  add(cmdViewMode, QStringLiteral("&View mode    ( Alt-F3 )"));
  add(cmdFormatting, QStringLiteral("&Control characters"));
  add(cmdStructure, QStringLiteral("Tree &structure"));
  add(cmdCentreOnScreen, QStringLiteral("Centre on screen"));
  // The one button without a command caption keeps a picture of its own.
  cmdCentreOnScreen->setText(QStringLiteral("[ ]"));
  // The notice of a running save lies over the buttons.
  lblFileName = new QLabel(picToolbar);
  lblFileName->hide();
  bar->addWidget(lblFileName);
  picToolbar->setMinimumSize(1, 1);

  ThisTextCtrl = new TextControl(this);
  makeTextBars(this, ThisTextCtrl, TXButtonBar1, TXRuler1, TXStatusBar1);
  layout->addWidget(picToolbar);
  layout->addWidget(TXButtonBar1);
  layout->addWidget(TXRuler1);
  // The text, with a margin at its left in normal view.
  auto *textRow = new QHBoxLayout;
  textRow->setContentsMargins(0, 0, 0, 0);
  textRow->setSpacing(0);
  textMargin_ = new QWidget(this);
  textMargin_->setFixedWidth(twipsToPixels(320));
  textRow->addWidget(textMargin_);
  textRow->addWidget(ThisTextCtrl, 1);
  layout->addLayout(textRow, 1);
  layout->addWidget(TXStatusBar1);
  tabHairline = newTabHairline(ThisTextCtrl);
  SetRulerUnits();
  connect(TXRuler1, &TextRuler::tabDragged, this, &frm_RTF_HTM::showHairline);
  connect(TXRuler1, &TextRuler::tabsChanged, this, [this] { TextAltered = true; });
  connect(TXRuler1, &TextRuler::indentsChanged, this, [this] { TextAltered = true; });
  connect(TXButtonBar1, &TextButtonBar::formatChanged, this, [this] { TextAltered = true; });

  connect(ThisTextCtrl, &TextControl::Change, this, [this] { TextAltered = true; });
  connect(ThisTextCtrl, &TextControl::Error, this, &frm_RTF_HTM::textError);
  connect(ThisTextCtrl, &TextControl::KeyDown, this, &frm_RTF_HTM::textKeyDown);
  connect(ThisTextCtrl, &TextControl::KeyPress, this, &frm_RTF_HTM::textKeyPress);
}

QPushButton *frm_RTF_HTM::addBarButton(const char *name, const QString &tip) {
  auto *b = new QPushButton(picToolbar);
  b->setObjectName(QLatin1String(name));
  b->setToolTip(tip);
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  picToolbar->layout()->addWidget(b);
  commandButtons_ << b;
  return b;
}

void frm_RTF_HTM::showHairline(int controlX) {
  placeTabHairline(tabHairline, controlX);
  if (controlX >= 0) TextAltered = true;
}

void frm_RTF_HTM::loadWindow() {
  Host &host = Host::current();
  ApplyWindowStyle(this);
  host.setValue(QStringLiteral("EditFileRequest"), 0);
  firstActivationPending_ = true;
  ApplyMenuFont(menuBar);

  const int mode = host.value(QStringLiteral("TextWindowMode"), 0).toInt();
  FilePath = mode == 0 ? host.value(QStringLiteral("TextWindowFile")).toString() : kUntitled;
  // A path handed over as a command line gives it keeps its quotes.
  if (FilePath.size() >= 2 && FilePath.startsWith(QLatin1Char('"')) && FilePath.endsWith(QLatin1Char('"')))
    FilePath = FilePath.mid(1, FilePath.size() - 2);
  if (mode == 0) FilePath = resolveTextWindowPath(FilePath, QDir::currentPath());
  // The browser calls a new text by its name alone, as its New does.
  if (browserForm_ && mode != 0)
    setWindowTitle(FilePath);
  else
    setCaption();
  clearAltered();
  ThisTextCtrl->setDarkSelection(host.keptValue(QStringLiteral("DarkSelectionHighlight"), 0).toInt() == 1);

  // A kept width or height that small would hide the window's controls.
  TwipsRect place = keptWindowPlacement(kTextWindowPlace);
  // 0 was never saved: the usual default size takes its place.
  if (place.width > 0 && place.width < kMinKeptSizeTwips) place.width = kSmallestSizeTwips;
  if (place.height > 0 && place.height < kMinKeptSizeTwips) place.height = kSmallestSizeTwips;
  restoreWindowPlacement(this, place, host.mainWindow());

  loadFile();

  host.setValue(QStringLiteral("CallerCode"), 1);
  // A settings line never written holds no zoom: the text shows at 100 %.
  const int zoom = host.keptValue(QStringLiteral("LastZoom"), 100).toInt();
  ThisTextCtrl->setZoomFactor(zoom > 0 ? zoom : 100);
  applyTextColours();
  clearAltered();
}

void frm_RTF_HTM::applyTextColours() {
  const Host &host = Host::current();
  const QVariant fore = host.keptValue(QStringLiteral("TextWindowForeColour"));
  const QVariant back = host.keptValue(QStringLiteral("TextWindowBackColour"));
  QPalette palette = ThisTextCtrl->editor()->palette();
  if (fore.isValid() && !fore.toString().isEmpty()) palette.setColor(QPalette::Text, colourFromValue(fore.toLongLong()));
  // A settings line never written holds 0, which no colour command keeps
  // for a background: the text stays on the control's own.
  if (back.isValid() && !back.toString().isEmpty() && back.toLongLong() != 0) {
    palette.setColor(QPalette::Base, colourFromValue(back.toLongLong()));
    QPalette own = this->palette();
    own.setColor(QPalette::Window, colourFromValue(back.toLongLong()));
    setPalette(own);
  }
  ThisTextCtrl->editor()->setPalette(palette);
}

namespace {
void setPageMargins(TextControl &text, int twips) {
  text.setPageMarginL(twips);
  text.setPageMarginT(twips);
  text.setPageMarginR(twips);
  text.setPageMarginB(twips);
}
// The clipboard viewer's notes (and a form that asks for it) have an inch
// all round, unless the file loaded says otherwise.
void setInchMargins(TextControl &text) { setPageMargins(text, 1440); }
}  // namespace

namespace {
// A missing file cannot be located; a pipe or a device is there but is no
// file to read, and saying it cannot be found would send the user looking.
void sayNotReadable(const QString &path, QWidget *parent) {
  const QFileInfo info(path);
  if (info.exists() && !info.isDir() && !info.isFile())
    msgBox(QStringLiteral("The file \"%1\" could not be read: %2").arg(QDir::toNativeSeparators(path), notAFileReason()),
           mb::OkOnly | mb::Exclamation, QString(), parent);
  else
    ShowCannotLocate(path);
}
}  // namespace

void frm_RTF_HTM::loadFile() {
  loadFailed_ = false;
  loadLoss_.clear();
  // A text without page values wraps at the window's edge.
  ThisTextCtrl->setPageWidth(pixelsToTwips(width()));
  if (notesForm_ || inchMargins) setInchMargins(*ThisTextCtrl);
  if (Host::current().value(QStringLiteral("TextWindowMode"), 0).toInt() != 0) return;

  FilePath = resolveTextWindowPath(FilePath, QDir::currentPath());
  if (FilePath.isEmpty() || !QFileInfo(FilePath).isFile()) {
    // The window opens empty under the path, so that Save creates the file;
    // a pipe, a device or a folder there is never saved over: Save asks
    // for another name.
    sayNotReadable(FilePath, this);
    if (!FilePath.isEmpty() && QFileInfo::exists(FilePath)) loadFailed_ = true;
  } else if (!readFile(FilePath)) {
    // Whatever is on disk was not shown here, so it must never be saved over.
    loadFailed_ = true;
  }
  // A file loaded (or looked for) shows its path alone; the find-text
  // program's form names it as a file.
  if (finderForm_ || fileCaption)
    setCaption();
  else
    setWindowTitle(FilePath);
}

int frm_RTF_HTM::fileFormat(const QString &path, bool forSave) const {
  // The browser's editor goes by the whole extension: "notes.adoc" is a
  // text, which a Word conversion would neither read nor write back as it is.
  if (browserForm_) return TextFormatFromWholeExtension(path);
  const int shared = TextFormatFromExtension(path, 0);
  if (!notesForm_) return shared;
  // The clipboard viewer's notes know rich text, HTML and Word documents by
  // their endings alone; under every other name the text is plain.
  const QString name = path.toUpper();
  if (name.endsWith(QLatin1String(".RTF"))) return textformat::Rtf;
  if (name.endsWith(QLatin1String(".DOC"))) return textformat::Doc;
  if (name.endsWith(QLatin1String(".DOCX"))) return textformat::Docx;
  if (name.endsWith(QLatin1String(".HTM")) || name.endsWith(QLatin1String(".HTML"))) return textformat::Html;
  // Read as plain text, a PDF or a spreadsheet would show its raw bytes; it
  // shows its text, which is never written back over it.
  if (!forSave && (shared == textformat::Pdf || shared == textformat::Xlsx)) return shared;
  return textformat::Plain;
}

bool frm_RTF_HTM::readFile(const QString &path) {
  const int format = fileFormat(path, false);
  if (notesForm_ || inchMargins)
    setInchMargins(*ThisTextCtrl);
  else if (loadedFileMargins > 0)
    setPageMargins(*ThisTextCtrl, loadedFileMargins);
  const int pageWidth = ThisTextCtrl->pageWidth();
  ThisTextCtrl->setPageWidth(pixelsToTwips(width()));
  const int said = errorsSaid_;
  if (!loadTextWithPage(*ThisTextCtrl, path, format)) {
    ThisTextCtrl->setPageWidth(pageWidth);
    return false;
  }
  // The text is shown, but a save over the file would not give it back.
  // A PDF or spreadsheet shows its text only: writing that text under the
  // file's name would put a text where the document was.
  loadLoss_ = LoadedFileLoss(*ThisTextCtrl, path, format, errorsSaid_ != said, true);
  loadFailed_ = !loadLoss_.isEmpty();
  return true;
}

void frm_RTF_HTM::setCaption() {
  if (pathCaption) {
    setWindowTitle(FilePath);
    return;
  }
  setWindowTitle(QStringLiteral("File :  ") + FilePath);
  // The find-text program's form shows the path on its bar as well.
  if (finderForm_) {
    lblFileName->setText(FilePath);
    lblFileName->setStyleSheet(QStringLiteral("background-color: white;"));
    lblFileName->show();
  }
}

bool frm_RTF_HTM::isAltered() const { return TextAltered || ThisTextCtrl->dataChanged(); }

void frm_RTF_HTM::clearAltered() {
  TextAltered = false;
  ThisTextCtrl->setDataChanged(false);
}

void frm_RTF_HTM::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivationPending_) firstActivation();
  focusText();
}

bool frm_RTF_HTM::event(QEvent *event) {
  const bool handled = QDialog::event(event);
  // Back from another window or a dialog of its own, the user types on.
  if (event->type() == QEvent::WindowActivate) focusText();
  return handled;
}

void frm_RTF_HTM::firstActivation() {
  Host &host = Host::current();
  if (host.keptValue(QStringLiteral("TextWindowViewMode"), 0).toInt() == TextControl::PageView) {
    ThisTextCtrl->setViewMode(TextControl::NormalView);
    ToggleViewMode();
  }
  if (host.DialogResult == 99) TextAltered = false;
  firstActivationPending_ = false;
}

void frm_RTF_HTM::focusText() { ThisTextCtrl->editor()->setFocus(); }

void frm_RTF_HTM::textError(int, const QString &description) {
  ++errorsSaid_;
  if (notesForm_ && !savingPath_.isEmpty()) {
    // The clipboard viewer names a file it could not save in its own words.
    ReportSaveDeleteFailure(savingPath_, false, description, FailureWording::ReasonSentence);
    return;
  }
  msgBox(textControlErrorText(description, directSaveAdvice), mb::OkOnly | mb::Exclamation, QString(), this);
}

void frm_RTF_HTM::setCommandButtonsVisible(bool visible) {
  for (QPushButton *b : commandButtons_) b->setVisible(visible);
}

bool frm_RTF_HTM::Save() {
  // A replacing search writes its file itself; its view never does.
  if (replaceView_) return false;
  // What is on disk was never shown here: writing this text would destroy it.
  // A new text has no file yet: "Untitled.rtf" in whatever folder is current
  // would overwrite any file of that name there.
  if (loadFailed_ && !loadLoss_.isEmpty()) SayNotSavedOverLoadedFile(FilePath, loadLoss_, this);
  if (loadFailed_ || FilePath == kUntitled) return SaveAs();
  QCoreApplication::processEvents();
  const QString path = resolveTextWindowPath(FilePath, QDir::currentPath());
  // A file a document window of the program holds is that window's: written
  // here, its next save would write over what was saved here (and this
  // window's over its).
  if (SayIfDocumentWindowHolds(path, this)) {
    focusText();
    return false;
  }
  const int format = fileFormat(path, true);
  if (beforeSave) beforeSave(path, format);
  // The clipboard viewer's form says so in its saving notice.
  std::unique_ptr<frmSaving> notice;
  if (notesForm_) {
    notice.reset(frmSaving::showNotice(QString(), this));
  } else if (finderForm_) {
    // The find-text program's form keeps its buttons; its file label says
    // it is saving, on a light orange.
    lblFileName->setText(QStringLiteral(" Saving text ..."));
    lblFileName->setStyleSheet(QStringLiteral("background-color: rgb(255, 224, 192);"));
  } else {
    setCommandButtonsVisible(false);
    lblFileName->setText(QStringLiteral(" Saving:  ") + FilePath);
    lblFileName->show();
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);

  savingPath_ = path;
  const bool saved = saveTextWithPage(*ThisTextCtrl, path, format);
  savingPath_.clear();
  QApplication::restoreOverrideCursor();
  // What is on disk now is the text as it was written: a change made while
  // the notice still stands (typed, or put in by another window) is a new
  // one, which the next closing must ask about.
  if (saved) clearAltered();

  QElapsedTimer shown;
  shown.start();
  holdSaveNotice(shown);
  notice.reset();
  if (finderForm_) {
    lblFileName->setStyleSheet(QStringLiteral("background-color: white;"));
    lblFileName->setText(FilePath);
  } else {
    setCommandButtonsVisible(true);
    lblFileName->hide();
  }
  if (!saved) return false;  // the control has said why; the text stays altered
  FilePath = path;
  if (finderForm_) lblFileName->setText(FilePath);
  return true;
}

QString frm_RTF_HTM::proposedSaveName() const {
  const QString proposal = saveAsProposal ? saveAsProposal() : QString();
  return proposal.isEmpty() ? FilePath : proposal;
}

bool frm_RTF_HTM::SaveAs() {
  if (replaceView_) return false;
  const TextBeingSaved saving(ThisTextCtrl);
  // The clipboard viewer's form asks through the program's common dialog.
  // The find-text program's form asks as its own save dialog does.
  const std::optional<QString> chosen =
      browserForm_  ? browserSaveAsPick()
      : notesForm_  ? pickTextWindowFile({true, QStringLiteral("All files (*.*)|*.*"),
                                          QStringLiteral("Save text to disk"), FilePath, QString(), true})
      : finderForm_ ? pickTextWindowFile({true, QStringLiteral("All files (*.*)|*.*"),
                                          QStringLiteral("Save view file to disk"), FilePath, QString(), true})
      : !saveAsTitle.isEmpty() ? pickTextWindowFile({true, saveAsFilter, saveAsTitle, FilePath, QString(), true})
                    : pickTextWindowFile({true, QStringLiteral("*.*"), QStringLiteral("Save text to disk"),
                                          proposedSaveName(), saveAsFolder ? saveAsFolder() : QString()});
  if (!chosen) return false;
  const QString target = resolveTextWindowPath(*chosen, QDir::currentPath());
  // The dialog proposes the text's own name: a file that was not read whole
  // stays as it is under that name too, whatever the dialog asked.
  if (loadFailed_ && WritesOverLoadedFile(target, FilePath)) {
    SayNotSavedOverLoadedFile(FilePath, loadLoss_, this);
    focusText();
    return false;
  }
  const QString before = FilePath, captionBefore = windowTitle(), lossBefore = loadLoss_;
  const bool wasFailed = loadFailed_;
  FilePath = target;
  loadFailed_ = false;
  loadLoss_.clear();
  setCaption();
  if (Save()) return true;
  FilePath = before;
  loadFailed_ = wasFailed;
  loadLoss_ = lossBefore;
  setWindowTitle(captionBefore);
  return false;
}

int AskCloseDecision(QWidget *window, const QString &path, TextControl *text) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("CloseFileDecision"), closedecision::Cancel);
  // The box names the file itself, not the caption around it.
  host.setValue(QStringLiteral("CloseFilePath"), path);
  // A draft asked for here is of this text, not of the program's active
  // document: the close goes on once the draft is saved, and this text
  // would be the one lost.
  host.setValue(QStringLiteral("DraftSourceText"), QVariant::fromValue<QObject *>(text));
  const auto forget = qScopeGuard([&host] { host.setValue(QStringLiteral("DraftSourceText"), QVariant()); });
  QCoreApplication::processEvents();
  window->activateWindow();
  if (closingBoxRunner())
    closingBoxRunner()(window);
  else
    frmMyMsgBox::showModal(window);
  return effectiveCloseDecision(host.value(QStringLiteral("CloseFileDecision"), closedecision::Cancel).toInt(), path);
}

int frm_RTF_HTM::askUnsavedChanges() {
  if (finderForm_) {
    // The find-text program's form asks its own question.
    QApplication::beep();
    const int answer = msgBox(FilePath + QStringLiteral("\r\n\r\nThis text has been altered. Save it to disk?\r\n"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    focusText();
    return answer == mb::Yes  ? closedecision::DirectSave
           : answer == mb::No ? closedecision::NoSave
                              : closedecision::Cancel;
  }
  const int decision = AskCloseDecision(this, FilePath, ThisTextCtrl);
  focusText();
  return decision;
}

bool frm_RTF_HTM::actOnDecision(int decision) {
  switch (decision) {
    case closedecision::DirectSave:
      return Save();
    case closedecision::Save:
      // No name given: the text is still unsaved, so nothing may go on.
      return SaveAs();
    case closedecision::Cancel:
      return false;
    case closedecision::DraftSaved:
      return !draftKeepsTextOpen;
    default:  // no save
      return true;
  }
}

bool frm_RTF_HTM::mayClose() {
  Host &host = Host::current();
  bool closing = !isAltered() || actOnDecision(askUnsavedChanges());
  if (host.HandOverFlag) closing = true;
  keepWindowPlacement(this, kTextWindowPlace);
  if (!closing) {
    // The caller must not open a file whose window stayed open.
    host.setValue(QStringLiteral("EditFileRequest"), 0);
    focusText();
    return false;
  }
  host.setValue(QStringLiteral("CallerCode"), 0);
  return true;
}

void frm_RTF_HTM::closeEvent(QCloseEvent *event) {
  if (closeDecided_ || mayClose()) {
    // The dialog's own closing rejects the window: decided once, asked once.
    closeDecided_ = true;
    event->accept();
    QDialog::closeEvent(event);
    closeDecided_ = false;
  } else {
    event->ignore();
  }
}

void frm_RTF_HTM::reject() {
  if (!closeDecided_ && !mayClose()) return;
  closeDecided_ = true;
  QDialog::reject();
  closeDecided_ = false;
}

void frm_RTF_HTM::keyPressEvent(QKeyEvent *event) {
  if (!escapeFocusesText(event, ThisTextCtrl->editor())) QDialog::keyPressEvent(event);
}

void frm_RTF_HTM::OpenTextFile() {
  if (isAltered() && !actOnDecision(askUnsavedChanges())) return;
  const std::optional<QString> chosen =
      browserForm_ ? pickTextWindowFile({false,
                                         QStringLiteral("Word files (*.doc,*.docx)|*.doc;*.docx|RTF files (*.rtf)|*.rtf|"
                                                        "Text files (*.txt,*.asc,*.lst)|*.txt;*.asc;*.lst|"
                                                        "All files (*.*)|*.*"),
                                         QStringLiteral("Open file on disk"), QString(), QString(), true})
      : notesForm_ ? pickTextWindowFile({false,
                                       QStringLiteral("RTF files (*.rtf)|*.rtf|Text files (*.txt)|*.txt|"
                                                      "All files (*.*)|*.*"),
                                       QStringLiteral("Load file from disk"), QString(), QString(), true})
                 : pickTextWindowFile({false,
                                       openPattern.isEmpty() ? QStringLiteral("*.rtf;*.doc;*.docx;*.lst;*.cfl;*.txt;*.asc")
                                                             : openPattern,
                                       QStringLiteral("Load text file"), FilePath, QString()});
  if (!chosen) return;
  LoadFileIntoWindow(resolveTextWindowPath(*chosen, QDir::currentPath()));
}

bool frm_RTF_HTM::LoadFileIntoWindow(const QString &path) {
  if (!QFileInfo(path).isFile()) {
    sayNotReadable(path, this);
    return false;
  }
  // Hundreds of megabytes hold the window for minutes while they are laid
  // out: the user says first whether to wait for it.
  if (confirmLargeFiles && !ConfirmLargeFileView(path)) {
    focusText();
    return false;
  }
  // A file that cannot be read leaves the text and its name as they were,
  // so that a save never empties the file chosen.
  const bool wasFailed = loadFailed_;
  const QString lossBefore = loadLoss_;
  if (!readFile(path)) {
    loadFailed_ = wasFailed;
    loadLoss_ = lossBefore;
    focusText();
    return false;
  }
  FilePath = QFileInfo(path).absoluteFilePath();
  Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
  setWindowTitle(FilePath);
  clearAltered();
  return true;
}

bool frm_RTF_HTM::CheckFileForChanges() { return !isAltered() || actOnDecision(askUnsavedChanges()); }

void frm_RTF_HTM::NewText() {
  if (isAltered() && !actOnDecision(askUnsavedChanges())) return;
  ThisTextCtrl->setText(QString());
  ThisTextCtrl->forgetLoadedFile();
  FilePath = kUntitled;
  loadFailed_ = false;
  loadLoss_.clear();
  setWindowTitle(kUntitled);
  clearAltered();
}

void frm_RTF_HTM::EditFile() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("EditFileRequest"),
                host.value(QStringLiteral("FromUnicodeList"), 0).toInt() == 1 ? 2 : 1);
  // The caller opens the file shown now, which Open or Save as (also the
  // one of closing) may have changed.
  if (close()) host.setValue(QStringLiteral("TextWindowFile"), FilePath);
}

void ShowTextFileInformation(const QString &path) {
  const QDateTime now = QDateTime::currentDateTime();
  const ClosingFileFacts facts = closingFileFacts(path, now);
  Host::current().setValue(QStringLiteral("FileInfoTexts"),
                           QStringList{facts.fileName, facts.dateText, facts.sizeText, facts.folder, facts.nowTime,
                                       formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy"))});
  Host::current().showFileInformation();
}

void frm_RTF_HTM::InfoOnFile() {
  ShowTextFileInformation(FilePath);
  focusText();
}

void frm_RTF_HTM::MovePosToFirstLine(int position) {
  const int line = ThisTextCtrl->linePosY(position);
  if (line < 0) return;
  ThisTextCtrl->setScrollPosY(std::max(0, line - ThisTextCtrl->viewHeight() / 4));
}

void frm_RTF_HTM::RestoreThisWindowSize() {
  // The program's main window first goes back to its kept place, where the
  // program can put it there.
  Host::current().showSharedWindow(QStringLiteral("RestoreMainWindowRect"));
  const TwipsRect place = keptWindowPlacement(kTextWindowPlace);
  if (place.width > 0 && place.height > 0) applyPlacement(this, place);
}

void frm_RTF_HTM::CentreOnScreen() {
  if (isMaximized()) showNormal();
  // Over the file picker the window was opened from, at 95 % of its size;
  // without one, over the main window.
  const QWidget *picker = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (qobject_cast<frmMyGetFile *>(w) && w->isVisible()) picker = w;
  const QWidget *main = Host::current().mainWindow();
  if (!picker && finderForm_ && main) {
    // The find-text program's form: 95 % of the main window, over it.
    applyPlacement(this, centredOver(placementOf(main), 0.95));
    return;
  }
  if (!picker) {
    CentreFormOnMain(this, 1);
    return;
  }
  applyPlacement(this, centredOver(placementOf(picker), 0.95));
}

}  // namespace vh

#include "moc_secondary_text_window.cpp"
