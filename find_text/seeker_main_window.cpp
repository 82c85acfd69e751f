#include "find_text/seeker_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QHBoxLayout>
#include <QStyle>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <thread>

#include "common/core/about_box.h"
#include "common/core/ask_to_leave.h"
#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_walk.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/core/folder_tree.h"
#include "common/format_dialogs/file_error.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/text_windows/special_codes_dialog.h"
#include "common/text_windows/text_format_helpers.h"
#include "find_text/finds_window.h"
#include "find_text/branch_window.h"
#include "common/viewer_dialogs/program_path_window.h"
#include "find_text/favourite_locations_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "find_text/search/search_text.h"
#include "find_text/search/section_replacement.h"
#include "find_text/section_windows.h"
#include "find_text/list_replace_window.h"
#include "find_text/strings_window.h"
#include "find_text/locate_files_window.h"
#include "find_text/search_aid_windows.h"
#include "find_text/search_aids.h"
#include "find_text/consistency_check.h"
#include "find_text/file_find_window.h"
#include "find_text/search/file_find.h"
#include "find_text/show_text_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "find_text/seeker_layout.h"
#include "find_text/seeker_routines.h"

namespace vh::seeker {

namespace {

const QColor kRunningBack = colourFromValue(0x00F4FDEF);
const QColor kIdleBack = colourFromValue(0x00F7FFFF);
const QColor kStripColour = colourFromValue(0x009D9493);
constexpr int kStripHeightTwips = 240;
const QString kFileFinder = QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Hunter\\VH_Hunter.exe");
constexpr int kProgressIntervalMs = 100;

QString missingListedFileText(const QString &path, const QString &folder) {
  return QStringLiteral("Cannot find the following file : \r\n\r\n") + path +
         QStringLiteral("\r\n\r\nIf you are doing a search via a list of files\r\nthen these must be in the current diretory :\r\n\r\n") +
         folder + QStringLiteral("\r\n\r\nCheck the directory with the files in the list and try again.\t\r\n");
}

// Runs fn on the window's thread and waits for it.
template <class Fn>
void onWindowThread(QObject *window, Fn fn) {
  if (QThread::currentThread() == window->thread())
    fn();
  else
    QMetaObject::invokeMethod(window, fn, Qt::BlockingQueuedConnection);
}

void setBack(QWidget *w, const QColor &c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Window, c);
  // The window's button colour may have given it a light ink.
  p.setColor(QPalette::Text, contrastingInk(c));
  p.setColor(QPalette::WindowText, contrastingInk(c));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QRect px(const TwipsRect &r) {
  return QRect(twipsToPixels(r.left), twipsToPixels(r.top), std::max(1, twipsToPixels(r.width)),
               std::max(1, twipsToPixels(r.height)));
}

}  // namespace

// The search's questions, answered by this window on its own thread while
// the search waits.
class frmSeeker::Interaction : public SearchInteraction {
 public:
  explicit Interaction(frmSeeker &window) : w_(window) {}

  bool showFind(const QString &path, qint64 position) override {
    bool go = true;
    onWindowThread(&w_, [&] {
      QApplication::restoreOverrideCursor();
      const QString lower = path.toLower();
      // The find is selected as the text holds it: its codes made
      // characters, its line ends CR LF.
      QString find = controlTextOfPlain(expandReplaceCodes(w_.findString_));
      // HTML not viewed as HTML is shown as its source.
      if (w_.settings_.number(line::HtmlAsHtml) == 0 &&
          (lower.contains(QLatin1String(".htm")) || lower.contains(QLatin1String(".xhtm")))) {
        const Qt::CaseSensitivity findCase =
            w_.chkCaseSensitive->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
        // The source box holds each line end as one LF.
        find.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (!ShowSourceOfFile(path, find, true, findCase) && w_.engine_) w_.engine_->stop();
      } else if (!ShowFindOfSearch(path, position, find) && w_.engine_) {
        w_.engine_->stop();
      }
      go = w_.engine_ && !w_.engine_->stopRequested();
    });
    return go;
  }
  bool askToContinue() override {
    bool go = true;
    onWindowThread(&w_, [&] {
      go = msgBox(QStringLiteral("Continue with search?"), mb::YesNo | mb::Question, QString(), &w_) == mb::Yes;
    });
    return go;
  }
  void missingListedFile(const QString &path, const QString &folder) override {
    onWindowThread(&w_, [&] { msgBox(missingListedFileText(path, folder), mb::OkOnly | mb::Critical, QString(), &w_); });
  }
  void openInWordProcessor(const QString &path) override {
    onWindowThread(&w_, [&] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), path); });
  }
  int confirmReplacement(const QString &path, const QString &text, qint64 position, qint64 length,
                         qint64 soFar) override {
    int answer = replaceanswer::No;
    onWindowThread(&w_, [&] {
      QApplication::restoreOverrideCursor();
      // The find stands selected in its text while the question is open.
      QWidget *over = view_.show(path, w_.findString_, w_.replaceString_, text, position, length);
      // The text window's bar shows both strings, so the question names
      // only the count.
      const QString question = QStringLiteral("Replace this string ?\r\n\r\nReplacements so far: ") +
                               QLatin1Char(' ') + QString::number(soFar);
      const int r = msgBox(question, mb::YesNoCancel | mb::Question | mb::DefaultButton2, path, over ? over : &w_);
      answer = r == mb::Yes ? replaceanswer::Yes : r == mb::No ? replaceanswer::No : replaceanswer::Cancel;
      if (answer == replaceanswer::Yes) view_.replaced(w_.replaceString_);
    });
    return answer;
  }
  bool saveCancelledFile(const QString &path) override {
    bool save = false;
    onWindowThread(&w_, [&] {
      QWidget *over = view_.window();
      save = msgBox(path + QStringLiteral("\r\n\r\nThis text has been altered. Save it to disk?\r\n"),
                    mb::YesNo | mb::Question, QString(), over ? over : &w_) == mb::Yes;
    });
    return save;
  }
  bool quitAfterCancel(const QString &) override {
    bool quit = false;
    onWindowThread(&w_, [&] {
      QWidget *over = view_.window();
      quit = msgBox(QStringLiteral("Cancel search operation ?"), mb::YesNo | mb::Question | mb::DefaultButton2,
                    QString(), over ? over : &w_) == mb::Yes;
    });
    return quit;
  }
  void replacementsDone(const QString &) override {
    onWindowThread(&w_, [&] { view_.close(); });
  }
  int confirmSection(const QString &path, const QString &text, qint64 position, qint64 length) override {
    int answer = sectionanswer::NextFile;
    onWindowThread(&w_, [&] {
      QApplication::restoreOverrideCursor();
      bool stop = false;
      answer = frmAskForConfirmation::ask(w_.settings_, w_.sectionToFind, w_.sectionToReplace, path, text, position,
                                          length, &w_, &stop);
      // As "Escape = Stop": the search ends once this file is written.
      if (stop) w_.cmdEscape_Click();
    });
    return answer;
  }

 private:
  frmSeeker &w_;
  ReplaceView view_;
};

frmSeeker::frmSeeker(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmSeeker"));
  setWindowTitle(QStringLiteral("VH_Seeker"));
  buildWindow();
  buildMenus();
  wireControls();
  // The options window reached from the strings and file-types windows
  // specifies the sections here too.
  frmOptions::setSectionsCommand([this] {
    if (frmReplaceSections::ask(settings_, sectionToFind, sectionToReplace, ActiveModalOr(this))) sectionsMode = true;
  });
}

frmSeeker::~frmSeeker() { frmOptions::setSectionsCommand({}); }

// --- The window's parts ---

