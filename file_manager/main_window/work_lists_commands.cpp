#include "file_manager/main_window/work_lists_commands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include "common/core/brief_help.h"
#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/web_list_window.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/main_window/tool_window_commands.h"

namespace vh::shelver {
namespace {

void rewire(QAction *a, QObject *owner, std::function<void()> run) {
  if (!a) return;
  QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
  QObject::connect(a, &QAction::triggered, owner, [run = std::move(run)] { run(); });
}

QAction *actionNamed(QWidget &window, const char *name) {
  return window.findChild<QAction *>(QString::fromLatin1(name));
}

// The file manager's own items beside the shared window's.
void prepareBriefHelp(frmFileManager &main, frmBriefHelp &w) {
  auto *bar = w.findChild<QMenuBar *>();
  if (!bar) return;
  QMenu *file = nullptr, *misc = nullptr;
  for (QAction *top : bar->actions()) {
    if (top->text() == QLatin1String("&File")) file = top->menu();
    if (top->text() == QLatin1String("&Misc")) misc = top->menu();
  }
  const auto customPrograms = [&main] { main.ShowCustomPrograms(); };
  if (file) {
    QAction *custom = addWindowMenuCommand(file, "mnuFile_CustomPrograms", QStringLiteral("Set of custom &programs"),
                              QKeySequence(Qt::CTRL | Qt::Key_F11), customPrograms);
    if (QAction *exit = actionNamed(w, "mnuFile_Exit")) file->insertAction(exit, custom);
  }
  auto *cmdCustomProgram = new QPushButton(&w);
  cmdCustomProgram->setObjectName(QStringLiteral("cmdCustomProgram"));
  cmdCustomProgram->setToolTip(QStringLiteral("Set of custom programs"));
  cmdCustomProgram->setIcon(w.style()->standardIcon(QStyle::SP_FileDialogContentsView));
  cmdCustomProgram->setAutoDefault(false);
  if (w.cmdControl && w.cmdControl->parentWidget()) {
    if (auto *layout = w.cmdControl->parentWidget()->layout()) layout->addWidget(cmdCustomProgram);
  }
  QObject::connect(cmdCustomProgram, &QPushButton::clicked, &w, customPrograms);

  if (QAction *word = actionNamed(w, "mnuPellbrook_Scribe")) {
    word->setText(QStringLiteral("&Word Processor"));
    rewire(word, &w, [] { RunWordProcessor(QString()); });
  }
  if (QAction *explorer = actionNamed(w, "mnuPellbrook_SmallExplorer")) {
    QMenu *programs = w.findChild<QMenu *>(QStringLiteral("mnuPellbrook"));
    QAction *email = addWindowMenuCommand(programs, "mnuPellbrook_Email", QStringLiteral("&Email Manager"),
                             QKeySequence(Qt::CTRL | Qt::Key_E), [] { RunEmailProgram(QString()); });
    if (programs) programs->insertAction(explorer, email);
    rewire(explorer, &w, [&main] { RunSmallExplorerOnFolder(main.txtFullPath->text()); });
  }
  if (misc) {
    addWindowMenuCommand(misc, "mnuMisc_Backup", QStringLiteral("&Backup your files"), QKeySequence(Qt::Key_F6), [&main] {
      const QString saved = QDir::currentPath();
      main.commands.run(QStringLiteral("BatchBackupFromBriefHelp"));
      QDir::setCurrent(saved);
    });
  }
}

// The file manager's keys of the website list beside the shared form's:
// Ctrl+Alt+K a new rich-text document in the internal editor (list and
// edit boxes), Ctrl+Alt+L the user-and-system-folders window (edit boxes).
class WebListKeys : public QObject {
 public:
  WebListKeys(frmFileManager &main, QObject *list, QObject *name, QObject *site, QObject *parent)
      : QObject(parent), main_(main), list_(list), name_(name), site_(site) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (m != (Qt::ControlModifier | Qt::AltModifier)) return false;
    const bool box = watched == name_ || watched == site_;
    if (k->key() == Qt::Key_K && (box || watched == list_)) {
      NewRichTextDocument();
      return true;
    }
    if (k->key() == Qt::Key_L && box) {
      main_.commands.run(QString::fromLatin1(kUserFolders));
      return true;
    }
    return false;
  }

 private:
  frmFileManager &main_;
  QObject *list_, *name_, *site_;
};

}  // namespace

