#include "file_manager/main_window/main_commands_window.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

const char *const kListBar[] = {"Small Explorer", "Directory Lister", "Text Tool",  "Email Manager",  "Your Browser",
                                "Find Text",      "Find Files",       "Folio Lens", "Windows Explorer"};

QColor colourOf(qint64 value) { return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)); }

MainCommandsLayout shelverLayout() {
  MainCommandsLayout l;
  l.title = QStringLiteral("Main commands (double click on entry to view in text bos)");
  l.sideBarLabel = QStringLiteral("Programs");
  for (const char *row : kListBar) l.sideBarCaptions << QString::fromLatin1(row);
  l.headingBox = true;
  // Two rows, so the window stays narrow enough for a small screen.
  l.buttonsPerRow = 7;
  return l;
}

}  // namespace

frmMainCommands::frmMainCommands(frmFileManager &main) : MainCommandsWindow(shelverLayout(), &main), main_(main) {
  cmdOk = addButton("cmdOk", QStringLiteral("&Proceed"));
  cmdFind = addButton("cmdFind", QStringLiteral("&Find string"));
  cmdFont = addButton("cmdFont", QStringLiteral("F&ont"));
  cmdGridcolour = addButton("cmdGridcolour", QStringLiteral("&Grid colour"));
  cmdBackgroundColour = addButton("cmdBackgroundColour", QStringLiteral("Background &colour"));
  cmdCentreOnScreen = addButton("cmdCentreOnScreen", QStringLiteral("Ce&ntre"));
  cmdSmallExplorer = addButton("cmdSmallExplorer", QStringLiteral("Sma&llExplorer"));
  cmdEmailProgram = addButton("cmdEmailProgram", QStringLiteral("E&mail"));
  cmdWebsites = addButton("cmdWebsites", QStringLiteral("Web&sites"));
  cmdWord = addButton("cmdWord", QStringLiteral("&Word"));
  cmdPowerPoint = addButton("cmdPowerPoint", QStringLiteral("P&owerPoint"));
  cmdExcel = addButton("cmdExcel", QStringLiteral("&Excel"));
  cmdHelp = addButton("cmdHelp", QStringLiteral("&Help"));
  cmdExit = addButton("cmdExit", QStringLiteral("E&xit"));

  const auto smallExplorer = [this] { runSmallExplorer(); };
  const auto word = [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString(), QString()); };
  const auto powerPoint = [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString(), QString()); };
  const auto excel = [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString(), QString()); };
  const auto websites = [this] { main_.ShowWebsites(); };
  const auto browser = [this] { RunSuiteProgram(main_.settings.text(line::WebBrowser)); };
  const auto help = [this] {
    Host::current().setValue(QStringLiteral("HelpSearchText"), QString());
    main_.ShowHelpText(false);
  };
  connect(cmdOk, &QPushButton::clicked, this, &frmMainCommands::Proceed);
  connect(cmdFind, &QPushButton::clicked, this, &frmMainCommands::FindStringInGrid);
  connect(cmdFont, &QPushButton::clicked, this, &frmMainCommands::GridFont);
  connect(cmdGridcolour, &QPushButton::clicked, this, &frmMainCommands::GridColour);
  connect(cmdBackgroundColour, &QPushButton::clicked, this, &frmMainCommands::BackgroundColour);
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, &frmMainCommands::CentreOnMain);
  connect(cmdSmallExplorer, &QPushButton::clicked, this, smallExplorer);
  connect(cmdEmailProgram, &QPushButton::clicked, this, [] { RunEmailProgram(QString()); });
  connect(cmdWebsites, &QPushButton::clicked, this, websites);
  connect(cmdWord, &QPushButton::clicked, this, word);
  connect(cmdPowerPoint, &QPushButton::clicked, this, powerPoint);
  connect(cmdExcel, &QPushButton::clicked, this, excel);
  connect(cmdHelp, &QPushButton::clicked, this, help);
  connect(cmdExit, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 0;
    reject();
  });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmMainCommands::ViewItem);

  // The menu commands of the window, with their keys; each button does
  // what its entry does.
  QMenuBar *bar = menu;
  const auto menuItem = [this, bar](const char *caption, const QKeySequence &key, std::function<void()> run) {
    QAction *a = bar->addAction(QString::fromLatin1(caption));
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
      // The keys work while the bar is folded away on a narrow window too.
      addAction(a);
    }
    connect(a, &QAction::triggered, this, std::move(run));
  };
  menuItem("&Proceed", QKeySequence(Qt::Key_F12), [this] { Proceed(); });
  menuItem("&Find string in grid", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { FindStringInGrid(); });
  menuItem("&View item in text box", QKeySequence(Qt::Key_F5), [this] { ViewItem(); });
  menuItem("F&ont for grid", QKeySequence(Qt::Key_F8), [this] { GridFont(); });
  menuItem("&Grid colour", QKeySequence(Qt::SHIFT | Qt::Key_F8), [this] { GridColour(); });
  menuItem("Background &colour", QKeySequence(Qt::CTRL | Qt::Key_F8), [this] { BackgroundColour(); });
  menuItem("&Centre screen", QKeySequence(Qt::CTRL | Qt::Key_F2), [this] { CentreOnMain(); });
  menuItem("Sma&llExplorer", QKeySequence(Qt::CTRL | Qt::Key_F1), smallExplorer);
  menuItem("E&mail", QKeySequence(Qt::CTRL | Qt::Key_F9), [] { RunEmailProgram(QString()); });
  menuItem("Web&sites", QKeySequence(Qt::Key_F9), websites);
  menuItem("&Browser", QKeySequence(Qt::CTRL | Qt::Key_B), browser);
  menuItem("&Word", QKeySequence(Qt::CTRL | Qt::Key_W), word);
  menuItem("P&owerPoint", QKeySequence(Qt::CTRL | Qt::Key_P), powerPoint);
  menuItem("&Excel", QKeySequence(Qt::CTRL | Qt::Key_E), excel);
  menuItem("E&xit", {}, [this] {
    Host::current().DialogResult = 0;
    reject();
  });

  ApplyWindowStyle(this);
  const ShelverSettings &s = main_.settings;
  restoreWindowPlacement(this,
                         TwipsRect{int(s.number(line::MainCommandsLeft)), int(s.number(line::MainCommandsTop)),
                                   std::max({int(s.number(line::MainCommandsWidth)), 6000,
                                             pixelsToTwips(minimumSizeHint().width())}),
                                   std::max({int(s.number(line::MainCommandsHeight)), 5000,
                                             pixelsToTwips(minimumSizeHint().height())})},
                         &main_);
  ListView1->setFont(gridFont());
  FillList();
  paintColours();
  const int kept = int(s.number(line::MainCommandsRow));
  if (kept > 0 && kept < ListView1->topLevelItemCount()) {
    ListView1->setCurrentItem(ListView1->topLevelItem(kept));
    ListView1->scrollToItem(ListView1->currentItem());
  }
  ListView1->setFocus();
}

