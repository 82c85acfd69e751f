#include "file_manager/main_window/main_commands_window.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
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

}  // namespace

frmMainCommands::frmMainCommands(frmFileManager &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmMainCommands"));
  setWindowTitle(QStringLiteral("Main commands (double click on entry to view in text bos)"));
  auto *grid = new QGridLayout(this);
  cboHeadings = new QComboBox(this);
  cboHeadings->setObjectName(QStringLiteral("cboHeadings"));
  grid->addWidget(cboHeadings, 0, 0);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Command"), QStringLiteral("Key shortcut"), QStringLiteral("Help file")});
  ListView1->installEventFilter(this);
  grid->addWidget(ListView1, 1, 0);
  auto *side = new QVBoxLayout;
  lblListBar = new QLabel(QStringLiteral("Programs"), this);
  iGridListBar = new QListWidget(this);
  iGridListBar->setObjectName(QStringLiteral("iGridListBar"));
  for (const char *row : kListBar) iGridListBar->addItem(QString::fromLatin1(row));
  iGridListBar->setCurrentRow(0);
  iGridListBar->installEventFilter(this);
  side->addWidget(lblListBar);
  side->addWidget(iGridListBar, 1);
  grid->addLayout(side, 0, 1, 2, 1);
  // Two rows, so the window stays narrow enough for a small screen.
  auto *buttons = new QGridLayout;
  int placed = 0;
  const auto button = [&](const char *caption, const char *name) {
    auto *b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    buttons->addWidget(b, placed / 7, placed % 7);
    ++placed;
    return b;
  };
  cmdOk = button("&Proceed", "cmdOk");
  cmdFind = button("&Find string", "cmdFind");
  cmdFont = button("F&ont", "cmdFont");
  cmdGridcolour = button("&Grid colour", "cmdGridcolour");
  cmdBackgroundColour = button("Background &colour", "cmdBackgroundColour");
  cmdCentreOnScreen = button("Ce&ntre", "cmdCentreOnScreen");
  cmdSmallExplorer = button("Sma&llExplorer", "cmdSmallExplorer");
  cmdEmailProgram = button("E&mail", "cmdEmailProgram");
  cmdWebsites = button("Web&sites", "cmdWebsites");
  cmdWord = button("&Word", "cmdWord");
  cmdPowerPoint = button("P&owerPoint", "cmdPowerPoint");
  cmdExcel = button("&Excel", "cmdExcel");
  cmdHelp = button("&Help", "cmdHelp");
  cmdExit = button("E&xit", "cmdExit");
  grid->addLayout(buttons, 2, 0, 1, 2);

  const QString folder = main_.txtFullPath->text();
  const auto smallExplorer = [this] { RunSmallExplorerOnFolder(main_.txtFullPath->text()); };
  const auto explorer = [this] { ExploreFolder(main_.txtFullPath->text(), this); };
  const auto word = [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString(), QString()); };
  const auto powerPoint = [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString(), QString()); };
  const auto excel = [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString(), QString()); };
  const auto websites = [this] { main_.ShowWebsites(); };
  const auto browser = [this] { RunSuiteProgram(main_.settings.text(line::WebBrowser)); };
  const auto help = [this] {
    Host::current().setValue(QStringLiteral("HelpItemCode"), QString());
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
  connect(cboHeadings, &QComboBox::textActivated, this, &frmMainCommands::ChooseHeading);
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { RunListBarRow(iGridListBar->row(item)); });

  // The menu commands of the window, with their keys; each button does
  // what its entry does.
  auto *bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("menuBar"));
  grid->setMenuBar(bar);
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
  Q_UNUSED(explorer);
  Q_UNUSED(folder);

  ApplyWindowStyle(this);
  const ShelverSettings &s = main_.settings;
  restoreWindowPlacement(this,
                         TwipsRect{int(s.number(line::MainCommandsLeft)), int(s.number(line::MainCommandsTop)),
                                   std::max({int(s.number(line::MainCommandsWidth)), 6000,
                                             pixelsToTwips(minimumSizeHint().width())}),
                                   std::max({int(s.number(line::MainCommandsHeight)), 5000,
                                             pixelsToTwips(minimumSizeHint().height())})},
                         &main_);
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
  ListView1->clear();
  cboHeadings->clear();
  entries.clear();
  const QString path = QDir(programFolder()).filePath(QStringLiteral("VH_Shelver_Commands.lst"));
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
    ShowCannotLocate(QDir::toNativeSeparators(path));
    return;
  }
  entries = parseMainCommands(file.readAll());
  for (const MainCommandEntry &e : entries) {
    auto *item = new QTreeWidgetItem(ListView1, {e.name, e.key, e.code});
    if (e.heading) {
      item->setIcon(0, style()->standardIcon(QStyle::SP_ArrowRight));
      QFont bold = item->font(0);
      bold.setBold(true);
      item->setFont(0, bold);
      cboHeadings->addItem(e.name);
    } else if (e.whole && !e.key.isEmpty()) {
      item->setIcon(0, style()->standardIcon(QStyle::SP_MediaPlay));
    }
  }
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  if (cboHeadings->count() > 0) cboHeadings->setCurrentIndex(0);
  ListView1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void frmMainCommands::Proceed() {
  const int row = ListView1->currentItem() ? ListView1->indexOfTopLevelItem(ListView1->currentItem()) : -1;
  if (row < 0 || row >= entries.size()) return;
  const MainCommandEntry &e = entries.at(row);
  Host &host = Host::current();
  if (!e.code.isEmpty()) {
    host.setValue(QStringLiteral("MainCommandChoice"), e.code);
    host.DialogResult = 1;
  } else {
    host.setValue(QStringLiteral("MainCommandChoice"), e.key);
    host.DialogResult = 100;
  }
  accept();
}

