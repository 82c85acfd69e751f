#include "corpus/frame/storage_area.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/exit_confirmation.h"
#include "corpus/frame/calculation_options.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
const QString kStoreCrLf = QStringLiteral("\r\n");
constexpr int kStorageFileLine = 266;
constexpr PlaceLines kStoragePlace{306, 307, 308, 309};
// The program's exit window: its caption with the version, the program's
// picture beside the question, and the keys every window of the program
// answers (Esc leaves like "&No").
void dressExitWindow(frmDoExit &box) {
  box.setWindowTitle(QStringLiteral("Varnholt 2025; Build: 2.0"));
  auto *column = qobject_cast<QVBoxLayout *>(box.layout());
  if (column) {
    auto *Image1 = new QLabel(&box);
    Image1->setObjectName(QStringLiteral("Image1"));
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) icon = box.style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    Image1->setPixmap(icon.pixmap(48, 48));
    const int at = column->indexOf(box.lblQuestion);
    column->removeWidget(box.lblQuestion);
    auto *row = new QHBoxLayout;
    row->addWidget(Image1);
    row->addWidget(box.lblQuestion, 1);
    column->insertLayout(std::max(at, 0), row);
  }
  SharedWindowKeys::install(&box);
}
int &openStorageWindows() {
  static int n = 0;
  return n;
}
}  // namespace

StorageState &storageState() {
  static StorageState state;
  return state;
}

QString storageSeparator() { return kStoreCrLf + QStringLiteral("+-").repeated(40) + QLatin1Char('+') + kStoreCrLf; }

QString storageFilePath(const CorpusSettings &settings) {
  QString f = settings.text(kStorageFileLine);
  if (f.isEmpty()) f = QStringLiteral("@Cumulative_Clipboard.rtf");
  if (f.startsWith(QLatin1Char('@'))) return QDir(programFolder()).filePath(f.mid(1));
  return f;
}

bool frmClipTmp::isOpen() { return openStorageWindows() > 0; }