void frmSeeker::buildWindow() {
  auto *client = new QWidget(this);
  setCentralWidget(client);
  QFont font(QStringLiteral("Segoe UI"));
  font.setPointSizeF(8.25);
  client->setFont(font);

  filToolbar = objectNamed(new QWidget(client), "filToolbar");
  auto tool = [&](const char *name, const QString &face, const QString &tip) {
    auto *b = objectNamed(new QToolButton(filToolbar), name);
    b->setText(face);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
  };
  cmdExit = tool("cmdExit", QStringLiteral("X"), QStringLiteral("Exit program"));
  cmdCentreOnScreen = tool("cmdCentreOnScreen", QStringLiteral("[ ]"), QStringLiteral("Expand to 90% of screen size"));
  cmdClock = tool("cmdClock", QStringLiteral("T"), QStringLiteral("Show time && date"));
  cmdFindAFile = tool("cmdFindAFile", QStringLiteral("F?"), QStringLiteral("Find file(s) on disk"));
  cmdHelp = tool("cmdHelp", QStringLiteral("?"), QStringLiteral("Show help text"));
  cmdShowOptions = tool("cmdShowOptions", QStringLiteral("O"), QStringLiteral("Show options"));
  cmdMyProg = tool("cmdMyProg", QStringLiteral("P"), QStringLiteral("Load custom program"));
  cmdInputWindowLess = tool("cmdInputWindowLess", QStringLiteral("<"), QStringLiteral("Decrease size of input window"));
  cmdInputWindowMore = tool("cmdInputWindowMore", QStringLiteral(">"), QStringLiteral("Increase size of input window"));
  cmdViewCurrFile = tool("cmdViewCurrFile", QStringLiteral("V"), QStringLiteral("View current file"));
  cmdYourEditor = tool("cmdYourEditor", QStringLiteral("E"), QStringLiteral("Load your editor"));
  cmdSearchResults = tool("cmdSearchResults", QStringLiteral("R"), QStringLiteral("Search results"));
  cmdScanInformation = tool("cmdScanInformation", QStringLiteral("i"), QStringLiteral("Show information on last search"));
  cmdFindAndReplace = tool("cmdFindAndReplace", QStringLiteral("FR"), QStringLiteral("Find and replace strings"));
  cmdDesktop = tool("cmdDesktop", QStringLiteral("D"), QStringLiteral("Show desktop"));

  lblListBar = objectNamed(new QLabel(client), "lblListBar");
  lblListBar->setAutoFillBackground(true);
  QPalette strip = lblListBar->palette();
  strip.setColor(QPalette::Window, kStripColour);
  lblListBar->setPalette(strip);
  iGridListBar = objectNamed(new QListWidget(client), "iGridListBar");
  iGridListBar->hide();  // until it is built

  WholeFrame = objectNamed(new QFrame(client), "WholeFrame");
  WholeFrame->setFrameShape(QFrame::StyledPanel);
  cmdBranch = objectNamed(new QPushButton(QStringLiteral("Info on &branch of tree"), WholeFrame), "cmdBranch");
  TreeView1 = objectNamed(new FolderTree(WholeFrame), "TreeView1");
  TreeView1->setIndentation(24);
  TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Label3 = objectNamed(new QLabel(QStringLiteral("Folder"), WholeFrame), "Label3");
  txtTreeDirectory = objectNamed(new QLineEdit(WholeFrame), "txtTreeDirectory");
  filList = objectNamed(new QListWidget(WholeFrame), "filList");
  filList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  cmdFindFile = objectNamed(new QPushButton(QStringLiteral("Fi&nd"), WholeFrame), "cmdFindFile");
  cmdFileInfo = objectNamed(new QPushButton(QStringLiteral("&Info"), WholeFrame), "cmdFileInfo");
  cmdCopyFiles = objectNamed(new QPushButton(QStringLiteral("Cop&y"), WholeFrame), "cmdCopyFiles");
  cmdWindowsSearch = objectNamed(new QPushButton(QStringLiteral("Sea&rch"), WholeFrame), "cmdWindowsSearch");
  Label4 = objectNamed(new QLabel(QStringLiteral("File"), WholeFrame), "Label4");
  txtNamesOfFinds = objectNamed(new QLineEdit(WholeFrame), "txtNamesOfFinds");
  txtNamesOfFinds->setReadOnly(true);

  Frame1 = objectNamed(new QGroupBox(WholeFrame), "Frame1");
  txtFileTemplates = objectNamed(new QLineEdit(Frame1), "txtFileTemplates");
  QFont courier(QStringLiteral("Courier New"));
  courier.setPointSizeF(7.5);
  txtFileTemplates->setFont(courier);
  chkOnlySearchCurDir = objectNamed(new QCheckBox(QStringLiteral("Only search curent dir."), Frame1), "chkOnlySearchCurDir");
  cmdFileTemplates = objectNamed(new QPushButton(QStringLiteral("Fi&le types"), Frame1), "cmdFileTemplates");
  cmdHistory = objectNamed(new QPushButton(QStringLiteral("&History"), Frame1), "cmdHistory");
  chkCaseSensitive = objectNamed(new QCheckBox(QStringLiteral("Case sensitive search"), Frame1), "chkCaseSensitive");
  cmdSpecial = objectNamed(new QPushButton(QStringLiteral("Spe&cial"), Frame1), "cmdSpecial");
  chkHaltAtFinds = objectNamed(new QCheckBox(QStringLiteral("Halt at finds and view"), Frame1), "chkHaltAtFinds");
  chkJustCollectFileNames =
      objectNamed(new QCheckBox(QStringLiteral("Just collect filenames"), Frame1), "chkJustCollectFileNames");
  chkOnlyNegativeFinds = objectNamed(new QCheckBox(QStringLiteral("Only negative finds"), Frame1), "chkOnlyNegativeFinds");
  QFont calibri(QStringLiteral("Calibri"));
  calibri.setPointSizeF(9.75);
  txtSearchString = objectNamed(new QLineEdit(Frame1), "txtSearchString");
  txtReplaceString = objectNamed(new QLineEdit(Frame1), "txtReplaceString");
  txtSearchString->setFont(calibri);
  txtReplaceString->setFont(calibri);
  chkDoReplace = objectNamed(new QCheckBox(QStringLiteral("Replace find string with above ?"), Frame1), "chkDoReplace");
  chkAndConfirm = objectNamed(new QCheckBox(QStringLiteral("Confirm all replacements ?"), Frame1), "chkAndConfirm");
  cmdStart = objectNamed(new QPushButton(QStringLiteral("&Start search (F12)"), Frame1), "cmdStart");
  cmdStart->setDefault(true);
  cmdEscape = objectNamed(new QPushButton(QStringLiteral("Escape = Stop"), Frame1), "cmdEscape");
  txtFilesWithFinds = objectNamed(new QLineEdit(Frame1), "txtFilesWithFinds");
  txtFilesWithFinds->setReadOnly(true);
  cmdReplaceSections = objectNamed(new QPushButton(QStringLiteral("Replace sections"), Frame1), "cmdReplaceSections");
  cmdWildCardSearch = objectNamed(new QPushButton(QStringLiteral("&Wild card search"), Frame1), "cmdWildCardSearch");
  cmdExclusions = objectNamed(new QPushButton(QStringLiteral("Excl&usion list"), Frame1), "cmdExclusions");
  cmdEnterFindReplace = objectNamed(new QPushButton(QStringLiteral("Enter strings (F5)"), Frame1), "cmdEnterFindReplace");
  cmdEnterFindReplace->setToolTip(QStringLiteral("Enter find and replace strings"));
  cmdSetOptions = objectNamed(new QPushButton(QStringLiteral("Options (F3)"), Frame1), "cmdSetOptions");
  cmdSetOptions->setToolTip(QStringLiteral("Set options for searches"));

  auto *grid = new QGridLayout(Frame1);
  grid->setContentsMargins(8, 8, twipsToPixels(120), 8);
  int r = 0;
  auto both = [&](QWidget *w) { grid->addWidget(w, r++, 0, 1, 2); };
  auto pair = [&](QWidget *left, QWidget *right) {
    if (left) grid->addWidget(left, r, 0);
    if (right) grid->addWidget(right, r, 1);
    ++r;
  };
  // Rows close together, so that the frame and the list of files below it
  // both fit a window on a small screen.
  grid->setVerticalSpacing(2);
  both(txtFileTemplates);
  pair(chkOnlySearchCurDir, chkOnlyNegativeFinds);
  pair(cmdFileTemplates, cmdHistory);
  pair(chkCaseSensitive, cmdSpecial);
  pair(chkHaltAtFinds, chkJustCollectFileNames);
  both(new QLabel(QStringLiteral("String to find :"), Frame1));
  both(txtSearchString);
  both(txtReplaceString);
  both(chkDoReplace);
  both(chkAndConfirm);
  pair(cmdStart, cmdEscape);
  auto *finds = new QHBoxLayout;
  finds->addWidget(new QLabel(QStringLiteral("No. of finds"), Frame1));
  finds->addWidget(txtFilesWithFinds, 1);
  grid->addLayout(finds, r++, 0, 1, 2);
  pair(cmdReplaceSections, cmdWildCardSearch);
  pair(cmdExclusions, cmdEnterFindReplace);
  pair(cmdSetOptions, nullptr);
  grid->setRowStretch(r, 1);

  Frame2 = objectNamed(new QGroupBox(WholeFrame), "Frame2");
  chkUseListOfFilesForSearch =
      objectNamed(new QCheckBox(QStringLiteral("Use list of files for search"), Frame2), "chkUseListOfFilesForSearch");
  cmdSave = objectNamed(new QPushButton(QStringLiteral("Save"), Frame2), "cmdSave");
  cmdAddFilesToList = objectNamed(new QPushButton(QStringLiteral("Add files from left"), Frame2), "cmdAddFilesToList");
  cmdClear = objectNamed(new QPushButton(QStringLiteral("Clear"), Frame2), "cmdClear");
  cmdLoad = objectNamed(new QPushButton(QStringLiteral("Load"), Frame2), "cmdLoad");
  lstFilesForSearch = objectNamed(new QListWidget(Frame2), "lstFilesForSearch");
  lstFilesForSearch->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstFilesForSearch->setFont(calibri);
  // Tall enough for a few readable rows; the window's least size follows.
  lstFilesForSearch->setMinimumHeight(100);
  auto *box = new QVBoxLayout(Frame2);
  // Narrow margins leave the list of files its rows on a small screen.
  box->setContentsMargins(8, 4, twipsToPixels(120), 4);
  box->addWidget(chkUseListOfFilesForSearch);
  auto *row = new QHBoxLayout;
  row->addWidget(cmdSave);
  row->addWidget(cmdAddFilesToList);
  row->addWidget(cmdClear);
  row->addWidget(cmdLoad);
  box->addLayout(row);
  box->addWidget(lstFilesForSearch, 1);

  for (QWidget *w : std::initializer_list<QWidget *>{txtTreeDirectory, txtNamesOfFinds, filList, lstFilesForSearch,
                                                     txtFileTemplates, txtSearchString, txtReplaceString})
    setBack(w, kIdleBack);
  for (QPushButton *b : WholeFrame->findChildren<QPushButton *>())
    if (b != cmdStart) b->setAutoDefault(false);
}