void frmMainCommands::FindStringInGrid() {
  const std::optional<QString> answer = inputBox(QStringLiteral("Enter string to find."), QString(), findText_);
  if (!answer || answer->isEmpty()) return;
  findText_ = *answer;
  const int from = ListView1->currentItem() ? ListView1->indexOfTopLevelItem(ListView1->currentItem()) + 1 : 0;
  for (int i = from; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    if (!item->text(0).contains(findText_, Qt::CaseInsensitive)) continue;
    ListView1->setCurrentItem(item);
    ListView1->scrollToItem(item);
    ListView1->setFocus();
    return;
  }
  msgBox(QStringLiteral("No (further) find for this string !\r\n\r\n\"") + findText_ + QLatin1Char('"'),
         mb::OkOnly | mb::Information);
}

void frmMainCommands::ViewItem() {
  const int row = ListView1->currentItem() ? ListView1->indexOfTopLevelItem(ListView1->currentItem()) : -1;
  if (row < 0 || row >= entries.size() || entries.at(row).code.isEmpty()) {
    msgBox(QStringLiteral("No help available for this item."), mb::OkOnly | mb::Information);
    return;
  }
  Host::current().setValue(QStringLiteral("HelpItemCode"), entries.at(row).code);
  main_.ShowHelpText(false);
}

void frmMainCommands::ChooseHeading(const QString &heading) {
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    if (item->text(0).compare(heading, Qt::CaseInsensitive) != 0) continue;
    ListView1->setCurrentItem(item);
    ListView1->scrollToItem(item);
    break;
  }
  ListView1->setFocus();
}

void frmMainCommands::CentreOnMain() {
  if (isMaximized()) showNormal();
  const TwipsRect m = placementOf(&main_);
  const int h = int(m.height / 10.0 * 9.5), w = int(m.width / 10.0 * 9.5);
  applyPlacement(this, {m.left + (m.width - w) / 2, m.top + (m.height - h) / 2, w, h});
}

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

void frmMainCommands::GridFont() {
  if (const std::optional<QFont> font = ChooseFont(this, ListView1->font())) ListView1->setFont(*font);
}

void frmMainCommands::RunListBarRow(int row) {
  const int before = iGridListBar->currentRow();
  const QString folder = main_.txtFullPath->text();
  switch (row) {
    case 0: RunSmallExplorerOnFolder(folder); break;
    case 1: BrowseFilesFromTree(main_, 0, folder); break;
    case 2: RunTextEditor(); break;
    case 3: RunEmailProgram(QString()); break;
    case 4: RunSuiteProgram(main_.settings.text(line::WebBrowser)); break;
    case 5: RunTextFinder(folder); break;
    case 6: RunFileFinder(folder); break;
    case 7: RunPdfViewer(QString()); break;
    case 8: ExploreFolder(folder, this); break;
    default: break;
  }
  iGridListBar->setCurrentRow(before);
}

bool frmMainCommands::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto *k = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  if (watched == iGridListBar) {
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space) && m == Qt::NoModifier) {
      RunListBarRow(iGridListBar->currentRow());
      return true;
    }
    if ((k->key() == Qt::Key_S && m == ctrlAlt) || (k->key() == Qt::Key_X && m == Qt::AltModifier)) {
      ListView1->setFocus();
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  if (watched != ListView1) return QDialog::eventFilter(watched, event);
  const QString folder = main_.txtFullPath->text();
  switch (k->key()) {
    case Qt::Key_S:
      if (m == ctrlAlt) {
        if (iGridListBar->isVisible()) iGridListBar->setFocus();
        return true;
      }
      if (m == Qt::AltModifier) return FindStringInGrid(), true;
      break;
    case Qt::Key_X:
      if (m == Qt::AltModifier) {
        if (iGridListBar->isVisible()) iGridListBar->setFocus();
        return true;
      }
      if (m == ctrlAlt) return ExploreFolder(folder, this), true;
      break;
    case Qt::Key_Escape:
      reject();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (m == Qt::NoModifier) return ViewItem(), true;
      break;
    case Qt::Key_L:
      if (m == Qt::ControlModifier || m == ctrlAlt) return DockFormLeftOfMain(&main_, this, 1), true;
      if (m == ctrlShift) return DockFormLeftOfMain(&main_, this, 0), true;
      break;
    case Qt::Key_R:
      if (m == Qt::ControlModifier || m == ctrlAlt) return DockFormRightOfMain(&main_, this, 1), true;
      if (m == ctrlShift) return DockFormRightOfMain(&main_, this, 0), true;
      break;
    case Qt::Key_F1:
      if (m == ctrlShift) return RunSmallExplorerOnFolder(folder), true;
      break;
    case Qt::Key_Space:
      if (m == Qt::NoModifier) return true;
      break;
    case Qt::Key_F5:
      if (m == ctrlAlt) return OpenWebmail(), true;
      break;
    case Qt::Key_K:
      if (m == ctrlAlt) return NewRichTextDocument(), true;
      break;
    case Qt::Key_D:
      if (m == ctrlAlt) return ToggleDesktop(), true;
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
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
  QDialog::done(result);
}

}  // namespace vh::shelver