frmClipTmp::frmClipTmp(StorageState &state, CorpusSettings &settings, FileDialogState &fileDialog, QWidget *parent,
                       TextControl *editor)
    : QDialog(parent), state_(state), settings_(settings), fileDialog_(fileDialog), editor_(editor) {
  ++openStorageWindows();
  setObjectName(QStringLiteral("frmClipTmp"));
  setWindowTitle(QStringLiteral("Storage area (cumulative clipboard)"));
  auto *menuBar = new QMenuBar(this);
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuLoad = file->addAction(QStringLiteral("&Open file"));
  mnuLoad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  mnuSave = file->addAction(QStringLiteral("&Save text"));
  mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  mnuCancel = file->addAction(QStringLiteral("&Close"));
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuSelection = edit->addAction(QStringLiteral("Insert se&lection"));
  mnuSelection->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  mnuEntire = edit->addAction(QStringLiteral("Insert en&tire contents"));
  mnuEntire->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  mnuEmpty = edit->addAction(QStringLiteral("E&mpty"));
  mnuEmpty->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));

  mnuDirLister = file->addAction(QStringLiteral("&Directory lister"));
  mnuDirLister->setShortcut(QKeySequence(Qt::Key_F2));
  file->removeAction(mnuCancel);
  file->addAction(mnuCancel);
  mnuFind = edit->addAction(QStringLiteral("&Find string"));
  mnuFind->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  mnuReplace = edit->addAction(QStringLiteral("&Replace string"));
  mnuReplace->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  mnuTextWidth = edit->addAction(QStringLiteral("&Use window width for text"));
  mnuTextWidth->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2));
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  mnuFonts = view->addAction(QStringLiteral("F&onts    ( Ctrl-1 )"));
  mnuParagraph = view->addAction(QStringLiteral("Para&graph    ( Ctrl-4 )"));
  mnuPageSetup = view->addAction(QStringLiteral("Page set&up    ( Ctrl-7 )"));
  mnuViewMode = view->addAction(QStringLiteral("&View mode    ( Alt-F3 )"));
  mnuCtrlChars = view->addAction(QStringLiteral("&Line ends / spaces"));
  mnuCtrlChars->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));
  mnuBullets = view->addAction(QStringLiteral("&Bullets / numbering"));
  mnuBullets->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
  mnuCentreScreen = view->addAction(QStringLiteral("&Centre screen"));
  QMenu *misc = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
  struct MiscItem {
    const char *caption, *key, *command;
  };
  static const MiscItem kMisc[] = {{"&Help", "F1", "ContextHelp"},
                                   {"Open internal text &editor", "Ctrl+E", "InternalEditor"},
                                   {"Load external &text tool", "Ctrl+J", "RunTextEditor"},
                                   {"Load &word processor", "Ctrl+K", "RunWordProcessor"},
                                   {"Clipboard &viewer", "Ctrl+F2", "RunClipboardViewer"},
                                   {"Start &file manager", "Ctrl+M", "RunFileManager"},
                                   {"Windows E&xplorer", "Ctrl+Shift+F9", "ExploreCorpusFolder"},
                                   {"&Your program", "F9", "SetMyProgram"},
                                   {"&Calculation options", "", "CalculationOptions"},
                                   {"R&un calculator", "Ctrl+F8", "RunCalculator"},
                                   {"Show wallpaper", "F7", "ShowWallpaper"}};
  for (const MiscItem &m : kMisc) {
    QAction *a = misc->addAction(QString::fromLatin1(m.caption));
    if (*m.key) a->setShortcut(QKeySequence(QString::fromLatin1(m.key)));
    const QString command = QString::fromLatin1(m.command);
    connect(a, &QAction::triggered, this, [this, command] {
      if (command == QStringLiteral("CalculationOptions"))
        Calculation();
      else
        CorpusCommands::shared().run(command);
      if (rtfClipboard) rtfClipboard->setFocus();
    });
    miscItems << a;
  }

  rtfClipboard = new TextControl(this);
  rtfClipboard->setObjectName(QStringLiteral("rtfClipboard"));
  cmdLoad = new QPushButton(QStringLiteral("Load file"), this);
  cmdSave = new QPushButton(QStringLiteral("Save"), this);
  cmdInsertSelection = new QPushButton(QStringLiteral("Insert (selection)"), this);
  cmdInsert = new QPushButton(QStringLiteral("Insert (entire)"), this);
  cmdEmtpy = new QPushButton(QStringLiteral("Empty"), this);
  imgHelp = new QPushButton(QStringLiteral("?"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  cmdFind = new QPushButton(QStringLiteral("Find"), this);
  cmdReplace = new QPushButton(QStringLiteral("Replace"), this);
  cmdFont = new QPushButton(QStringLiteral("Font"), this);
  cmdParagraph = new QPushButton(QStringLiteral("Paragraph"), this);
  cmdCalculator = new QPushButton(QStringLiteral("Calculation"), this);
  cmdTextWidth = new QPushButton(QStringLiteral("Width"), this);
  cmdControlChars = new QPushButton(QStringLiteral("\u00b6"), this);
  cmdViewMode = new QPushButton(QStringLiteral("View"), this);
  cmdCentreOnScreen = new QPushButton(QStringLiteral("Centre"), this);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  // Two rows: the contents' commands, then those of the text's look.
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdLoad, cmdSave, cmdInsertSelection, cmdInsert, cmdEmtpy, imgHelp, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  auto *look = new QHBoxLayout;
  for (QPushButton *b : {cmdFind, cmdReplace, cmdFont, cmdParagraph, cmdCalculator, cmdTextWidth, cmdControlChars,
                         cmdViewMode, cmdCentreOnScreen}) {
    b->setAutoDefault(false);
    look->addWidget(b);
  }
  look->addStretch();
  layout->addLayout(look);
  layout->addWidget(rtfClipboard, 1);

  connect(mnuLoad, &QAction::triggered, this, &frmClipTmp::LoadFile);
  connect(cmdLoad, &QPushButton::clicked, this, &frmClipTmp::LoadFile);
  connect(mnuSave, &QAction::triggered, this, &frmClipTmp::SaveFile);
  connect(cmdSave, &QPushButton::clicked, this, &frmClipTmp::SaveFile);
  connect(mnuEmpty, &QAction::triggered, this, &frmClipTmp::Empty);
  connect(cmdEmtpy, &QPushButton::clicked, this, &frmClipTmp::Empty);
  connect(mnuSelection, &QAction::triggered, this, [this] { Insert(false); });
  connect(cmdInsertSelection, &QPushButton::clicked, this, [this] { Insert(false); });
  connect(mnuEntire, &QAction::triggered, this, [this] { Insert(true); });
  connect(cmdInsert, &QPushButton::clicked, this, [this] { Insert(true); });
  connect(mnuCancel, &QAction::triggered, this, &QDialog::reject);
  for (QAction *a : {mnuFind, mnuReplace}) connect(a, &QAction::triggered, this, &frmClipTmp::FindReplace);
  for (QPushButton *b : {cmdFind, cmdReplace}) connect(b, &QPushButton::clicked, this, &frmClipTmp::FindReplace);
  connect(mnuTextWidth, &QAction::triggered, this, &frmClipTmp::UseWindowWidth);
  connect(cmdTextWidth, &QPushButton::clicked, this, &frmClipTmp::UseWindowWidth);
  connect(mnuFonts, &QAction::triggered, this, &frmClipTmp::Fonts);
  connect(cmdFont, &QPushButton::clicked, this, &frmClipTmp::Fonts);
  connect(mnuParagraph, &QAction::triggered, this, &frmClipTmp::Paragraph);
  connect(cmdParagraph, &QPushButton::clicked, this, &frmClipTmp::Paragraph);
  connect(mnuPageSetup, &QAction::triggered, this, &frmClipTmp::PageSetup);
  connect(mnuViewMode, &QAction::triggered, this, &frmClipTmp::ToggleViewMode);
  connect(cmdViewMode, &QPushButton::clicked, this, &frmClipTmp::ToggleViewMode);
  connect(mnuCtrlChars, &QAction::triggered, this, &frmClipTmp::ToggleControlChars);
  connect(cmdControlChars, &QPushButton::clicked, this, &frmClipTmp::ToggleControlChars);
  connect(mnuBullets, &QAction::triggered, this, &frmClipTmp::Bullets);
  connect(mnuCentreScreen, &QAction::triggered, this, &frmClipTmp::CentreOnScreen);
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, &frmClipTmp::CentreOnScreen);
  connect(cmdCalculator, &QPushButton::clicked, this, &frmClipTmp::Calculation);
  connect(rtfClipboard, &TextControl::KeyDown, this, &frmClipTmp::textKeyDown);
  connect(rtfClipboard, &TextControl::KeyPress, this, &frmClipTmp::textKeyPress);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(imgHelp, &QPushButton::clicked, this, [this] {
    msgBox(QStringLiteral("The storage area can be used to copy text to repeatedly.") + kStoreCrLf +
               QStringLiteral("This text is retained as long as Varnholt is loaded.") + kStoreCrLf + kStoreCrLf +
               QStringLiteral("Remember to save this text to disk if it is important.") + kStoreCrLf + kStoreCrLf +
               QStringLiteral("Shortcuts: Shift-Ctrl+I, B, U, X = Italics, Bold, Underline + Strikethru"),
           mb::Information, QString(), this);
  });

  // The contents kept between openings, then what the opener hands in on
  // top, with the separator below it.
  if (!state_.contents.isEmpty()) rtf::read(state_.contents, rtfClipboard->document());
  const bool canInsert = editor_ && state_.mode != storagemode::OpenOnly;
  for (QAction *a : {mnuSelection, mnuEntire}) a->setEnabled(canInsert);
  for (QPushButton *b : {cmdInsertSelection, cmdInsert}) b->setEnabled(canInsert);
  if (state_.mode == storagemode::AddPlain || state_.mode == storagemode::AddRtf) {
    QTextCursor at(rtfClipboard->document());
    at.movePosition(QTextCursor::Start);
    if (state_.mode == storagemode::AddRtf && rtf::looksLikeRtf(state_.addText.toLatin1()))
      rtf::insert(state_.addText.toLatin1(), at);
    else
      at.insertText(state_.addText);
    at.insertText(storageSeparator());
    rtfClipboard->setSelStart(0);
    state_.altered = 1;
  }
  state_.addText.clear();

  setMinimumSize(400, 267);  // 6000 x 4000 twips
  placeFromSettings(this, settings_, kStoragePlace);
  SharedWindowKeys::install(this);
}