void frmSeeker::buildMenus() {
  QMenu *menu = nullptr;
  auto add = [&](const char *name, const QString &caption, const QKeySequence &keys = {}) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(keys);
    return a;
  };
  menu = menuBar()->addMenu(QStringLiteral("&File"));
  mnuFileHunter = add("mnuFile_Hunter", QStringLiteral("&Find files"), QKeySequence(Qt::Key_F4));
  connect(mnuFileHunter, &QAction::triggered, this, &frmSeeker::cmdFindFile_Click);
  mnuFavouriteLocations =
      add("mnuFavouriteLocations", QStringLiteral("Favourite& locations"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
  // The user's own browser program (settings line 184).
  connect(add("mnuFile_Browser", QStringLiteral("Internet &browser"), QKeySequence(Qt::CTRL | Qt::Key_B)),
          &QAction::triggered, this, [this] {
            QString program = settings_.text(line::BrowserProgram);
            frmProgramPath::showModal(
                browserPathKind([](const QString &path) { ShowCannotLoadFile(path, QStringLiteral("Custom browser")); }),
                program, this);
            settings_.set(line::BrowserProgram, program);
            activated();
          });
  menu->addSeparator();
  mnuExitProgram = add("mnuExitProgram", QStringLiteral("E&xit program"), QKeySequence(Qt::CTRL | Qt::Key_Q));
  menu = menuBar()->addMenu(QStringLiteral("&Edit"));
  mnuStartSearch = add("mnuStartSearch", QStringLiteral("&Start search"), QKeySequence(Qt::Key_F12));
  mnuEnterStrings =
      add("mnuEnterStrings", QStringLiteral("Enter &find and replace strings"), QKeySequence(Qt::Key_F5));
  mnuGlobalReplace =
      add("mnuGlobalReplace", QStringLiteral("&Global find and replace"), QKeySequence(Qt::CTRL | Qt::Key_R));
  mnuLocate = add("mnuLocate", QStringLiteral("Locate strings with wildcards"), QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(add("mnuEdit_ViewFile", QStringLiteral("&View file"), QKeySequence(Qt::Key_F6)), &QAction::triggered, this,
          [this] { ViewListedFile(0); });
  connect(add("mnuEdit_LoadEditor", QStringLiteral("&Load text editor"), QKeySequence(Qt::Key_F8)),
          &QAction::triggered, this, [this] { EditWithUserEditor(QString(), settings_); });
  connect(add("mnuEdit_EditCurrent", QStringLiteral("&Edit current file"), QKeySequence(Qt::SHIFT | Qt::Key_F8)),
          &QAction::triggered, this, [this] {
            if (const QListWidgetItem *it = filList->currentItem())
              EditWithUserEditor((dir1_.endsWith(QLatin1Char('/')) ? dir1_ : dir1_ + QLatin1Char('/')) + it->text(),
                                 settings_);
          });
  mnuWhichPdfViewer = add("mnuWhichPdfViewer", QStringLiteral("&Which PDF viewer"));
  connect(mnuWhichPdfViewer, &QAction::triggered, this, &frmSeeker::mnuEdit_PdfViewer_Click);
  menu->addSeparator();
  mnuSearchInformation = add("mnuSearchInformation", QStringLiteral("&Information about last search"));
  mnuResults = add("mnuResults", QStringLiteral("&Results of last search"), QKeySequence(Qt::CTRL | Qt::Key_F9));
  // The finds list as the finds window last left its ticks.
  connect(add("mnuEdit_CopyList", QStringLiteral("&Copy list of finds to text")), &QAction::triggered, this,
          [this] {
            frmCopyList::showList(frmShowFinds::lastTickedRows(), this);
            activated();
          });
  menu = menuBar()->addMenu(QStringLiteral("&Options"));
  mnuSetOptions = add("mnuSetOptions", QStringLiteral("&Set values for options"), QKeySequence(Qt::Key_F3));
  mnuConsistency = add("mnuConsistency", QStringLiteral("C&heck file consistency"));
  connect(mnuConsistency, &QAction::triggered, this, &frmSeeker::mnuOptions_Consistency_Click);
  mnuBranch = add("mnuBranch", QStringLiteral("&Branch of tree"), QKeySequence(Qt::CTRL | Qt::Key_F12));
  connect(mnuBranch, &QAction::triggered, this, &frmSeeker::ShowBranchInformation);
  mnuCopyFiles = add("mnuCopyFiles", QStringLiteral("&Copy files"), QKeySequence(Qt::CTRL | Qt::Key_F2));
  connect(mnuCopyFiles, &QAction::triggered, this, &frmSeeker::CopyListedFiles);
  connect(add("mnuDosShell", QStringLiteral("&DOS Shell"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)),
          &QAction::triggered, this, [] { OpenCommandPrompt(); });
  menu = menuBar()->addMenu(QStringLiteral("&View"));
  connect(add("mnuOptions_DriveColour", QStringLiteral("&Colour for main screen lists")), &QAction::triggered, this,
          [this] { chooseListColour(line::ListColour); });
  connect(add("mnuOptions_ListColour", QStringLiteral("C&olour for file returns list")), &QAction::triggered, this,
          [this] { chooseListColour(line::FindsListColour); });
  connect(add("mnuEdit_DesktopFonts", QStringLiteral("&Desktop fonts")), &QAction::triggered, this, [this] {
    if (ChooseQuickFontLines(settings_, line::DesktopFontName, line::DesktopFontSize, this)) ApplyDesktopFont();
  });
  // Other windows take the text-box font when they load.
  connect(add("mnuEdit_TextBoxFont", QStringLiteral("&Font for text boxes")), &QAction::triggered, this,
          [this] { chooseFontLines(line::TextBoxFontName, line::TextBoxFontSize); });
  connect(add("mnuView_Dockstrip", QStringLiteral("Set Dock&strip width"), QKeySequence(Qt::SHIFT | Qt::Key_F7)),
          &QAction::triggered, this, [this] { ToggleDockstripWidth(true); });
  mnuInputWindowMore = add("mnuView_InputWindowMore", QStringLiteral("Input window - &more"), QKeySequence(Qt::Key_F7));
  mnuInputWindowLess =
      add("mnuView_InputWindowLess", QStringLiteral("Input window - &less"), QKeySequence(Qt::CTRL | Qt::Key_F7));
  connect(mnuInputWindowMore, &QAction::triggered, this, [this] { stepInputFrame(true); });
  connect(mnuInputWindowLess, &QAction::triggered, this, [this] { stepInputFrame(false); });
  menu = menuBar()->addMenu(QStringLiteral("&Miscellaneous"));
  connect(add("mnuMisc_Explorer", QStringLiteral("Windows e&xplorer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)),
          &QAction::triggered, this, [this] { ExploreFolder(txtTreeDirectory->text(), this); });
  connect(add("mnuMisc_ErrorMessages", QStringLiteral("Displaying error messages")), &QAction::triggered, this,
          &frmSeeker::mnuMisc_ErrorMessages_Click);
  mnuProgramWindowSize =
      add("mnuProgramWindowSize", QStringLiteral("Program window si&ze"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2));
  mnuOfficeLocations = add("mnuMisc_OfficeLocations", QStringLiteral("Location for &Office programs"));
  connect(mnuOfficeLocations, &QAction::triggered, this, [this] {
    ShowFinderProgramLocations(this);
    activated();
  });
  mnuYourProgram = add("mnuMisc_YourProgram", QStringLiteral("&Your program"), QKeySequence(Qt::Key_F9));
  connect(mnuYourProgram, &QAction::triggered, this, &frmSeeker::ShowYourProgram);
  mnuHelp = add("mnuMisc_Help", QStringLiteral("&Help"), QKeySequence(Qt::Key_F1));
  connect(mnuHelp, &QAction::triggered, this, &frmSeeker::ShowHelpTree);
  connect(add("mnuMisc_About", QStringLiteral("&About this program")), &QAction::triggered, this,
          &frmSeeker::ShowAbout);
}

void frmSeeker::ShowAbout() {
  AboutBoxContent about;
  about.caption = QStringLiteral("About this program...");
  about.lines = {QStringLiteral("This program is a utility for finding and possibly"),
                 QStringLiteral("replacing text strings in scattered files quickly and easily."),
                 QStringLiteral("VH_Seeker, part of the Varnholt suite.")};
  about.lineAlignment = Qt::AlignHCenter;
  frmAbout::showModal(about, this);
  activated();
}

void frmSeeker::mnuFile_FavouriteLocations_Click() {
  const QString chosen = frmFavouriteLocations::choose(settings_, this);
  if (!chosen.isEmpty()) {
    const QString folder = favouriteFolder(chosen);
    if (QFileInfo(folder).isDir()) {
      TreeView1->SetTreePath(folder);
      selectFolder(QDir::cleanPath(folder));
    } else {
      QApplication::beep();
      msgBox(QStringLiteral("Cannot locate this directory:\r\n\r\n") + (folder.isEmpty() ? chosen : folder),
             mb::OkOnly | mb::Critical);
    }
  }
  activated();
}

void frmSeeker::ShowBranchInformation() {
  frmBranch::showBranch(QDir::cleanPath(txtTreeDirectory->text()), settings_.text(line::FileTemplates), this);
  activated();
}

void frmSeeker::CopyListedFiles() {
  QStringList marked;
  for (int i = 0; i < filList->count(); ++i)
    if (filList->item(i)->isSelected()) marked << filList->item(i)->text();
  Host &h = Host::current();
  if (marked.isEmpty()) {
    msgBox(QStringLiteral("No files have been selected !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  h.MarkedFileCount = int(marked.size());
  h.setValue(QStringLiteral("CopyMoveMode"), 1);
  h.setValue(QStringLiteral("CopyMoveSourceFolder"), dir1_);
  h.setValue(QStringLiteral("CopyMoveFromTreePicker"), 0);
  h.setValue(QStringLiteral("MarkedFileNames"), marked);
  h.setValue(QStringLiteral("MarkedFilePaths"), QStringList());
  CopyMoveOptions options;
  options.beeps = true;
  options.finderForm = true;
  options.pathBox = txtTreeDirectory->text();
  frmCopyMove::showModal(options, this);
  refreshFileList();
  activated();
}

void frmSeeker::ShowYourProgram() {
  frmSetYourProg::Options o;
  o.storedPath = settings_.text(line::MyProgram);
  o.store = [this](const QString &path) { settings_.set(line::MyProgram, path); };
  o.browseTitle = QStringLiteral("Get your program");
  o.browseFromStored = false;
  o.keepAsTyped = true;
  o.load = [this](frmSetYourProg &) { RunMyProgram(settings_); };
  o.pathFontName = settings_.text(line::TextBoxFontName);
  o.pathFontSize = settings_.text(line::TextBoxFontSize).toDouble();
  frmSetYourProg::showModal(o, this);
  activated();
}

void ShowFinderProgramLocations(QWidget *parent) {
  frmProgramLocations::Options o;
  o.caption = QStringLiteral("Locations of MS Office programs");
  frmProgramLocations::showModal(o, parent);
}

void frmSeeker::mnuMisc_ErrorMessages_Click() {
  const int answer = msgBox(QStringLiteral("Show error messages triggered by file operations ?\r\n\r\n"
                                           "( such messages may occur when writing/deleting files on disk if you\r\n"
                                           "  do not have appropriate permission within your version of Windows )\t"),
                            mb::YesNo | mb::Question);
  settings_.set(line::ShowFileErrors, answer == mb::Yes ? 1 : 0);
}

void frmSeeker::wireControls() {
  connect(cmdBranch, &QPushButton::clicked, mnuBranch, &QAction::trigger);
  connect(cmdCopyFiles, &QPushButton::clicked, mnuCopyFiles, &QAction::trigger);
  connect(cmdMyProg, &QToolButton::clicked, this, [this] { RunMyProgram(settings_); });
  // The file finder searches the folder of the folder box.
  connect(cmdWindowsSearch, &QPushButton::clicked, this, [this] { RunSuiteProgram(kFileFinder, txtTreeDirectory->text()); });
  connect(mnuFavouriteLocations, &QAction::triggered, this, &frmSeeker::mnuFile_FavouriteLocations_Click);
  connect(mnuSetOptions, &QAction::triggered, this, &frmSeeker::mnuSetOptions_Click);
  connect(cmdSetOptions, &QPushButton::clicked, mnuSetOptions, &QAction::trigger);
  connect(cmdShowOptions, &QToolButton::clicked, mnuSetOptions, &QAction::trigger);
  connect(cmdFileTemplates, &QPushButton::clicked, this, &frmSeeker::cmdFileTemplates_Click);
  connect(cmdFileInfo, &QPushButton::clicked, this, &frmSeeker::cmdFileInfo_Click);
  connect(cmdFindFile, &QPushButton::clicked, this, &frmSeeker::cmdFindFile_Click);
  connect(cmdFindAFile, &QToolButton::clicked, this, &frmSeeker::cmdFindFile_Click);
  connect(cmdClock, &QToolButton::clicked, this, [] { Host::current().showClock(); });
  connect(cmdSpecial, &QPushButton::clicked, this, &frmSeeker::cmdSpecial_Click);
  connect(cmdHelp, &QToolButton::clicked, this, &frmSeeker::ShowHelpTree);
  connect(cmdInputWindowMore, &QToolButton::clicked, mnuInputWindowMore, &QAction::trigger);
  connect(cmdInputWindowLess, &QToolButton::clicked, mnuInputWindowLess, &QAction::trigger);
  connect(cmdDesktop, &QToolButton::clicked, this, [] { ToggleDesktop(); });
  connect(cmdViewCurrFile, &QToolButton::clicked, this, [this] { ViewListedFile(0); });
  connect(cmdYourEditor, &QToolButton::clicked, this, [this] { EditWithUserEditor(QString(), settings_); });
  connect(cmdCentreOnScreen, &QToolButton::clicked, this, &frmSeeker::cmdCentreOnScreen_Click);
  connect(cmdHistory, &QPushButton::clicked, this, &frmSeeker::cmdHistory_Click);
  connect(cmdExclusions, &QPushButton::clicked, this, [this] {
    EditExclusions(settings_, this);
    activated();
  });
  // A half or share smaller than the window's least size leaves it larger
  // than asked: it is kept inside the work area.
  connect(mnuProgramWindowSize, &QAction::triggered, this, [this] {
    if (ApplyScreenSizeChoice(this)) KeepFrameInsideWorkArea(this);
  });

  connect(cmdExit, &QToolButton::clicked, this, &QWidget::close);
  connect(mnuExitProgram, &QAction::triggered, this, &QWidget::close);
  connect(cmdStart, &QPushButton::clicked, this, &frmSeeker::cmdStart_Click);
  connect(mnuStartSearch, &QAction::triggered, this, [this] {
    if (cmdStart->isEnabled()) cmdStart_Click();
  });
  connect(cmdEscape, &QPushButton::clicked, this, &frmSeeker::cmdEscape_Click);
  // Both tool buttons show the finds of the last search; its summary is a
  // command of the finds window and of the menu.
  connect(cmdSearchResults, &QToolButton::clicked, this, &frmSeeker::ShowFindsList);
  connect(cmdScanInformation, &QToolButton::clicked, this, &frmSeeker::ShowFindsList);
  connect(mnuResults, &QAction::triggered, this, &frmSeeker::ShowFindsList);
  connect(mnuSearchInformation, &QAction::triggered, this, &frmSeeker::showSearchInformation);
  connect(cmdReplaceSections, &QPushButton::clicked, this, &frmSeeker::cmdReplaceSections_Click);
  connect(cmdFindAndReplace, &QToolButton::clicked, this, &frmSeeker::mnuGlobalReplace_Click);
  connect(mnuGlobalReplace, &QAction::triggered, this, &frmSeeker::mnuGlobalReplace_Click);
  connect(cmdEnterFindReplace, &QPushButton::clicked, this, &frmSeeker::cmdEnterFindReplace_Click);
  connect(cmdWildCardSearch, &QPushButton::clicked, this, &frmSeeker::mnuLocate_Click);
  connect(mnuLocate, &QAction::triggered, this, &frmSeeker::mnuLocate_Click);
  connect(mnuEnterStrings, &QAction::triggered, this, &frmSeeker::cmdEnterFindReplace_Click);
  auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (searching())
      cmdEscape_Click();
    else if (consistencyRunning_ && cmdHalt)
      cmdHalt->click();  // the check stops on Esc as on its own button
  });

  for (QCheckBox *box : {chkCaseSensitive, chkHaltAtFinds, chkJustCollectFileNames, chkDoReplace, chkAndConfirm,
                         chkOnlyNegativeFinds, chkOnlySearchCurDir})
    connect(box, &QCheckBox::toggled, this, [this, box] { optionChanged(box); });
  connect(chkUseListOfFilesForSearch, &QCheckBox::toggled, this,
          [this](bool on) { settings_.set(line::UseListOfFiles, on ? 1 : 0); });
  connect(txtFileTemplates, &QLineEdit::textChanged, this, [this](const QString &text) {
    settings_.set(line::FileTemplates, text);
    refreshFileList();
  });
  connect(TreeView1, &FolderTree::folderChosen, this, &frmSeeker::nodeClicked);
  connect(filList, &QListWidget::itemDoubleClicked, this, [this] { ViewListedFile(0); });
  connect(lstFilesForSearch, &QListWidget::itemDoubleClicked, this, [this] { ViewListedFile(1); });
  connect(cmdAddFilesToList, &QPushButton::clicked, this, &frmSeeker::cmdAddFilesToList_Click);
  connect(cmdClear, &QPushButton::clicked, this, &frmSeeker::cmdClear_Click);
  connect(cmdLoad, &QPushButton::clicked, this, &frmSeeker::cmdLoad_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmSeeker::cmdSave_Click);
  filList->installEventFilter(this);
  lstFilesForSearch->installEventFilter(this);
  // The places of the focus ring take its keys.
  for (QWidget *w : std::initializer_list<QWidget *>{txtFileTemplates, txtSearchString, txtReplaceString, TreeView1,
                                                     txtTreeDirectory, txtNamesOfFinds, iGridListBar})
    w->installEventFilter(this);
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarCommand(iGridListBar->row(item)); });
  // Enter on a button presses that button; anywhere else in the window it
  // is the start button's (keyPressEvent).
  for (QAbstractButton *b : findChildren<QAbstractButton *>())
    if (b != cmdStart && !qobject_cast<QCheckBox *>(b)) b->installEventFilter(this);
}

// --- Start-up ---

void frmSeeker::startUp(const QStringList &arguments) {
  settings_.read(SeekerSettings::defaultPath());
  settings_.applyDefaultsForEmptyValues();
  ApplyButtonColour(this, settings_.number(line::ButtonColour));
  QFont menuFont = menuBar()->font();
  if (!settings_.text(line::MenuFontName).isEmpty()) menuFont.setFamily(settings_.text(line::MenuFontName));
  if (settings_.number(line::MenuFontSize) > 0) menuFont.setPointSize(int(settings_.number(line::MenuFontSize)));
  menuFont.setBold(settings_.number(line::MenuFontBold) == 1);
  menuBar()->setFont(menuFont);

  TwipsRect place{int(settings_.number(line::MainLeft)), int(settings_.number(line::MainTop)),
                  int(settings_.number(line::MainWidth)), int(settings_.number(line::MainHeight))};
  // A value never stored puts the window near the work area's top left
  // corner at the least size; applyMinimumSize then grows it to show every
  // control whole.
  if (const std::optional<TwipsRect> area = workAreaOf(this)) place = firstMainPlacement(place, *area);
  restoreWindowPlacement(this, place, this);
  ReadSystemFolders();

  updatingBoxes_ = true;
  chkCaseSensitive->setChecked(settings_.number(line::CaseSensitive) == 1);
  chkOnlySearchCurDir->setChecked(settings_.number(line::OnlySearchCurrentDir) != 0);
  chkHaltAtFinds->setChecked(settings_.number(line::HaltAtFinds) == 1);
  if (settings_.number(line::JustCollectFileNames) == 1) {
    chkJustCollectFileNames->setChecked(true);
    chkHaltAtFinds->setChecked(false);
    settings_.set(line::HaltAtFinds, 0);
  }
  chkOnlyNegativeFinds->setChecked(settings_.number(line::OnlyNegativeFinds) == 1);
  txtSearchString->setText(settings_.text(line::SearchString));
  txtReplaceString->setText(settings_.text(line::ReplaceString));
  txtFileTemplates->setText(settings_.text(line::FileTemplates));
  cmdEscape->setEnabled(false);
  chkDoReplace->setChecked(settings_.number(line::DoReplace) == 1);
  chkAndConfirm->setChecked(settings_.number(line::ConfirmReplacements) == 1);
  updatingBoxes_ = false;

  // The start folder: the command line's, else the stored one, else the
  // process's current folder.
  const QString argument = arguments.join(QLatin1Char(' '));
  QString start = argument;
  if (start.size() >= 2 && start.startsWith(QLatin1Char('"')) && start.endsWith(QLatin1Char('"')))
    start = start.mid(1, start.size() - 2);
  if (!start.isEmpty()) start = QFileInfo(start).absoluteFilePath();
  // A folder that is not there is named, so that a mistyped path does not
  // leave the user looking at another folder without a word.
  if (!start.isEmpty() && !QFileInfo::exists(start)) ShowCannotLocate(argument, CannotLocateForm::Brief);
  if (start.isEmpty() || !QFileInfo(start).isDir()) {
    start = settings_.text(line::StartFolder);
    if (start.isEmpty() || !QFileInfo(start).isDir()) start = QDir::currentPath();
  }
  start = QDir::cleanPath(start);
  settings_.set(line::StartFolder, start);
  currentPath_ = start;
  QCoreApplication::processEvents();
  QDir::setCurrent(start);
  TreeView1->FillDriveTree();
  TreeView1->SetTreePath(start);
  selectFolder(start);

  setWindowTitle(QStringLiteral("VH_Seeker;   Date: ") +
                 formatDate(QDate::currentDate(), QStringLiteral("dddd, d mmmm yyyy")) + QStringLiteral("   Time: ") +
                 formatTime(QTime::currentTime(), QStringLiteral("hh:mm")));
  if (!txtSearchString->text().isEmpty()) txtSearchString->selectAll();
  ApplyListColour();
  BuildListBar();
  chkUseListOfFilesForSearch->setChecked(settings_.number(line::UseListOfFiles) == 1);
  ApplyDesktopFont();
  if (settings_.number(line::UseListOfFiles) == 1) LoadListOfFiles();
  // A window placed smaller than its controls need grows to show them.
  applyMinimumSize();
  FitFormIntoWorkArea(this, this);
}

void frmSeeker::ApplyListColour() {
  // 0 is what a file that never chose a colour holds (the colour window
  // refuses black): the boxes keep their own colour.
  const qint64 colour = settings_.number(line::ListColour);
  if (colour == 0) return;
  const QColor c = colourFromValue(long(colour));
  for (QWidget *w : std::initializer_list<QWidget *>{TreeView1, filList, txtFileTemplates, txtSearchString,
                                                     txtReplaceString, txtFilesWithFinds, txtNamesOfFinds,
                                                     txtTreeDirectory, lstFilesForSearch}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
  }
}

void frmSeeker::ApplyDesktopFont() {
  const QString name = settings_.text(line::DesktopFontName);
  const qint64 size = settings_.number(line::DesktopFontSize);
  for (QWidget *w : std::initializer_list<QWidget *>{TreeView1, txtFileTemplates, txtSearchString, txtReplaceString,
                                                     lstFilesForSearch, txtTreeDirectory, txtNamesOfFinds, filList}) {
    QFont f = w->font();
    if (!name.trimmed().isEmpty()) f.setFamily(name);
    if (size > 0) f.setPointSize(int(size));
    w->setFont(f);
  }
}

void frmSeeker::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  QTimer::singleShot(0, this, &frmSeeker::firstActivation);
}

void frmSeeker::firstActivation() {
  if (firstActivation_) {
    firstActivation_ = false;
    if (settings_.number(line::ShowStringsAtStart) == 1) {
      cmdEnterFindReplace_Click();
      applyConfirmationCoupling();
    }
  }
  activated();
}

void frmSeeker::activated() {
  // The windows opened from here (the sections window, also through the
  // options of the strings and file-types windows) may have set the
  // confirm switch that this box shows.
  updatingBoxes_ = true;
  chkAndConfirm->setChecked(settings_.number(line::ConfirmReplacements) == 1);
  updatingBoxes_ = false;
  if (modalAnswer != 99) txtSearchString->setFocus();
  modalAnswer = 0;
}

// --- Layout ---

int frmSeeker::captionWidth(const QPushButton *button) {
  QString caption = button->text();
  caption.remove(QLatin1Char('&'));
  const QStyle *style = button->style();
  const int padding = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                           style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
  return button->fontMetrics().horizontalAdvance(caption) + padding;
}

void frmSeeker::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  Form_Resize();
}

SeekerLayoutInput frmSeeker::layoutInput() const {
  const QWidget *client = centralWidget();
  SeekerLayoutInput in;
  in.clientWidth = pixelsToTwips(client->width());
  in.clientHeight = pixelsToTwips(client->height());
  in.toolbarHeight = 500;
  in.sideBarWidth = sideBarWidth_;
  in.stripHeight = kStripHeightTwips;
  // The stored width is measured in the design's font; fonts at hand that
  // are wider widen every step alike, so the narrowest frame still shows
  // its controls whole and each step of the input-window commands shows.
  const int needed = pixelsToTwips(std::max(Frame1->minimumSizeHint().width(), Frame2->minimumSizeHint().width()));
  in.inputFrameWidth = int(settings_.number(line::InputFrameWidth));
  in.inputFrameScale = inputFrameScale(needed);
  in.frame1Height = pixelsToTwips(Frame1->sizeHint().height());
  in.folderBoxHeight = pixelsToTwips(txtTreeDirectory->sizeHint().height());
  in.fileBoxHeight = in.folderBoxHeight;
  in.branchButtonHeight = pixelsToTwips(cmdBranch->sizeHint().height());
  in.buttonHeight = in.branchButtonHeight;
  in.label3Width = pixelsToTwips(Label3->sizeHint().width() + 6);
  in.label4Width = pixelsToTwips(Label4->sizeHint().width() + 6);
  in.findWidth = pixelsToTwips(captionWidth(cmdFindFile));
  in.infoWidth = pixelsToTwips(captionWidth(cmdFileInfo));
  in.copyWidth = pixelsToTwips(captionWidth(cmdCopyFiles));
  in.searchWidth = pixelsToTwips(captionWidth(cmdWindowsSearch));
  in.frame2MinHeight = pixelsToTwips(Frame2->minimumSizeHint().height());
  return in;
}

void frmSeeker::applyMinimumSize() {
  // The buttons in rows are as wide as their captions, not the style's
  // wider least button, so that the window can take half of a screen.
  for (QPushButton *b : {cmdSave, cmdAddFilesToList, cmdClear, cmdLoad}) b->setMinimumWidth(captionWidth(b));
  // The side bar gives way in a window too narrow for it (Form_Resize).
  SeekerLayoutInput in = layoutInput();
  in.sideBarWidth = 0;
  const QSize least = seekerMinimumClient(in);
  centralWidget()->setMinimumSize(twipsToPixels(least.width()), twipsToPixels(least.height()));
  if (layout()) layout()->activate();
  const QSize size = this->size().expandedTo(minimumSizeHint());
  if (size != this->size()) resize(size);
}

void frmSeeker::Form_Resize() {
  QWidget *client = centralWidget();
  SeekerLayoutInput in = layoutInput();
  // A window too narrow for the side bar beside the search's controls (half
  // a small screen, say) hides it; the focus ring then passes it over.
  const bool room = pixelsToTwips(client->width()) >= seekerMinimumClient(in).width();
  if (!room) in.sideBarWidth = 0;
  lblListBar->setVisible(room);
  iGridListBar->setVisible(room && iGridListBar->count() > 0);
  const SeekerLayout l = computeSeekerLayout(in);

  filToolbar->setGeometry(0, 0, client->width(), twipsToPixels(in.toolbarHeight));
  const int size = twipsToPixels(in.toolbarHeight) - 4;
  int x = 2;
  for (QToolButton *b : {cmdExit, cmdCentreOnScreen, cmdClock, cmdFindAFile, cmdHelp, cmdShowOptions, cmdMyProg,
                         cmdInputWindowLess, cmdInputWindowMore, cmdViewCurrFile, cmdYourEditor, cmdSearchResults,
                         cmdScanInformation, cmdFindAndReplace}) {
    b->setGeometry(x, 2, size, size);
    x += size + 2;
  }
  cmdDesktop->setGeometry(twipsToPixels(l.desktopButtonRight) - size, 2, size, size);
  lblListBar->setGeometry(0, twipsToPixels(in.toolbarHeight), twipsToPixels(in.sideBarWidth),
                          twipsToPixels(in.stripHeight));
  iGridListBar->setGeometry(px(l.sideBar));
  WholeFrame->setGeometry(px(l.wholeFrame));
  Frame1->setGeometry(px(l.frame1));
  Frame2->setGeometry(px(l.frame2));
  filList->setGeometry(px(l.fileList));
  TreeView1->setGeometry(px(l.tree));
  cmdBranch->setGeometry(px(l.branchButton));
  Label3->setGeometry(px(l.folderLabel));
  txtTreeDirectory->setGeometry(px(l.folderBox));
  Label4->setGeometry(px(l.fileLabel));
  txtNamesOfFinds->setGeometry(px(l.fileBox));
  cmdFindFile->setGeometry(px(l.findButton));
  cmdFileInfo->setGeometry(px(l.infoButton));
  cmdCopyFiles->setGeometry(px(l.copyButton));
  cmdWindowsSearch->setGeometry(px(l.searchButton));
}

// --- Folders and the file list ---

void frmSeeker::selectFolder(const QString &folder) {
  dir1_ = folder;
  currentPath_ = folder;
  txtTreeDirectory->setText(folder);
  refreshFileList();
}

void frmSeeker::nodeClicked(const QString &key) {
  if (key.endsWith(QLatin1String("RECYCLED"), Qt::CaseInsensitive)) return;
  selectFolder(key);
}

void frmSeeker::refreshFileList() {
  filList->clear();
  filList->addItems(filesOfFolder(dir1_, txtFileTemplates->text()));
  if (filList->count() > 0) filList->setCurrentRow(0);
}

void frmSeeker::ViewListedFile(int which) {
  QString path;
  const QString prefix = dir1_.endsWith(QLatin1Char('/')) ? dir1_ : dir1_ + QLatin1Char('/');
  if (which == 0) {
    const QListWidgetItem *it = filList->currentItem();
    if (!it) return;
    path = prefix + it->text();
  } else {
    const QListWidgetItem *it = lstFilesForSearch->currentItem();
    if (!it) return;
    const QString entry = it->text();
    const qsizetype bar = entry.indexOf(QStringLiteral("  |  "));
    if (bar > 0) {
      QString folder = entry.mid(bar + 5);
      if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
      path = folder + entry.left(bar);
    } else {
      path = QDir::isAbsolutePath(entry) ? entry : prefix + entry;
    }
  }
  if (ViewFileByType(path, 0, txtSearchString->text(), settings_)) activated();
}

// --- The list of files for search ---

void frmSeeker::cmdAddFilesToList_Click() {
  for (int i = 0; i < filList->count(); ++i)
    if (filList->item(i)->isSelected()) lstFilesForSearch->addItem(filList->item(i)->text());
}

void frmSeeker::cmdClear_Click() {
  if (msgBox(QStringLiteral("Empty list on right of files?"), mb::YesNo | mb::Exclamation | mb::DefaultButton2) ==
      mb::Yes)
    lstFilesForSearch->clear();
}

void frmSeeker::cmdLoad_Click() {
  const std::optional<QString> chosen =
      askListFile(false, QStringLiteral("Load list of file names"), settings_.text(line::ListOfFilesPath));
  if (!chosen) return;
  settings_.set(line::ListOfFilesPath, *chosen);
  LoadListOfFiles();
}

void frmSeeker::cmdSave_Click() {
  const std::optional<QString> chosen =
      askListFile(true, QStringLiteral("Save list of file names to disk"), settings_.text(line::ListOfFilesPath));
  if (!chosen) return;
  settings_.set(line::ListOfFilesPath, *chosen);
  QStringList lines;
  for (int i = 0; i < lstFilesForSearch->count(); ++i) lines << lstFilesForSearch->item(i)->text();
  QString error;
  // Whole or not at all: the old list stays until the new one is written.
  if (!writeListFile(*chosen, lines, &error)) ReportFailedSave(*chosen, error);
}

void frmSeeker::LoadListOfFiles() {
  lstFilesForSearch->clear();
  const ListFileContents read = readListFile(settings_.text(line::ListOfFilesPath));
  for (const QString &entry : read.lines) lstFilesForSearch->addItem(entry);
}

// --- Keys of the lists ---

void frmSeeker::keyPressEvent(QKeyEvent *event) {
  // The start button is the window's default button: Enter that no control
  // takes for itself starts a search (the string boxes, the templates and
  // folder boxes, the check boxes and the lists pass it on).
  const KeyCode code = keyCodeOf(*event);
  if (code.key == vk::Enter && code.shift == 0) {
    if (cmdStart->isEnabled()) cmdStart_Click();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool frmSeeker::eventFilter(QObject *watched, QEvent *event) {
  // The ring's keys come before the menus' mnemonics and shortcuts.
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const KeyCode code = keyCodeOf(*key);
    const bool ring = (code.key == 'S' && code.shift == (shift::Ctrl | shift::Alt)) || (code.key == 'X' && code.shift == shift::Alt);
    const bool desktop = code.key == 'D' || code.key == 'X';
    const bool inBoxOrList = watched == txtSearchString || watched == txtReplaceString || watched == filList ||
                             watched == lstFilesForSearch;
    const bool listBar = watched == iGridListBar &&
                         (((code.key == vk::Space || code.key == vk::Enter) && code.shift == 0) ||
                          (code.key == 'E' && code.shift == shift::Ctrl) || (code.key == vk::F1 && code.shift == shift::Ctrl));
    if (ring || listBar || (desktop && inBoxOrList && code.shift == (shift::Ctrl | shift::Alt))) {
      if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return false;
      }
      if (mainWindowKey(watched, key)) return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    if (auto *button = qobject_cast<QAbstractButton *>(watched)) {
      const KeyCode code = keyCodeOf(*static_cast<QKeyEvent *>(event));
      if (code.key == vk::Enter && code.shift == 0) {
        if (button->isEnabled()) button->click();
        return true;
      }
    }
  }
  if (event->type() == QEvent::KeyPress && (watched == filList || watched == lstFilesForSearch)) {
    const KeyCode code = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (code.key == vk::Space && code.shift == 0) {
      ViewListedFile(watched == filList ? 0 : 1);
      return true;
    }
    if (watched == lstFilesForSearch && code.key == vk::Delete && code.shift == 0) {
      delete lstFilesForSearch->takeItem(lstFilesForSearch->currentRow());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// --- Options ---

void frmSeeker::optionChanged(QCheckBox *box) {
  if (updatingBoxes_) return;
  const int on = box->isChecked() ? 1 : 0;
  updatingBoxes_ = true;
  auto clear = [&](QCheckBox *other, int settingLine) {
    other->setChecked(false);
    settings_.set(settingLine, 0);
  };
  if (box == chkCaseSensitive) {
    settings_.set(line::CaseSensitive, on);
    if (locateWindow_) {
      // The locate box would echo its own toggle back into this window.
      const QSignalBlocker quiet(locateWindow_->Check1);
      locateWindow_->Check1->setChecked(on == 1);
    }
  } else if (box == chkHaltAtFinds) {
    settings_.set(line::HaltAtFinds, on);
    if (on) clear(chkJustCollectFileNames, line::JustCollectFileNames);
  } else if (box == chkJustCollectFileNames) {
    settings_.set(line::JustCollectFileNames, on);
    if (on) {
      clear(chkHaltAtFinds, line::HaltAtFinds);
      clear(chkDoReplace, line::DoReplace);
    }
  } else if (box == chkDoReplace) {
    settings_.set(line::DoReplace, on);
    if (on) clear(chkJustCollectFileNames, line::JustCollectFileNames);
  } else if (box == chkAndConfirm) {
    settings_.set(line::ConfirmReplacements, on);
    if (on) {
      chkHaltAtFinds->setChecked(true);
      settings_.set(line::HaltAtFinds, 1);
      clear(chkJustCollectFileNames, line::JustCollectFileNames);
    } else {
      clear(chkDoReplace, line::DoReplace);
    }
  } else if (box == chkOnlyNegativeFinds) {
    settings_.set(line::OnlyNegativeFinds, on);
  } else if (box == chkOnlySearchCurDir) {
    settings_.set(line::OnlySearchCurrentDir, on);
  }
  updatingBoxes_ = false;
}

void frmSeeker::applyConfirmationCoupling() {
  updatingBoxes_ = true;
  // The windows that ran before may have set the switch itself.
  chkAndConfirm->setChecked(settings_.number(line::ConfirmReplacements) == 1);
  if (settings_.number(line::ConfirmReplacements) == 1) {
    chkHaltAtFinds->setChecked(true);
    settings_.set(line::HaltAtFinds, 1);
  } else {
    chkDoReplace->setChecked(false);
    settings_.set(line::DoReplace, 0);
  }
  updatingBoxes_ = false;
}

// --- The search ---

void frmSeeker::mnuOptions_Consistency_Click() {
  if (searching() || consistencyRunning_) return;
  if (!templatesNameMedia(txtFileTemplates->text())) {
    msgBox(QStringLiteral("File consistency checks whether\r\n\r\n1)  WAV and MP3 files or \r\n2) JPG, GIF and BMP files\r\n\r\n"
                          "are corrupt or not. Select an appropriate\r\nfile Template on right to do this."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (!dateFilterUsable()) return;
  const QString folder = QDir::cleanPath(dir1_.isEmpty() ? txtTreeDirectory->text() : dir1_);
  if (!frameFileConsistency) {
    frameFileConsistency = objectNamed(new QFrame(centralWidget()), "frameFileConsistency");
    frameFileConsistency->setFrameShape(QFrame::Panel);
    frameFileConsistency->setAutoFillBackground(true);
    auto *grid = new QGridLayout(frameFileConsistency);
    auto row = [&](const QString &caption, QLabel *&value, int r) {
      grid->addWidget(new QLabel(caption, frameFileConsistency), r, 0);
      value = new QLabel(frameFileConsistency);
      grid->addWidget(value, r, 1);
    };
    row(QStringLiteral("Outset directory"), lblConsistencyOutset, 0);
    row(QStringLiteral("Current directory"), lblConsistencyFolder, 1);
    row(QStringLiteral("Current file"), lblConsistencyFile, 2);
    row(QStringLiteral("File number"), lblCurrentFile, 3);
    grid->addWidget(new QLabel(QStringLiteral("Log file with inconsistency information"), frameFileConsistency), 4, 0, 1, 2);
    rtfConsistencyLog = objectNamed(new QPlainTextEdit(frameFileConsistency), "rtfConsistencyLog");
    rtfConsistencyLog->setReadOnly(true);
    grid->addWidget(rtfConsistencyLog, 5, 0, 1, 2);
    grid->setRowStretch(5, 1);
    cmdHalt = objectNamed(new QPushButton(QStringLiteral("Halt check"), frameFileConsistency), "cmdHalt");
    grid->addWidget(cmdHalt, 6, 0, 1, 2);
    connect(cmdHalt, &QPushButton::clicked, this, [this] {
      consistencyStop_ = true;
      frmInterrupt::showNotice(this, QStringLiteral("User pressed Escape! Process cancelled."));
    });
  }
  lblConsistencyOutset->setText(folder);
  for (QLabel *l : {lblConsistencyFolder, lblConsistencyFile, lblCurrentFile}) l->clear();
  rtfConsistencyLog->clear();
  // Centred in the window, a little above its middle.
  const QRect client = centralWidget()->rect();
  const QSize size = QSize(std::max(400, client.width() / 2), 420).boundedTo(client.size() - QSize(80, 80));
  frameFileConsistency->setGeometry(QRect(QPoint((client.width() - size.width()) / 2,
                                                 std::max(0, (client.height() - size.height()) / 2 - twipsToPixels(360))),
                                          size));
  frameFileConsistency->show();
  frameFileConsistency->raise();
  if (msgBox(QStringLiteral("Begin file consistency check now ?"), mb::YesNo | mb::Question) != mb::Yes) {
    frameFileConsistency->hide();
    return;
  }
  ConsistencyRequest r;
  r.startFolder = folder;
  r.templates = txtFileTemplates->text();
  r.onlyStartFolder = chkOnlySearchCurDir->isChecked();
  const SearchRequest search = searchRequest();
  r.date = search.date;
  r.exclusionsOn = search.exclusionsOn;
  r.exclusions = search.exclusions;
  const QDateTime started = QDateTime::currentDateTime();
  rtfConsistencyLog->setPlainText(consistencyLogHeading(folder, started));
  qsizetype logged = 0;
  consistencyRunning_ = true;
  consistencyStop_ = false;
  cmdHalt->setEnabled(true);
  cmdHalt->setFocus();
  const ConsistencyOutcome o = runConsistencyCheck(
      r, &consistencyStop_, [&](const QString &dir, const QString &file, const ConsistencyOutcome &soFar) {
        lblConsistencyFolder->setText(dir);
        lblConsistencyFile->setText(file);
        showConsistencyCount(soFar, logged);
        QCoreApplication::processEvents();
      });
  consistencyRunning_ = false;
  showConsistencyCount(o, logged);
  frmShowText::showText(QString(), consistencyLog(folder, started, o), this);
  if (!o.notChecked.isEmpty())
    msgBox(QStringLiteral("%1 file(s) could not be checked: this system has no decoder for them.\r\n\r\n"
                          "Install the GStreamer plugins to check sounds.")
               .arg(o.notChecked.size()),
           mb::OkOnly | mb::Information);
  frameFileConsistency->hide();
  activated();
}

void frmSeeker::showConsistencyCount(const ConsistencyOutcome &soFar, qsizetype &logged) {
  lblCurrentFile->setText(consistencyFileNumber(soFar));
  // The log grows by each file that failed.
  QString more;
  for (; logged < soFar.failed.size(); ++logged) more += consistencyLogEntry(soFar.failed[logged]);
  if (more.isEmpty()) return;
  QTextCursor end(rtfConsistencyLog->document());
  end.movePosition(QTextCursor::End);
  end.insertText(more);
}

void frmSeeker::mnuEdit_PdfViewer_Click() {
  const QString current = QDir::currentPath();
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Open;
  ask.title = QStringLiteral("Specify your PDF viewer");
  ask.fileName = settings_.text(line::PdfViewer);
  ask.filters = {QStringLiteral("Program files (*.exe)"), QStringLiteral("All files (*.*)")};
  // A cancelled choice changes nothing and says nothing.
  const std::optional<QString> chosen = RunFileDialog(ask);
  QDir::setCurrent(current);
  if (!chosen || chosen->isEmpty()) return;
  settings_.set(line::PdfViewer, *chosen);
  msgBox(QStringLiteral("PDF viewer set to this program: \r\n\r\n") + *chosen + QStringLiteral("\t\r\n"),
         mb::OkOnly | mb::Information);
}

bool frmSeeker::chooseFontLines(int nameLine, int sizeLine) {
  QFont initial(settings_.text(nameLine));
  if (settings_.number(sizeLine) > 0) initial.setPointSize(int(settings_.number(sizeLine)));
  const std::optional<QFont> chosen = ChooseFont(this, initial);
  if (!chosen || chosen->family().isEmpty()) return false;
  settings_.set(nameLine, chosen->family());
  settings_.set(sizeLine, qRound(chosen->pointSizeF()));
  return true;
}

void frmSeeker::chooseListColour(int settingLine) {
  long colour = long(settings_.number(settingLine));
  // A cancelled dialog, or black, changes nothing.
  if (!ChooseColourSetting(this, true, colour) || colour == 0) return;
  settings_.set(settingLine, qint64(colour));
  if (settingLine == line::ListColour) ApplyListColour();
}

void frmSeeker::stepInputFrame(bool wider) {
  const int width = int(settings_.number(line::InputFrameWidth));
  const int next = nextInputFrameWidth(width < kInputFrameMin ? kInputFrameMin : width, wider);
  settings_.set(line::InputFrameWidth, next);
  Form_Resize();
}

void frmSeeker::ShowHelpTree() {
  seeker::ShowHelpTree(this);
  activated();
}

void frmSeeker::cmdSpecial_Click() {
  // The codes the search and the replacing turn into their characters.
  const SpecialCodeChoice choice = frmSpecial::choose(finderSpecialCodes(), {true, true}, this);
  if (choice.text.isEmpty()) {
    activated();
    return;
  }
  QLineEdit *box = choice.target == 1 ? txtReplaceString : txtSearchString;
  box->insert(choice.text);
  box->setFocus();
  modalAnswer = 99;
  activated();
}

void frmSeeker::cmdCentreOnScreen_Click() {
  const std::optional<TwipsRect> area = workAreaOf(this);
  if (!area) return;
  if (isMaximized()) showNormal();
  // 95 % of the work area, centred in it.
  TwipsRect place;
  place.width = area->width / 10 * 95 / 10;
  place.height = area->height / 10 * 95 / 10;
  place.left = area->left + (area->width - place.width) / 2;
  place.top = area->top + (area->height - place.height) / 2;
  applyPlacement(this, place);
}

void frmSeeker::cmdFindFile_Click() {
  if (searching()) return;
  const QString folder = QDir::cleanPath(txtTreeDirectory->text());
  QDir::setCurrent(folder);
  frmFileFind::showWindow(settings_, folder, this);
  // The window may have deleted files of this list or copied files into
  // its folder; the file that was current stays current while it is there.
  const QString current = filList->currentItem() ? filList->currentItem()->text() : QString();
  refreshFileList();
  if (!current.isEmpty())
    if (const QList<QListWidgetItem *> same = filList->findItems(current, Qt::MatchExactly); !same.isEmpty())
      filList->setCurrentItem(same.first());
  activated();
}

void frmSeeker::cmdFileInfo_Click() {
  const QListWidgetItem *it = filList->currentItem();
  if (!it) return;
  const QString prefix = dir1_.endsWith(QLatin1Char('/')) ? dir1_ : dir1_ + QLatin1Char('/');
  ShowSeekerFileInformation(fileInformationTexts(prefix + it->text(), QDateTime::currentDateTime()), this,
                            [this] { ViewListedFile(0); });
  activated();
}

void frmSeeker::mnuSetOptions_Click() {
  if (searching()) return;
  frmOptions::edit(settings_, this, [this] {
    if (frmReplaceSections::ask(settings_, sectionToFind, sectionToReplace, this)) sectionsMode = true;
  });
  applyConfirmationCoupling();
  activated();
}

void frmSeeker::cmdFileTemplates_Click() {
  if (searching()) return;
  frmFileTemplates::edit(settings_, this);
  txtFileTemplates->setText(settings_.text(line::FileTemplates));
  refreshFileList();
  // The box shows what the search will do, also when the window switched
  // collecting off.
  const bool collect = settings_.number(line::JustCollectFileNames) == 1;
  updatingBoxes_ = true;
  chkJustCollectFileNames->setChecked(collect);
  if (collect) {
    chkHaltAtFinds->setChecked(false);
    settings_.set(line::HaltAtFinds, 0);
  }
  updatingBoxes_ = false;
  activated();
}

void frmSeeker::cmdHistory_Click() {
  const frmHistory::Pick pick =
      frmHistory::choose(settings_, txtSearchString->text(), txtReplaceString->text(), &unfoundStrings_, this);
  if (!pick.text.isEmpty()) (pick.toReplace ? txtReplaceString : txtSearchString)->setText(pick.text);
  activated();
}

void frmSeeker::mnuLocate_Click() {
  // The window is one: asked for again, the open one comes to the front
  // with its finds and the folder it searches.
  if (locateWindow_) {
    locateWindow_->showNormal();
    locateWindow_->raise();
    locateWindow_->activateWindow();
    return;
  }
  const QString folder = QDir::cleanPath(txtTreeDirectory->text());
  QDir::setCurrent(folder);
  locateWindow_ = frmLocate::open(settings_, folder, &unfoundStrings_, this);
  // The search runs with the flag that either window sets, so both boxes
  // show it.
  connect(locateWindow_, &frmLocate::caseSensitiveChanged, this, [this](bool on) {
    updatingBoxes_ = true;
    chkCaseSensitive->setChecked(on);
    updatingBoxes_ = false;
  });
}

void frmSeeker::cmdEnterFindReplace_Click() {
  if (searching()) return;
  SearchStrings current;
  current.find = txtSearchString->text();
  current.replace = txtReplaceString->text();
  current.templates = txtFileTemplates->text();
  current.doReplace = settings_.number(line::DoReplace) == 1;
  current.confirm = settings_.number(line::ConfirmReplacements) == 1;
  current.caseSensitive = settings_.number(line::CaseSensitive) == 1;
  current.halt = settings_.number(line::HaltAtFinds) == 1;
  current.collect = settings_.number(line::JustCollectFileNames) == 1;
  const std::optional<SearchStrings> v = frmFindReplaceStrings::ask(settings_, current, this);
  if (v) {
    txtSearchString->setText(v->find);
    txtReplaceString->setText(v->replace);
    if (!v->templates.trimmed().isEmpty()) txtFileTemplates->setText(v->templates);
    settings_.set(line::DoReplace, v->doReplace ? 1 : 0);
    settings_.set(line::ConfirmReplacements, v->confirm ? 1 : 0);
    settings_.set(line::CaseSensitive, v->caseSensitive ? 1 : 0);
    settings_.set(line::HaltAtFinds, v->halt ? 1 : 0);
    settings_.set(line::JustCollectFileNames, v->collect ? 1 : 0);
    // The boxes follow, with their own coupling.
    chkDoReplace->setChecked(v->doReplace);
    chkAndConfirm->setChecked(v->confirm);
    chkCaseSensitive->setChecked(v->caseSensitive);
    chkHaltAtFinds->setChecked(v->halt);
    chkJustCollectFileNames->setChecked(v->collect);
  } else {
    // Its options window may have set the confirm switch in the sections window.
    updatingBoxes_ = true;
    chkAndConfirm->setChecked(settings_.number(line::ConfirmReplacements) == 1);
    updatingBoxes_ = false;
  }
  activated();
}

void frmSeeker::mnuGlobalReplace_Click() {
  if (searching()) return;
  const QString templates = txtFileTemplates->text().toLower();
  if (templates.contains(QLatin1String(".doc"))) {
    msgBox(QStringLiteral("File template contains the extension \".doc(x)\"\t\r\n\r\n"
                          "Global Find / Replace operations are not possible with these file types\r\n\r\n"
                          "[ these are Microsoft Word files ]\r\n"),
           mb::OkOnly | mb::Critical);
    return;
  }
  const QString folder = QDir::cleanPath(txtTreeDirectory->text());
  QDir::setCurrent(folder);
  frmReplace::showWindow(settings_, folder, txtFileTemplates->text(), this);
  activated();
}

void frmSeeker::cmdReplaceSections_Click() {
  if (searching()) return;
  if (!frmReplaceSections::ask(settings_, sectionToFind, sectionToReplace, this)) {
    // Its confirm box is this window's "Confirm all replacements ?", also
    // when the window was cancelled: the start button's question reads it.
    updatingBoxes_ = true;
    chkAndConfirm->setChecked(settings_.number(line::ConfirmReplacements) == 1);
    updatingBoxes_ = false;
    activated();
    return;
  }
  sectionsMode = true;
  updatingBoxes_ = true;
  chkDoReplace->setChecked(false);
  settings_.set(line::DoReplace, 0);
  const bool confirm = settings_.number(line::ConfirmReplacements) == 1;
  chkHaltAtFinds->setChecked(confirm);
  chkAndConfirm->setChecked(confirm);
  settings_.set(line::HaltAtFinds, confirm ? 1 : 0);
  updatingBoxes_ = false;
  StartSearch();
  cmdStart->setEnabled(true);
}

void frmSeeker::cmdStart_Click() {
  // One run at a time: a consistency check lets the window's events run.
  if (searching() || consistencyRunning_) return;
  // The switch the search reads, which the sections window also sets.
  if (settings_.number(line::ConfirmReplacements) != 1 && sectionsMode) {
    const QString text = QStringLiteral("You are about to replace sections of text\t\r\nwithout confirmation.\r\n\r\n"
                                        "Do you wish to proceed ?");
    if (msgBox(text, mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  }
  if (ConfirmAllFilesTemplate(txtFileTemplates->text())) StartSearch();
  cmdStart->setEnabled(true);
}

SearchRequest frmSeeker::searchRequest() const {
  SearchRequest r;
  r.startFolder = searchRoot_;
  r.templates = txtFileTemplates->text();
  r.findString = findString_;
  r.caseSensitive = settings_.number(line::CaseSensitive) == 1;
  r.haltAtFinds = settings_.number(line::HaltAtFinds) == 1;
  r.askToContinue = settings_.number(line::AskContinueAfterHalt) == 1;
  r.justCollect = settings_.number(line::JustCollectFileNames) == 1;
  r.onlyNegative = settings_.number(line::OnlyNegativeFinds) == 1;
  // The box, ticked by any value but 0 of its line.
  r.onlyStartFolder = chkOnlySearchCurDir->isChecked();
  r.useListOfFiles = settings_.number(line::UseListOfFiles) == 1;
  for (int i = 0; i < lstFilesForSearch->count(); ++i) r.listOfFiles << lstFilesForSearch->item(i)->text();
  r.date.on = settings_.number(line::DateFilterOn) == 1;
  r.date.year = settings_.text(line::DateFilterYear).trimmed().toInt();
  r.date.month = int(settings_.number(line::DateFilterMonth));
  r.date.day = settings_.text(line::DateFilterDay).trimmed().toInt();
  r.date.after = settings_.number(line::DateFilterAfter) == 1;
  r.exclusionsOn = settings_.number(line::ExclusionsOn) == 1;
  for (int n = line::FirstExclusion; n <= line::LastExclusion; ++n) r.exclusions << settings_.text(n);
  r.htmlAsHtml = settings_.number(line::HtmlAsHtml) == 1;
  r.docWithWord = settings_.number(line::LoadDocWithWord) == 1;
  r.doReplace = settings_.number(line::DoReplace) == 1 && !sectionsMode;
  r.confirmReplacements = settings_.number(line::ConfirmReplacements) == 1;
  r.replaceString = replaceString_;
  r.sectionsMode = sectionsMode;
  r.confirmSections = settings_.number(line::ConfirmReplacements) == 1;
  r.sectionToFind = sectionToFind;
  r.sectionToReplace = sectionToReplace;
  return r;
}

void frmSeeker::setRunningColours(bool running) {
  for (QWidget *w : std::initializer_list<QWidget *>{txtTreeDirectory, txtNamesOfFinds, Label3, Label4})
    setBack(w, running ? kRunningBack : kIdleBack);
}

void frmSeeker::showProgress() {
  if (!engine_) return;
  const SearchProgress p = engine_->progress();
  if (!p.folder.isEmpty()) txtTreeDirectory->setText(p.folder);
  txtNamesOfFinds->setText(p.file);
  txtFilesWithFinds->setText(QString::number(sectionsMode ? p.replacementCount : p.filesWithFinds));

}

bool frmSeeker::dateFilterUsable() {
  // A day or year the filter cannot use would pass or refuse files at
  // random: neither a search nor a check starts on it.
  if (settings_.number(line::DateFilterOn) == 1 &&
      (!validFilterDay(settings_.text(line::DateFilterDay)) || !validFilterYear(settings_.text(line::DateFilterYear)))) {
    msgBox(QStringLiteral("The date filter is on, but its day (\"") + settings_.text(line::DateFilterDay) +
               QStringLiteral("\") or year (\"") + settings_.text(line::DateFilterYear) +
               QStringLiteral("\") is not valid.\r\n\r\nSet the date in \"Set values for options\" (F3)."),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  return true;
}

void frmSeeker::StartSearch() {
  if (searching() || consistencyRunning_) return;
  const bool replacing = settings_.number(line::DoReplace) == 1;
  if (replacing && !sectionsMode) {
    if (settings_.number(line::ConfirmReplacements) == 0) {
      const QString text = QStringLiteral("Carry out this replacement without confirmation?\t\r\n\r\nFind:     \t") +
                           txtSearchString->text() + QStringLiteral("\r\n\r\nReplace:\t") + txtReplaceString->text() +
                           QStringLiteral("\r\n");
      if (msgBox(text, mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
    }
    // An empty string would be "found" at the start of every file.
    if (txtSearchString->text().isEmpty()) {
      msgBox(QStringLiteral("The string to find is empty: there is nothing to replace."), mb::OkOnly | mb::Exclamation);
      return;
    }
  }
  if (!dateFilterUsable()) return;
  // The sections window refuses such a section at "&Proceed", but keeps
  // it after "&Cancel" with the mode still on.
  if (sectionsMode && sectionToFind.trimmed().isEmpty()) {
    msgBox(QStringLiteral("Text to find (in box on left above) is empty!"), mb::OkOnly | mb::Critical);
    return;
  }

  QApplication::setOverrideCursor(Qt::WaitCursor);
  cmdStart->setEnabled(false);
  searchRoot_ = QDir::cleanPath(txtTreeDirectory->text());
  dir1_ = searchRoot_;
  QDir::setCurrent(searchRoot_);
  finds_.clear();
  findString_ = txtSearchString->text();
  replaceString_ = txtReplaceString->text();
  lastFindString_ = findString_;
  // The text windows' "Next find" looks for the search's string until the
  // find dialog is given another.
  findDialogState().lastFindString = findString_;
  findDialogState().searchActive = true;
  cmdEscape->setEnabled(true);
  cmdEscape->setFocus();
  setRunningColours(true);
  txtFilesWithFinds->setText(QStringLiteral("0"));

  Interaction interaction(*this);
  SearchEngine engine(searchRequest(), interaction);
  engine_ = &engine;
  SearchOutcome outcome;
  QEventLoop loop;
  QTimer progress;
  connect(&progress, &QTimer::timeout, this, &frmSeeker::showProgress);
  progress.start(kProgressIntervalMs);
  // The walk and the matching run beside the window, which stays
  // responsive: Stop ends them at their next file.
  std::thread worker([&] {
    outcome = engine.run();
    QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  findDialogState().searchActive = false;
  progress.stop();
  showProgress();
  engine_ = nullptr;
  outcome_ = outcome;
  finds_ = outcome.finds;
  setRunningColours(false);
  QApplication::restoreOverrideCursor();

  // Collected names join the list of files for search.
  for (const QString &entry : outcome.collected) lstFilesForSearch->addItem(entry);
  lastCollectOnly_ = settings_.number(line::JustCollectFileNames) == 1;

  if (leaveConfirmed_) {
    txtTreeDirectory->setText(searchRoot_);
    close();  // the window was asked to close while the search ran
    return;
  }
  if (!outcome.unicodeNames.isEmpty()) {
    QStringList shown;
    for (const QString &p : outcome.unicodeNames) shown << QString::fromLatin1(toAnsi(p));
    msgBox(QStringLiteral("The following filenames contain Unicode symbols and were ignored:\r\n"
                          "(note the question marks standing for Unicode symbols)\r\n\r\n") +
               shown.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Information);
  }
  reportSkippedFiles(outcome);
  // A search stopped by the user looked at only part of the files, which
  // its closing message must not hide.
  const QString stoppedNote =
      outcome.stopped ? QStringLiteral("\r\n\r\n") + kSearchStoppedNote : QString();
  if (sectionsMode) {
    msgBox(QStringLiteral("Replacements made:\r\n\r\n ") + QString::number(outcome.replacementCount) + stoppedNote,
           mb::OkOnly | mb::Information);
  } else if (outcome.filesWithFinds == 0) {
    if (lastCollectOnly_)
      msgBox(QStringLiteral("No files match this template\r\n\r\n\"") + txtFileTemplates->text() + QLatin1Char('"') +
                 stoppedNote,
             mb::OkOnly | mb::Exclamation);
    else
      msgBox(QStringLiteral("No find for this search string\r\n\r\n\"") + findString_ + QLatin1Char('"') + stoppedNote,
             mb::OkOnly | mb::Exclamation);
    unfoundStrings_ += findString_ + QLatin1Char('\r');
  }
  if (lastCollectOnly_)
    findsCaption_ = QStringLiteral("(only file search)");
  else if (sectionsMode)
    findsCaption_ = QStringLiteral("(file section replacement)");
  else
    findsCaption_ = QStringLiteral("Searched for :  \"") + findString_ + QLatin1Char('"') +
                    (replacing ? QStringLiteral("  |  Replaced by :  \"") + replaceString_ + QLatin1Char('"') : QString());
  ShowFindsList();

  selectFolder(searchRoot_);
  QDir::setCurrent(searchRoot_);
  cmdEscape->setEnabled(false);
}

void frmSeeker::reportSkippedFiles(const SearchOutcome &outcome) {
  QStringList lines;
  if (!outcome.unreadable.isEmpty())
    lines << QStringLiteral("These files and folders could not be read and were skipped:") << outcome.unreadable
          << QString();
  if (!outcome.notSearched.isEmpty())
    lines << QStringLiteral("These files were not searched:") << outcome.notSearched << QString();
  if (!outcome.notWritten.isEmpty())
    lines << QStringLiteral("These files were left as they were; their replacements were not written:")
          << outcome.notWritten;
  if (!lines.isEmpty()) msgBox(joinLines(lines), mb::OkOnly | mb::Information);
}

void frmSeeker::cmdEscape_Click() {
  if (engine_) engine_->stop();
  frmInterrupt::showNotice(this, QStringLiteral("User pressed Escape! Process cancelled."));
}

void frmSeeker::ShowFindsList() {
  FindsWindowInput input;
  for (const FindRecord &f : finds_) input.rows << rowOfFind(f);
  input.caption = findsCaption_;
  input.findString = findString_;
  input.summary = {lastCollectOnly_, findString_, replaceString_, outcome_.filesWithFinds,
                   outcome_.replacementCount, outcome_.foldersSearched, searchRoot_, outcome_.stopped};
  frmShowFinds::showFinds(input, settings_, this);
  activated();
}

void frmSeeker::showSearchInformation() {
  ShowSearchInfo({lastCollectOnly_, findString_, replaceString_, outcome_.filesWithFinds, outcome_.replacementCount,
                  outcome_.foldersSearched, searchRoot_, outcome_.stopped},
                 this);
  activated();
}

// --- Closing ---

bool frmSeeker::saveAtExit() {
  if (isMinimized()) showMaximized();
  const TwipsRect place = placementOf(this);
  settings_.set(line::MainTop, place.top);
  settings_.set(line::MainLeft, place.left);
  settings_.set(line::MainWidth, place.width);
  settings_.set(line::MainHeight, place.height);
  settings_.set(line::StartFolder, QDir::cleanPath(txtTreeDirectory->text()));
  settings_.set(line::SearchString, txtSearchString->text());
  settings_.set(line::ReplaceString, txtReplaceString->text());
  settings_.set(line::InputFrameWidth, settings_.number(line::InputFrameWidth));
  return settings_.write(SeekerSettings::defaultPath());
}

void frmSeeker::closeEvent(QCloseEvent *event) {
  if (Host::current().HandOverFlag) {
    event->accept();
    return;
  }
  if (!leaveConfirmed_ && frmAskToLeave::ask(this) != 1) {
    event->ignore();
    return;
  }
  if (engine_) {
    // The search ends first; the window closes when it has unwound.
    leaveConfirmed_ = true;
    engine_->stop();
    event->ignore();
    return;
  }
  if (consistencyRunning_) {
    // The check stops at its next file; its log is shown, then the program
    // can be left.
    consistencyStop_ = true;
    event->ignore();
    return;
  }
  if (locateWindow_ && locateWindow_->running()) {
    // Its search stops first; the program is left once its window has gone.
    leaveConfirmed_ = true;
    connect(locateWindow_, &QObject::destroyed, this, &QWidget::close, Qt::QueuedConnection);
    locateWindow_->close();
    event->ignore();
    return;
  }
  // The other windows go before the main window, and before its settings
  // are written: the locate window keeps its string, sizes and place in
  // lines of the file as it closes.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  saveAtExit();
  event->accept();
}

// --- Side bar and focus ring ---

namespace {

struct ListBarRow {
  const char *caption, *theme;
  QStyle::StandardPixmap fallback;
};
const ListBarRow kListBarRows[] = {
    {"Word Processor", "accessories-text-editor", QStyle::SP_FileIcon},
    {"Text Tool", "text-editor", QStyle::SP_FileDialogDetailedView},
    {"Find Files", "system-search", QStyle::SP_FileDialogContentsView},
    {"Windows Explorer", "system-file-manager", QStyle::SP_DirOpenIcon},
    {"Your Browser", "web-browser", QStyle::SP_DriveNetIcon},
    {"Desktop", "user-desktop", QStyle::SP_DesktopIcon},
    {"Exit program", "application-exit", QStyle::SP_DialogCloseButton},
};
// The least width of a list the suite can read in, a little over the
// grid column the bar was drawn for.
constexpr int kStandardListBarPixels = 150;

}  // namespace

void frmSeeker::BuildListBar() {
  iGridListBar->clear();
  iGridListBar->setViewMode(QListView::IconMode);
  iGridListBar->setFlow(QListView::TopToBottom);
  iGridListBar->setWrapping(false);
  iGridListBar->setMovement(QListView::Static);
  iGridListBar->setWordWrap(true);
  iGridListBar->setIconSize(QSize(32, 32));
  iGridListBar->setGridSize(QSize(kStandardListBarPixels, 64));
  iGridListBar->setFrameShape(QFrame::NoFrame);
  iGridListBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  iGridListBar->setMouseTracking(true);
  iGridListBar->viewport()->setCursor(Qt::OpenHandCursor);
  // The strip's colour with white captions; the row under the mouse light
  // with black ones.
  iGridListBar->setStyleSheet(QStringLiteral("QListWidget { background: #93949d; color: white; }"
                                             "QListWidget::item:hover { background: #f7ffff; color: black; }"));
  for (const ListBarRow &row : kListBarRows) {
    auto *item = new QListWidgetItem(
        QIcon::fromTheme(QLatin1String(row.theme), style()->standardIcon(row.fallback)), QLatin1String(row.caption));
    item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    item->setSizeHint(QSize(kStandardListBarPixels, 64));
    iGridListBar->addItem(item);
  }
  const QString fontName = settings_.text(line::SideBarFontName);
  if (!fontName.isEmpty()) {
    QFont font(fontName);
    if (settings_.number(line::SideBarFontSize) > 0) font.setPointSize(int(settings_.number(line::SideBarFontSize)));
    font.setBold(settings_.number(line::SideBarFontBold) == 1);
    iGridListBar->setFont(font);
  }
  ToggleDockstripWidth(false);
  iGridListBar->setCurrentRow(0);
  // Shown by the layout, where the window has room for it.
}

void frmSeeker::RunListBarCommand(int row) {
  const int current = iGridListBar->currentRow();
  switch (row) {
    case 0:
      RunWordProcessor(QString());
      break;
    case 1:
      RunTextEditor();
      break;
    case 2:
      RunSuiteProgram(kFileFinder);
      break;
    case 3:
      ExploreFolder(txtTreeDirectory->text(), this);
      break;
    case 4:
      RunSuiteProgram(settings_.text(line::BrowserProgram));
      break;
    case 5:
      ToggleDesktop();
      break;
    case 6:
      close();
      return;
    default:
      return;
  }
  iGridListBar->setCurrentRow(current);
}

void frmSeeker::ToggleDockstripWidth(bool change) {
  static constexpr int kWidths[] = {0, 2000, 2200, 2300, 2400, 2800, 3000};
  int step = int(settings_.number(line::SideBarStep));
  if (step < 0 || step > 6) step = 0;
  if (change) {
    step = (step + 1) % 7;
    settings_.set(line::SideBarStep, step);
  }
  const int standard = pixelsToTwips(kStandardListBarPixels);
  sideBarWidth_ = step == 0 ? standard : kWidths[step];
  if (!change) return;
  if (sideBarWidth_ == standard)
    msgBox(QStringLiteral(" %1 is the standard width of the Dockstrip.\r\n\r\n"
                          "However, you may need to widen it if a vertical scroll bar is visible.")
               .arg(standard),
           mb::OkOnly | mb::Information, QString(), this);
  applyMinimumSize();
  Form_Resize();
}

void frmSeeker::CycleFocus() {
  QWidget *const ring[] = {txtSearchString, txtReplaceString, txtFileTemplates, TreeView1,   filList,
                           txtTreeDirectory, txtNamesOfFinds, lstFilesForSearch, iGridListBar};
  QWidget *target = ring[focusStep_];
  // A hidden side bar is passed over.
  if (focusStep_ == 8 && !iGridListBar->isVisible()) target = ring[0];
  focusStep_ = target == ring[0] ? 1 : (focusStep_ + 1) % 9;
  target->setFocus();
}

bool frmSeeker::mainWindowKey(QObject *watched, QKeyEvent *key) {
  const KeyCode code = keyCodeOf(*key);
  if ((code.key == 'S' && code.shift == (shift::Ctrl | shift::Alt)) || (code.key == 'X' && code.shift == shift::Alt)) {
    CycleFocus();
    return true;
  }
  if (code.shift == (shift::Ctrl | shift::Alt) && code.key == 'D') {
    ToggleDesktop();
    return true;
  }
  if (code.shift == (shift::Ctrl | shift::Alt) && code.key == 'X') {
    ExploreFolder(QStringLiteral("/"), this);
    return true;
  }
  if (watched != iGridListBar) return false;
  if ((code.key == vk::Space || code.key == vk::Enter) && code.shift == 0) {
    RunListBarCommand(iGridListBar->currentRow());
    return true;
  }
  if (code.key == 'E' && code.shift == shift::Ctrl) {
    ShowOptionUnavailable();
    return true;
  }
  if (code.key == vk::F1 && code.shift == shift::Ctrl) {
    RunSmallExplorer(QString());
    return true;
  }
  return false;
}

}  // namespace vh::seeker

#include "moc_seeker_main_window.cpp"
