#include "common/core/brief_help.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {
namespace {

std::function<void()> orNotAvailable(const std::function<void()> &command) {
  if (command) return command;
  return [] { ShowOptionNotAvailable(); };
}

}  // namespace

QStringList briefHelpEntries() {
  return {QStringLiteral("  Alt-B    Your browser"),        QStringLiteral("  Ctrl-W   Website list"),
          QStringLiteral("  Ctrl-D   Show calendar"),       QStringLiteral("  Alt-F1   Notes utility"),
          QStringLiteral("  Ctrl-F1  Small Explorer"),      QStringLiteral("  Ctrl-Alt-D   Goto desktop"),
          QStringLiteral("  Ctrl-Alt-X   Windows Explorer"), QStringLiteral("  Ctrl-Alt-F5  Webmail interface")};
}

frmBriefHelp::frmBriefHelp(BriefHelpCommands commands, QWidget *parent)
    : QDialog(parent), commands_(std::move(commands)) {
  setObjectName(QStringLiteral("frmBriefHelp"));
  setWindowTitle(QStringLiteral("Brief help"));
  const auto browser = orNotAvailable(commands_.browser);
  const auto topical = orNotAvailable(commands_.topicalList);
  const auto yourProgram = orNotAvailable(commands_.yourProgram);
  const auto fullHelp = orNotAvailable(commands_.fullHelp);
  const auto settings = orNotAvailable(commands_.settings);
  const auto word = [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString()); };
  const auto excel = [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString()); };
  const auto powerPoint = [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString()); };
  // The desktop here has no control panel of the Windows kind.
  const auto controlPanel = [] { ShowOptionNotAvailable(); };

  auto *bar = new QMenuBar(this);
  auto add = [this](QMenu *menu, const char *name, const QString &caption, const QString &keys,
                    std::function<void()> handler) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) a->setShortcut(QKeySequence(keys));
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    addAction(a);
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  add(file, "mnuFile_Browser", QStringLiteral("Load your &browser"), QStringLiteral("Ctrl+B"), browser);
  add(file, "mnuFile_Websites", QStringLiteral("List of &websites"), QStringLiteral("Ctrl+W"),
      [] { Host::current().showWebsiteList(); });
  add(file, "mnuFile_TopicalList", QStringLiteral("List of &topical files"), QStringLiteral("F12"), topical);
  file->addSeparator();
  add(file, "mnuFile_Exit", QStringLiteral("E&xit brief help"), QString(), [this] { Exit(); });
  QMenu *office = bar->addMenu(QStringLiteral("&Office"));
  add(office, "mnuOffice_Word", QStringLiteral("MS &Word"), QStringLiteral("F8"), word);
  add(office, "mnuOffice_Excel", QStringLiteral("MS &Excel"), QStringLiteral("Shift+F8"), excel);
  add(office, "mnuOffice_PowerPoint", QStringLiteral("MS &PowerPoint"), QStringLiteral("Ctrl+Shift+F8"), powerPoint);
  QMenu *programs = bar->addMenu(QStringLiteral("&Programs"));
  programs->setObjectName(QStringLiteral("mnuPellbrook"));
  add(programs, "mnuEdit_YourProg", QStringLiteral("&Your program"), QStringLiteral("F9"), yourProgram);
  add(programs, "mnuPellbrook_Scribe", QStringLiteral("&Scribe"), QStringLiteral("F5"),
      [] { RunWordProcessor(QString()); });
  add(programs, "mnuPellbrook_SmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+Shift+F1"),
      [] { Host::current().runSmallExplorer(QString()); });
  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  add(misc, "mnuHelp", QStringLiteral("&Full help"), QStringLiteral("F1"), fullHelp);
  add(misc, "mnuMisc_Settings", QStringLiteral("&Settings window"), QStringLiteral("F3"), settings);
  add(misc, "mnuMisc_ControlPanel", QStringLiteral("&Windows Control Panel"), QStringLiteral("Ctrl+F3"), controlPanel);

  List1 = objectNamed(new QListWidget(this), "List1");
  List1->addItems(commands_.entries.isEmpty() ? briefHelpEntries() : commands_.entries);
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  List1->setFont(fixed);
  auto button = [this](const char *name, const QString &caption, const QString &tip, QStyle::StandardPixmap picture) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    if (!tip.isEmpty()) b->setToolTip(tip);
    if (caption.isEmpty()) b->setIcon(style()->standardIcon(picture));
    b->setAutoDefault(false);
    return b;
  };
  cmdProceed = button("cmdProceed", QStringLiteral("&Proceed"), QString(), QStyle::SP_DialogOkButton);
  cmdCancel = button("cmdCancel", QStringLiteral("E&xit"), QString(), QStyle::SP_DialogCloseButton);
  cmdHelp = button("cmdHelp", QStringLiteral("Full &help"), QString(), QStyle::SP_DialogHelpButton);
  cmdWord = button("cmdWord", QString(), QStringLiteral("MS Word"), QStyle::SP_FileIcon);
  cmdExcel = button("cmdExcel", QString(), QStringLiteral("MS Excel"), QStyle::SP_FileDialogDetailedView);
  cmdPowerPoint = button("cmdPowerPoint", QString(), QStringLiteral("MS PowerPoint"), QStyle::SP_DesktopIcon);
  cmdSettings = button("cmdSettings", QString(), QStringLiteral("Settings window"), QStyle::SP_FileDialogInfoView);
  cmdTopicalList = button("cmdTopicalList", QString(), QStringLiteral("List of topical files"),
                          QStyle::SP_FileDialogListView);
  cmdYourProg = button("cmdYourProg", QString(), QStringLiteral("Your program"), QStyle::SP_ComputerIcon);
  cmdControl = button("cmdControl", QString(), QStringLiteral("Windows Control Panel"), QStyle::SP_DriveHDIcon);
  cmdProceed->setDefault(true);

  auto *grid = new QGridLayout(this);
  grid->setMenuBar(bar);
  grid->addWidget(List1, 0, 0, 1, 7);
  const QList<QPushButton *> pictures = {cmdWord, cmdExcel, cmdPowerPoint, cmdSettings, cmdTopicalList, cmdYourProg,
                                         cmdControl};
  for (int i = 0; i < pictures.size(); ++i) grid->addWidget(pictures[i], 1, i);
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdProceed, cmdHelp, cmdCancel}) row->addWidget(b);
  grid->addLayout(row, 2, 0, 1, 7);

  connect(cmdProceed, &QPushButton::clicked, this, &frmBriefHelp::Proceed);
  connect(cmdCancel, &QPushButton::clicked, this, &frmBriefHelp::Exit);
  connect(cmdHelp, &QPushButton::clicked, this, fullHelp);
  connect(cmdWord, &QPushButton::clicked, this, word);
  connect(cmdExcel, &QPushButton::clicked, this, excel);
  connect(cmdPowerPoint, &QPushButton::clicked, this, powerPoint);
  connect(cmdSettings, &QPushButton::clicked, this, settings);
  connect(cmdTopicalList, &QPushButton::clicked, this, topical);
  connect(cmdYourProg, &QPushButton::clicked, this, yourProgram);
  connect(cmdControl, &QPushButton::clicked, this, controlPanel);
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Proceed(); });
  List1->installEventFilter(this);

  const int kept = Host::current().setting(kBriefHelpChoiceRole, 0).toInt();
  List1->setCurrentRow(kept > 0 && kept < List1->count() ? kept : 0);
  Host::current().DialogResult = 0;
  ApplyWindowStyle(this);
  resize(twipsToPixels(6600), twipsToPixels(5400));
  List1->setFocus();
}