void frmClipTmp::showModal(StorageState &state, CorpusSettings &settings, FileDialogState &fileDialog,
                           QWidget *parent, TextControl *editor) {
  frmClipTmp w(state, settings, fileDialog, parent, editor);
  runModal(w);
  // A driver may leave the window without closing it; the contents are
  // kept all the same.
  if (!w.closed_) w.done(QDialog::Rejected);
}

void frmClipTmp::LoadFile() {
  const QString before = QDir::currentPath();
  FileDialogAsk ask;
  ask.title = QStringLiteral("Load text file");
  ask.filter = textFileFilter();
  const QString chosen = askStandardFileDialog(ask).value(0);
  QDir::setCurrent(before);
  if (chosen.isEmpty()) return;
  QTextDocument loaded;
  const IoResult r = loadTextDocument(chosen, textControlFormatOfFile(chosen), &loaded);
  if (!r.ok) {
    showCannotLoadFile(chosen, r.error);
    return;
  }
  settings_.set(kStorageFileLine, chosen);
  rtf::read(rtf::write(loaded), rtfClipboard->document());
  setWindowTitle(QFileInfo(chosen).fileName());
}

bool frmClipTmp::SaveFile() {
  const QString before = QDir::currentPath();
  fileDialog_.FileDialogSaving = 1;
  fileDialog_.FileDialogMode = 0;
  fileDialog_.FileDialogFileName = storageFilePath(settings_);
  runFileDialogRequest(fileDialog_, settings_, this);
  QDir::setCurrent(before);
  const QString chosen = fileDialog_.DialogResult == 1 ? fileDialog_.FileDialogFileName : QString();
  if (chosen.isEmpty()) return false;
  settings_.set(kStorageFileLine, chosen);
  setWindowTitle(QFileInfo(chosen).fileName());
  int format = textControlFormatOfFile(chosen);
  if (format == textformat::NotText) format = textformat::Rtf;
  const IoResult r = saveTextDocument(chosen, format, *rtfClipboard->document(), PageAttributes{}, TextEncoding::Ansi);
  if (!r.ok) {
    // The contents are not on disk: they stay marked as changed, so the
    // exit still asks about them.
    reportSaveDeleteFailure(chosen, false, r.error);
    return false;
  }
  state_.altered = 0;
  return true;
}