QStringList shelverBriefHelpEntries() {
  return {QStringLiteral("  Alt-B    Your browser"),
          QStringLiteral("  Ctrl-W   Website list"),
          QStringLiteral("  Alt-F9   Show calendar"),
          QStringLiteral("  Ctrl-E   Text editor"),
          QStringLiteral("  Ctrl-F1  Small Explorer"),
          QStringLiteral("  Ctrl-Alt-D   Goto desktop"),
          QStringLiteral("  Ctrl-Alt-X   Windows Explorer"),
          QStringLiteral("  Ctrl-Alt-L   System folders"),
          QStringLiteral("  Ctrl-Alt-N   Make new file"),
          QStringLiteral("  Ctrl-Alt-F5  Webmail interface")};
}

void DoBriefHelpAction(frmFileManager &main, int entry, const QString &folder) {
  Host &h = Host::current();
  switch (entry) {
    case 0: RunBrowser(QString()); break;
    case 1: h.showWebsiteList(); break;
    case 2: h.showDateFormatChooser(); break;
    case 3: main.RunSettingsTextEditor(QString()); break;
    case 4:
      if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        // The launcher then passes the folder on as it is.
        h.DialogResult = 77;
        RunSmallExplorerOnFolder(folder);
        h.DialogResult = 0;
      } else {
        RunSmallExplorerOnFolder(main.txtFullPath->text());
      }
      break;
    case 5: ToggleDesktop(); break;
    case 6: ExploreFolder(main.txtFullPath->text(), &main); break;
    case 7: main.commands.run(QString::fromLatin1(kUserFolders)); break;
    case 8:
      main.mnuFile_NewFileNoEdit_Click();
      main.NoteFolderVisited(main.txtFullPath->text());
      break;
    case 9: OpenWebmail(); break;
    default: break;
  }
}

void ShowShelverBriefHelp(frmFileManager &main, QWidget *parent) {
  ShowShelverBriefHelp(main, parent, main.txtFullPath->text());
}

void ShowShelverBriefHelp(frmFileManager &main, QWidget *parent, const QString &folder) {
  BriefHelpCommands commands;
  commands.entries = shelverBriefHelpEntries();
  commands.browser = [] { RunBrowser(QString()); };
  commands.topicalList = [&main] { main.ShowTopicalListOverModal(); };
  commands.yourProgram = [&main] { main.commands.run(QString::fromLatin1(kLoadPrograms)); };
  commands.fullHelp = [&main] { main.ShowHelpText(false); };
  commands.settings = [&main] { main.ShowSettings(); };
  frmBriefHelp::setPreparer([&main](frmBriefHelp &w) { prepareBriefHelp(main, w); });
  const int chosen = ShowBriefHelp(commands, parent ? parent : &main);
  frmBriefHelp::setPreparer({});
  if (chosen >= 0) DoBriefHelpAction(main, chosen, folder);
}

void ShowShelverBriefHelpWithoutFolder(frmFileManager &main, QWidget *parent) {
  Host::current().DialogResult = 0;
  ShowShelverBriefHelp(main, parent, QString());
  Host::current().DialogResult = 0;
}

void ShowShelverWebList(frmFileManager &main, QWidget *parent) {
  frmWebList::Options options = standardWebListOptions();
  options.buttonWidthTwips = 320;
  options.buttonHeightTwips = 320;
  options.listPattern = QStringLiteral("*.lst;*.txt;*.asc");
  options.decorate = [&main](frmWebList &w) {
    auto *keys = new WebListKeys(main, w.ListView1, w.txtName, w.txtSite, &w);
    for (QObject *o : {static_cast<QObject *>(w.ListView1), static_cast<QObject *>(w.txtName),
                       static_cast<QObject *>(w.txtSite)})
      o->installEventFilter(keys);
    if (!w.mnuMisc) return;
    const QList<QAction *> items = w.mnuMisc->actions();
    QAction *wallpaper = addWindowMenuCommand(w.mnuMisc, "mnuMisc_Wallpaper", QStringLiteral("&Wallpaper"),
                                 QKeySequence(Qt::Key_F7), [] { Host::current().showWallpaper(); });
    if (!items.isEmpty()) w.mnuMisc->insertAction(items.first(), wallpaper);
    for (QAction *a : items) {
      if (a->text() == QLatin1String("Your &program")) rewire(a, &w, [&main] { main.commands.run(QString::fromLatin1(kLoadPrograms)); });
      if (a->text() == QLatin1String("S&mall explorer")) {
        a->setText(QStringLiteral("&Small explorer"));
        rewire(a, &w, [&main] { RunSmallExplorerOnFolder(main.txtFullPath->text()); });
      }
      if (a->text() == QLatin1String("&Windows Explorer"))
        rewire(a, &w, [&main, &w] { ExploreFolder(main.txtFullPath->text(), &w); });
    }
  };
  frmWebList::showModal(options, parent);
}

void installWorkListCommands(frmFileManager &main) {
  main.commands.provide(QStringLiteral("&Brief help"), [&main] { ShowShelverBriefHelp(main); });
}

}  // namespace vh::shelver