void frmMainCommands::showModal(frmFileManager &main) {
  frmMainCommands w(main);
  runModal(w);
}

void frmMainCommands::FillList() {
  ShowEntries({});
  entries.clear();
  const QString path = QDir(programFolder()).filePath(QStringLiteral("VH_Shelver_Commands.lst"));
  // The list reader: a list saved as UTF-16 or UTF-32 by its characters; a
  // pipe or a device under the name is refused at once (reading it would
  // hang the program), as is a file holding zero bytes.
  QByteArray bytes;
  QString problem;
  const ListFileStatus status = readListBytes(
      path, &bytes, &problem, QStringLiteral("It holds zero bytes: it is no list of commands."));
  if (status == ListFileStatus::Missing || QFileInfo(path).isDir()) {
    ShowCannotLocate(QDir::toNativeSeparators(path));
    return;
  }
  if (status != ListFileStatus::Ok) {
    msgBox(joinLines({QStringLiteral("Cannot read this file :"), QString(), QDir::toNativeSeparators(path), QString(),
                      problem}),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  entries = parseMainCommands(bytes);
  QList<MainCommandsEntry> shown;
  for (const MainCommandEntry &e : entries) shown.append({e.name, e.key, e.code, e.heading, e.whole && !e.key.isEmpty()});
  ShowEntries(shown);
}

void frmMainCommands::Proceed() {
  const int row = currentEntry();
  if (row < 0 || row >= entries.size()) return;
  const MainCommandsChoice choice = mainCommandsChoiceOf(entries.at(row).key, entries.at(row).code);
  Host &host = Host::current();
  host.setValue(QStringLiteral("MainCommandChoice"), choice.text);
  host.DialogResult = choice.result;
  accept();
}

void frmMainCommands::FindStringInGrid() {
  const std::optional<QString> answer = inputBox(QStringLiteral("Enter string to find."), QString(), findText_);
  if (!answer || answer->isEmpty()) return;
  findText_ = *answer;
  if (SelectNextHolding(findText_, currentEntry() + 1)) return;
  msgBox(QStringLiteral("No (further) find for this string !\r\n\r\n\"") + findText_ + QLatin1Char('"'),
         mb::OkOnly | mb::Information);
}

void frmMainCommands::ViewItem() {
  const int row = currentEntry();
  if (row < 0 || row >= entries.size() || entries.at(row).code.isEmpty()) {
    msgBox(QStringLiteral("No help available for this item."), mb::OkOnly | mb::Information);
    return;
  }
  // The help window finds the entry's code in the help text as it opens.
  Host::current().setValue(QStringLiteral("HelpSearchText"), entries.at(row).code.trimmed());
  main_.ShowHelpText(false);
  Host::current().setValue(QStringLiteral("HelpSearchText"), QString());
}

void frmMainCommands::ChooseHeading(const QString &heading) { SelectHeading(heading); }

void frmMainCommands::CentreOnMain() { MainCommandsWindow::CentreOnMain(); }

void frmMainCommands::paintColours() {
  const qint64 background = main_.settings.number(line::MainCommandsColour);
  if (background > 0) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colourOf(background));
    p.setColor(QPalette::Button, colourOf(background));
    setPalette(p);
    setAutoFillBackground(true);
    // "E&xit" keeps its own colour.
    cmdExit->setPalette(QApplication::palette(cmdExit));
  }
  const qint64 list = main_.settings.number(line::MainCommandsListColour);
  if (list != -1 && list != 0) {
    for (QWidget *w : {static_cast<QWidget *>(ListView1), static_cast<QWidget *>(cboHeadings)}) {
      QPalette p = w->palette();
      p.setColor(QPalette::Base, colourOf(list));
      w->setPalette(p);
    }
  }
}

