#include "common/file_dialogs/custom_programs_commands.h"

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/custom_programs_panel.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/custom_list_editor.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/grid.h"

namespace vh {

namespace {


void runSibling(const char *program, const QString &folder = QString()) {
  RunSuiteProgram(suiteProgramPath(QLatin1String(program)), folder);
}

}  // namespace

void BuildSuitePanelCommands(frmCustomPrograms &panel, QVBoxLayout *area, CustomProgramsForm form,
                             std::function<QString()> folder) {
  frmCustomPrograms *p = &panel;
  const bool wordProcessor = form == CustomProgramsForm::WordProcessor;
  const bool fileManager = form == CustomProgramsForm::FileManager;
  // The finders and the explorer start on the caller's folder: the host's
  // active text, unless the caller names one.
  const auto activeFolder = [folder = std::move(folder)] {
    return folder ? folder() : Host::current().activeDocumentFolder();
  };
  auto *bar = objectNamed(new QMenuBar(&panel), "OfficeMenu1");
  const auto item = [p](QMenu *menu, const char *name, const QString &caption, const char *keys,
                        std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (*keys) a->setShortcut(QKeySequence(QLatin1String(keys)));
    a->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(a, &QAction::triggered, p, std::move(run));
    return a;
  };
  // What a command of the panel does, then the panel has the focus again.
  const auto thenBack = [p](std::function<void()> run) {
    return [p, run = std::move(run)] {
      run();
      p->Activate();
    };
  };
  const auto load = [p] { p->StartSelectedProgram(); };
  const auto editList = thenBack([p, fileManager] {
    frmCustomList::Options options;
    // The file manager asks for the list among its list and text files.
    if (fileManager)
      options.chooseListFile = [](bool save, const QString &current, QWidget *window) {
        const QString kept = QDir::currentPath();
        const QString chosen =
            chooseListFile(window, save ? QStringLiteral("Save a list of files") : QStringLiteral("Load a list of files"),
                           QStringLiteral("*.lst;*.txt;*.asc"), current, save);
        QDir::setCurrent(kept);
        return chosen;
      };
    frmCustomList::showModal(std::move(options), p);
    p->ReadAndFill();
  });
  const auto listInfo = thenBack([p] {
    ShowFileInformationTexts(
        listFileInfoTexts(Host::current().setting(customlistrole::File).toString(), QDateTime::currentDateTime()), p);
  });
  const auto quit = [p] {
    Host::current().DialogResult = 0;
    p->close();
  };
  const auto word = [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString()); };
  const auto excel = [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString()); };
  const auto powerPoint = [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString()); };
  // The text tool's panel offers the word processor, the word processor's
  // the text tool.
  const std::function<void()> otherEditor = wordProcessor ? std::function<void()>([] { RunTextEditor(); })
                                                          : std::function<void()>([] { RunWordProcessor(QString()); });
  // The file manager's text-editor button and items start the text tool;
  // its "Scribe" the word processor.
  const std::function<void()> scratchpad = fileManager ? std::function<void()>([] { RunTextEditor(); }) : otherEditor;
  const auto explorer = [p, activeFolder] { ExploreFolder(activeFolder(), p); };
  const auto findFiles = [activeFolder] { runSibling("VH_Hunter", activeFolder()); };
  const auto findText = [activeFolder] { runSibling("VH_Seeker", activeFolder()); };
  const auto diskProbe = [] { runSibling("Disk_Probe"); };
  const auto websites = thenBack([] { Host::current().showWebsiteList(); });
  const auto timer = thenBack([] { Host::current().showClock(); });
  const auto topicalNotes = [] { ShowMinorOptionUnavailable(); };

  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  item(file, "mnuLoadProgram", QStringLiteral("&Load program"), "F12", load);
  item(file, "mnuEditList", QStringLiteral("&Edit list"), "F5", editList);
  item(file, "mnuListInfo", QStringLiteral("List &info"), "Ctrl+I", listInfo);
  file->addSeparator();
  item(file, "mnuQuit", QStringLiteral("&Quit"), "Ctrl+Q", quit);
  QMenu *office = bar->addMenu(QStringLiteral("&Office"));
  item(office, "mnuWord", QStringLiteral("Wor&d"), "Ctrl+D", word);
  // Ctrl+E is Excel's; "Text &editor" goes without it.
  item(office, "mnuExcel", QStringLiteral("&Excel"), "Ctrl+E", excel);
  item(office, "mnuPowerPoint", QStringLiteral("Powe&rPoint"), "Ctrl+R", powerPoint);
  item(office, "mnuSettings", QStringLiteral("&Settings"), "F3", thenBack([p] { ShowProgramLocationsWindow(p); }));
  if (!wordProcessor) {
    // Task programs of the maker that this installation does not have.
    QMenu *tasks = bar->addMenu(QStringLiteral("&Tasks"));
    for (const char *caption : {"&Diary", "&Pending list", "D&eadlines", "&Addresses"}) tasks->addAction(QLatin1String(caption));
    item(tasks, "mnuWebmail", QStringLiteral("&Webmail interface"), "", [] { OpenWebmail(); });
  }
  QMenu *varia = bar->addMenu(QStringLiteral("&Varia"));
  item(varia, "mnuScratchpad", QStringLiteral("Text &editor"), "", scratchpad);
  item(varia, "mnuTopicalNotes", QStringLiteral("&Topical notes"), "Ctrl+T", topicalNotes);
  if (wordProcessor)
    item(varia, "mnuTextTool", QStringLiteral("Text T&ool"), "Ctrl+F9", otherEditor);
  else
    item(varia, "mnuScribe", QStringLiteral("&Scribe"), "F9", otherEditor);
  item(varia, "mnuExplorer", QStringLiteral("Windows E&xplorer"), "Ctrl+Shift+F9", explorer);
  varia->addSeparator();
  item(varia, "mnuFindFiles", QStringLiteral("Load &Find Files"), "F4", findFiles);
  item(varia, "mnuFindText", QStringLiteral("Load F&ind Text"), "Ctrl+F", findText);
  item(varia, "mnuDiskProbe", QStringLiteral("Disk P&robe"), "Ctrl+L", diskProbe);
  varia->addSeparator();
  item(varia, "mnuClipboardViewer", QStringLiteral("Clip&board Viewer"), "Ctrl+B", [] { RunClipboardViewer(); });
  item(varia, "mnuWebList", QStringLiteral("List of &websites"), "Ctrl+W", websites);
  item(varia, "mnuTimer", QStringLiteral("Ti&me and date"), "Ctrl+F11", timer);
  QObject::connect(bar->addAction(QStringLiteral("&Left grid")), &QAction::triggered, p, [p] {
    p->CurrentGrid = 1;
    p->iGrid1->setFocus();
  });
  QObject::connect(bar->addAction(QStringLiteral("&right grid")), &QAction::triggered, p, [p] {
    p->CurrentGrid = 2;
    p->iGrid2->setFocus();
  });
  ApplyMenuFont(bar);
  area->addWidget(bar);

  // The buttons run the menus' commands.
  struct Button {
    const char *name, *tip;
    QStyle::StandardPixmap icon;
    std::function<void()> run;
  };
  const Button buttons[] = {
      {"cmdLoadProgram", "Load program from grid", QStyle::SP_MediaPlay, load},
      {"cmdEditList", "Edit program list", QStyle::SP_FileDialogDetailedView, editList},
      {"cmdExit", "Exit program", QStyle::SP_DialogCloseButton, quit},
      {"cmdWord", "Word", QStyle::SP_FileIcon, word},
      {"cmdExcel", "Excel", QStyle::SP_FileDialogListView, excel},
      {"cmdPowerPoint", "PowerPoint", QStyle::SP_DesktopIcon, powerPoint},
      {"cmdScratchpad", "Load Scratchpad", QStyle::SP_FileDialogContentsView, scratchpad},
      {"cmdHunter", "Load Hunter", QStyle::SP_FileDialogStart, findFiles},
      {"cmdSeeker", "Load Seeker", QStyle::SP_FileDialogInfoView, findText},
      {"cmdDiskProbe", "Load DiskProbe", QStyle::SP_DriveHDIcon, diskProbe},
      {"cmdClipboardViewer", "Load ClipboardViewer", QStyle::SP_DialogSaveButton, [] { RunClipboardViewer(); }},
      {"cmdWebList", "List of websites", QStyle::SP_DriveNetIcon, websites},
      {"cmdTimer", "Time and date", QStyle::SP_BrowserReload, timer},
      {"cmdWebmail", "Webmail interface", QStyle::SP_DirLinkIcon, [] { OpenWebmail(); }},
      {"cmdExplorer", "Windows Explorer", QStyle::SP_DirOpenIcon, explorer},
      {"cmdDesktop", "Goto desktop", QStyle::SP_ComputerIcon, [] { ToggleDesktop(); }},
  };
  auto *row = new QHBoxLayout;
  for (const Button &b : buttons) {
    auto *button = objectNamed(new QPushButton(panel.style()->standardIcon(b.icon), QString(), &panel), b.name);
    button->setToolTip(QString::fromLatin1(b.tip));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, p, b.run);
    row->addWidget(button);
  }
  if (!wordProcessor) {
    // The four task programs, which this installation does not have.
    int key = 1;
    for (const char *task : {"Diary", "Pending list", "Deadlines", "Addresses"}) {
      auto *button = new QPushButton(panel.style()->standardIcon(QStyle::SP_FileDialogBack), QString(), &panel);
      button->setObjectName(QStringLiteral("cmdTask%1").arg(key));
      button->setToolTip(QStringLiteral("%1  ( Ctrl-Alt-F%2 )").arg(QLatin1String(task)).arg(key++));
      button->setFocusPolicy(Qt::NoFocus);
      row->addWidget(button);
    }
  }
  row->addStretch();
  area->addLayout(row);

  // The grids' pop-up menu, on the right button's release.
  auto *popup = new QMenu(&panel);
  popup->setObjectName(QStringLiteral("mnuMyPopup"));
  const auto popupItem = [popup, p](const char *caption, std::function<void()> run) {
    QObject::connect(popup->addAction(QLatin1String(caption)), &QAction::triggered, p, std::move(run));
  };
  popupItem("Load program", load);
  popupItem("Edit list", editList);
  popupItem("List info", listInfo);
  popup->addSeparator();
  if (wordProcessor) {
    popupItem("Text Tool", otherEditor);
  } else {
    popupItem("Scratchpad", scratchpad);
    popupItem("Topical notes", topicalNotes);
    popupItem("Scribe", otherEditor);
    if (fileManager) popupItem("Text Tool", scratchpad);
  }
  popupItem("MS Word", word);
  popup->addSeparator();
  popupItem("Quit", quit);
  for (Grid *grid : {p->iGrid1, p->iGrid2}) {
    QObject::connect(grid, &Grid::MouseUp, p, [p, popup, grid](int button, int, int, int) {
      if (button != 2) return;
      p->CurrentGrid = grid == p->iGrid2 ? 2 : 1;
      popup->popup(QCursor::pos());
    });
  }
}

void ShowCustomProgramsPanel(QWidget *parent, CustomProgramsForm form, bool modeless, std::function<QString()> folder) {
  frmCustomPrograms::Options o;
  o.buildCommands = [form, folder = std::move(folder)](frmCustomPrograms &panel, QVBoxLayout *area) {
    BuildSuitePanelCommands(panel, area, form, folder);
  };
  o.handCursorFile = QDir(programFolder()).filePath(QStringLiteral("HandOpen.ico"));
  o.namedEntriesOnly = true;
  Host::current().DialogResult = 0;
  if (modeless) {
    frmCustomPrograms::showModeless(o, parent);
    return;
  }
  frmCustomPrograms::showModal(o, parent);
}

}  // namespace vh