QAction *frmBriefHelp::menuItem(const QString &caption) const {
  for (QAction *a : findChildren<QAction *>()) {
    if (a->text() == caption) return a;
  }
  return nullptr;
}

void frmBriefHelp::Proceed() {
  Host::current().DialogResult = 1;
  accept();
}

void frmBriefHelp::Exit() {
  Host::current().DialogResult = 0;
  reject();
}

bool frmBriefHelp::eventFilter(QObject *watched, QEvent *event) {
  if (watched == List1 && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.key == vk::Enter && k.shift == 0) return Proceed(), true;
    if (k.key == vk::Escape && k.shift == 0) return Exit(), true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmBriefHelp::done(int result) {
  // The entry shown last is kept however the window closes.
  if (!kept_) {
    kept_ = true;
    chosenRow_ = List1->currentRow();
    Host::current().setSetting(kBriefHelpChoiceRole, chosenRow_);
  }
  QDialog::done(result);
}

int frmBriefHelp::showModal(BriefHelpCommands commands, QWidget *parent) {
  frmBriefHelp window(std::move(commands), parent);
  runModal(window);
  return window.chosenRow_ < 0 ? window.List1->currentRow() : window.chosenRow_;
}

int ShowBriefHelp(BriefHelpCommands commands, QWidget *parent) {
  Host &h = Host::current();
  h.DialogResult = 0;
  const int row = frmBriefHelp::showModal(std::move(commands), parent);
  const bool chosen = h.DialogResult == 1;
  h.DialogResult = 0;
  return chosen ? row : -1;
}

}  // namespace vh