void frmMainCommands::BackgroundColour() {
  long colour = long(main_.settings.number(line::MainCommandsColour));
  if (!ChooseColourSetting(this, true, colour)) return;
  main_.settings.set(line::MainCommandsColour, qint64(colour));
  paintColours();
}

void frmMainCommands::GridColour() {
  long colour = long(main_.settings.number(line::MainCommandsListColour));
  if (colour == -1) colour = 0;
  if (!ChooseColourSetting(this, true, colour)) return;
  main_.settings.set(line::MainCommandsListColour, qint64(colour));
  paintColours();
}

QFont frmMainCommands::gridFont() const {
  const ShelverSettings &s = main_.settings;
  QFont font = ListView1->font();
  if (const QString name = s.text(line::MainCommandsFont); !name.isEmpty()) font.setFamily(name);
  if (const qint64 size = s.number(line::MainCommandsFontSize); size > 0) font.setPointSize(int(size));
  return font;
}

void frmMainCommands::GridFont() {
  ShelverSettings &s = main_.settings;
  const QFont current = gridFont();
  const std::optional<FontSetting> chosen =
      ChooseFontSetting(this, {current.family(), current.pointSize(), current.bold()});
  if (!chosen || chosen->name.isEmpty()) return;
  s.set(line::MainCommandsFont, chosen->name);
  s.set(line::MainCommandsFontSize, chosen->size);
  ListView1->setFont(gridFont());
}

void frmMainCommands::RunListBarRow(int row) { RunSideBarRow(row + 1); }

void frmMainCommands::sideBarCommand(int row) {
  const QString folder = commandFolder();
  switch (row) {
    case 1: RunSmallExplorerOnFolder(folder); break;
    case 2: BrowseFilesFromTree(main_, 0, folder); break;
    case 3: RunTextEditor(); break;
    case 4: RunEmailProgram(QString()); break;
    case 5: RunSuiteProgram(main_.settings.text(line::WebBrowser)); break;
    case 6: RunTextFinder(folder); break;
    case 7: RunFileFinder(folder); break;
    case 8: RunPdfViewer(QString()); break;
    case 9: ExploreFolder(folder, this); break;
    default: break;
  }
}

QString frmMainCommands::commandFolder() const { return main_.txtFullPath->text(); }

void frmMainCommands::runSmallExplorer() { RunSmallExplorerOnFolder(commandFolder()); }

QWidget *frmMainCommands::mainWindow() const { return &main_; }

bool frmMainCommands::listKey(QObject *watched, const KeyCode &k) {
  if (watched != ListView1) return false;
  if (k.key == 'S' && k.shift == shift::Alt) return FindStringInGrid(), true;
  if (k.key == vk::Enter && k.shift == 0) return ViewItem(), true;
  if (k.key == vk::Space && k.shift == 0) return true;
  if (k.key == 'K' && k.shift == (shift::Ctrl | shift::Alt)) return NewRichTextDocument(), true;
  return false;
}

void frmMainCommands::showEvent(QShowEvent *event) {
  MainCommandsWindow::showEvent(event);
  if (!panesArranged_) {
    panesArranged_ = true;
    ArrangePanes(int(main_.settings.number(line::MainCommandsSplitter)));
  }
}

void frmMainCommands::done(int result) {
  ShelverSettings &s = main_.settings;
  const int row = ListView1->currentItem() ? ListView1->indexOfTopLevelItem(ListView1->currentItem()) : 0;
  s.set(line::MainCommandsRow, row);
  const TwipsRect p = placementOf(this);
  s.set(line::MainCommandsTop, p.top);
  s.set(line::MainCommandsLeft, p.left);
  s.set(line::MainCommandsWidth, p.width);
  s.set(line::MainCommandsHeight, p.height);
  if (panesArranged_) s.set(line::MainCommandsSplitter, splitterPlace());
  QDialog::done(result);
}

}  // namespace vh::shelver