void frmClipTmp::Empty() {
  if (msgBox(QStringLiteral("Clear entire text ?"), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) !=
      mb::Yes)
    return;
  rtfClipboard->setText(QString());
  state_.contents.clear();
}

void frmClipTmp::Insert(bool entire) {
  if (!editor_ || state_.mode == storagemode::OpenOnly) return;
  if (msgBox(QStringLiteral("Insert ") + (entire ? QStringLiteral("entire") : QStringLiteral("selected")) +
                 QStringLiteral(" contents into current text ?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  if (entire) rtfClipboard->selectAll();
  editor_->setRtfSelText(rtfClipboard->rtfSelText());
  reject();
}

void frmClipTmp::FindReplace() {
  FindReplaceDialog::run(*rtfClipboard, this);
  rtfClipboard->setFocus();
}

void frmClipTmp::Fonts() {
  FontDialog::run(*rtfClipboard, this);
  rtfClipboard->setFocus();
}

void frmClipTmp::Paragraph() {
  ParagraphDialog::run(*rtfClipboard, this);
  rtfClipboard->setFocus();
}

void frmClipTmp::Calculation() { calculateInText(*rtfClipboard, this); }

void frmClipTmp::PageSetup() {
  PageSetupDialog::run(*rtfClipboard, this);
  rtfClipboard->setFocus();
}

void frmClipTmp::Bullets() {
  BulletsNumberingDialog::run(*rtfClipboard, this);
  rtfClipboard->setFocus();
}

void frmClipTmp::ToggleViewMode() {
  rtfClipboard->setViewMode(rtfClipboard->viewMode() == TextControl::PageView ? TextControl::NormalView
                                                                             : TextControl::PageView);
}

void frmClipTmp::ToggleControlChars() { rtfClipboard->setControlChars(!rtfClipboard->controlChars()); }

void frmClipTmp::UseWindowWidth() { rtfClipboard->setPageWidth(pixelsToTwips(rtfClipboard->width())); }

void frmClipTmp::CentreOnScreen() {
  if (isMaximized()) showNormal();
  const QWidget *main = Host::current().mainWindow();
  if (!main) main = parentWidget();
  if (!main) return;
  applyPlacement(this, centredOver(placementOf(main), 0.95));
}

void frmClipTmp::textKeyDown(int &vkCode, int &shiftSum) {
  using namespace vh::shift;
  const int key = vkCode, s = shiftSum;
  auto is = [&](int k, int mods) { return key == k && s == mods; };
  TextControl &t = *rtfClipboard;
  if (toggleFormattingByKey(t, key, s)) {
    vkCode = 0;
    return;
  }
  bool swallow = true;
  if (is(vk::Tab, 0) && t.selLength() == 0) {
    t.setSelText(QStringLiteral("\t"));
  } else if (is('1', Ctrl) || is('0', Ctrl)) {
    Fonts();
    swallow = false;
  } else if (is('4', Ctrl)) {
    Paragraph();
    swallow = false;
  } else if (is('5', Ctrl | Shift)) {
    Calculation();
    swallow = false;
  } else if (is('7', Ctrl)) {
    PageSetup();
    swallow = false;
  } else if (is('8', Ctrl)) {
    if (t.tableAtInputPos() == 0)
      WarnNotInTableCell();
    else
      TableFormatDialog::run(t, this);
  } else if (is(vk::F3, Alt)) {
    ToggleViewMode();
  } else {
    swallow = false;
  }
  if (swallow) vkCode = 0;
}

void frmClipTmp::textKeyPress(int &charCode) { charCode = SmartQuoteAtCaret(*rtfClipboard, charCode); }

void frmClipTmp::done(int result) {
  if (!closed_) {
    closed_ = true;
    --openStorageWindows();
    if (rtfClipboard->text().trimmed().isEmpty())
      state_.contents.clear();
    else
      state_.contents = rtf::write(*rtfClipboard->document());
    if (state_.contents.isEmpty()) state_.altered = 0;
    keepPlaceInSettings(this, settings_, kStoragePlace);
  }
  QDialog::done(result);
}

namespace {

// Opens the one storage area in a mode, with what an opener hands in.
void showStorage(CorpusMainWindow &window, int mode, const QString &text = QString()) {
  if (frmClipTmp::isOpen()) return;
  StorageState &s = storageState();
  s.mode = mode;
  s.addText = text;
  frmClipTmp::showModal(s, window.settings, window.fileDialog, &window);
}

}  // namespace

void installStorageArea(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> w(&window);
  const auto view = [w] {
    if (w) showStorage(*w, storagemode::OpenOnly);
  };
  // The exit asks about the storage area's contents and keeps the settings.
  window.confirmExit = [w, view] {
    const ExitStorage storage{[] { return !storageState().contents.isEmpty(); },
                              [] { return storageState().altered == 1; }, view};
    Host::current().DialogResult = 0;
    frmDoExit::showModal(QStringLiteral("Varnholt"), w, &storage, dressExitWindow);
    if (Host::current().DialogResult != 1) return false;
    if (w) w->settings.write(CorpusSettings::defaultPath());
    return true;
  };
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [w] {
    if (!w || frmClipTmp::isOpen()) return;
    // Windows without the main window at hand (the searches, the text
    // viewer) hand their text over as the values StorageAreaMode and
    // StorageAreaText; each hand-over is taken once.
    Host &host = Host::current();
    const QVariant mode = host.value(QStringLiteral("StorageAreaMode"));
    const QString text = host.value(QStringLiteral("StorageAreaText")).toString();
    host.setValue(QStringLiteral("StorageAreaMode"), QVariant());
    host.setValue(QStringLiteral("StorageAreaText"), QVariant());
    showStorage(*w, mode.isValid() ? mode.toInt() : storagemode::OpenOnly, mode.isValid() ? text : QString());
  });
}

void depositInStorage(const QString &text, bool rtf, CorpusMainWindow &window) {
  showStorage(window, rtf ? storagemode::AddRtf : storagemode::AddPlain, text);
}

}  // namespace vh::corpus
