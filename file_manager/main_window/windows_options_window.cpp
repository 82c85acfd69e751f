#include "file_manager/main_window/windows_options_window.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <functional>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/recycle_bin_window.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

QStringList c(std::initializer_list<const char *> lines) {
  QStringList out;
  for (const char *l : lines) out << QString::fromLatin1(l);
  return out;
}

}  // namespace

const QList<SystemToolEntry> &systemToolTable() {
  // The desktop's own panels first (GNOME, KDE Plasma, Xfce), then the
  // stand-alone tools that give the same page.
  static const QList<SystemToolEntry> table = {
      {"cmdControlPanel", "Control panel", c({"gnome-control-center", "systemsettings", "xfce4-settings-manager"})},
      {"cmdSystemProperties", "System properties",
       c({"gnome-control-center system", "systemsettings kcm_about-distro", "xfce4-about"})},
      {"cmdHardware", "Hardware", c({"hardinfo2", "hardinfo", "systemsettings kcm_about-distro"})},
      {"cmdAccess", "Access properties",
       c({"gnome-control-center universal-access", "systemsettings kcm_access", "xfce4-accessibility-settings"})},
      {"cmdPrinters", "Printers", c({"system-config-printer", "gnome-control-center printers", "systemsettings kcm_printer_manager"})},
      {"cmdDisplay", "Display", c({"gnome-control-center display", "systemsettings kcm_kscreen", "xfce4-display-settings"})},
      {"cmdPower", "Power options",
       c({"gnome-control-center power", "systemsettings kcm_powerdevilprofilesconfig", "xfce4-power-manager-settings"})},
      {"cmdScreen", "Screen saver", c({"xscreensaver-settings", "xscreensaver-demo", "xfce4-screensaver-preferences"})},
      {"cmdSystem", "Windows version", c({"gnome-control-center system", "systemsettings kcm_about-distro", "xfce4-about"})},
      {"cmdRegional", "Regional settings", c({"gnome-control-center region", "systemsettings kcm_regionandlang"})},
      {"cmdTimeDate", "Date and time", c({"gnome-control-center datetime", "systemsettings kcm_clock", "time-admin"})},
      {"cmdKeyboard", "Keyboard", c({"gnome-control-center keyboard", "systemsettings kcm_keyboard", "xfce4-keyboard-settings"})},
      {"cmdMouse", "Mouse", c({"gnome-control-center mouse", "systemsettings kcm_mouse", "xfce4-mouse-settings"})},
      {"cmdSounds", "Sound setup", c({"gnome-control-center sound", "systemsettings kcm_pulseaudio", "pavucontrol"})},
      {"cmdWallpaper", "Wallpaper", c({"gnome-control-center background", "systemsettings kcm_wallpaper", "xfdesktop-settings"})},
      {"cmdFonts", "Fonts", c({"font-manager", "gnome-font-viewer", "systemsettings kcm_fonts", "xfce4-appearance-settings"})},
      {"cmdStartup", "Startup options", c({"gnome-session-properties", "systemsettings kcm_autostart", "xfce4-session-settings"})},
      {"cmdAppWizard", "Application wizard", c({"gnome-software", "plasma-discover", "synaptic"})},
      {"cmdDefaultPrograms", "Default programs",
       c({"gnome-control-center default-apps", "systemsettings kcm_componentchooser", "xfce4-mime-settings"})},
      {"cmdNetworkProperties", "Network properties", c({"gnome-control-center network", "systemsettings kcm_networkmanagement", "nm-connection-editor"})},
      {"cmdNetworkConnect", "Network connection", c({"gnome-control-center wifi", "nm-connection-editor"})},
      {"cmdUserAccounts", "User accounts", c({"gnome-control-center users", "systemsettings kcm_users", "users-admin"})},
      // Windows' folder options and network-drive dialog have no desktop
      // counterpart.
      {"cmdFolders", "Folder options", {}},
      {"cmdNetworkDrive", "Network drive", {}},
      {"cmdNotePad", "Load NotePad", c({"gnome-text-editor", "gedit", "mousepad", "kate", "xed"})},
      {"cmdWrite", "Load Write program", c({"lowriter", "abiword"})},
      {"cmdPaint", "Load Paint program", c({"pinta", "kolourpaint", "gimp"})},
      {"cmdSndVol", "Set sound volume", c({"pavucontrol", "gnome-control-center sound"})},
      {"cmdMainInfo", "Detailed system information", c({"hardinfo2", "hardinfo"})},
      {"cmdPerformance", "Show computer performance", c({"gnome-system-monitor", "plasma-systemmonitor", "xfce4-taskmanager"})},
      {"cmdDiagnostics", "Load Diagnostics Tool", {}},
      {"cmdTaskManager", "Load Task Manager", c({"gnome-system-monitor", "plasma-systemmonitor", "xfce4-taskmanager"})},
      {"cmdCommand", "Shell doen to DOS", c({"x-terminal-emulator"})},
      {"mnuMSConfig", "M&S Config", {}},
  };
  return table;
}

const SystemToolEntry *systemToolOf(const QString &button) {
  for (const SystemToolEntry &t : systemToolTable())
    if (QLatin1String(t.button) == button) return &t;
  return nullptr;
}

bool RunSystemTool(const SystemToolEntry &tool) {
  if (tool.candidates.isEmpty()) {
    TellOptionNotAvailable();
    return false;
  }
  for (const QString &candidate : tool.candidates) {
    QStringList parts = candidate.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString program = QStandardPaths::findExecutable(parts.takeFirst());
    if (program.isEmpty()) continue;
    // Started as the user: no tool of these needs to run as root.
    return startProgramOrTell(ProgramStart{program, parts, QDir::homePath()});
  }
  QStringList names;
  for (const QString &candidate : tool.candidates) names << candidate.section(QLatin1Char(' '), 0, 0);
  names.removeDuplicates();
  ShowCannotLocate(names.join(QStringLiteral(", ")));
  return false;
}

QPushButton *frmWindowsOptions::addButton(QGridLayout *grid, int &at, const QString &name, const QString &tip,
                                          std::function<void()> run) {
  auto *b = new QPushButton(QString(tip).remove(QLatin1Char('&')), this);
  b->setObjectName(name);
  b->setToolTip(QString(tip).remove(QLatin1Char('&')));
  b->setAutoDefault(false);
  connect(b, &QPushButton::clicked, this, std::move(run));
  grid->addWidget(b, at / 6, at % 6);
  ++at;
  buttons_.insert(name, b);
  return b;
}

frmWindowsOptions::frmWindowsOptions(frmFileManager &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmWindowsOptions"));
  setWindowTitle(QStringLiteral("Windows and program options"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  const auto tool = [](const char *name) {
    return [name] {
      if (const SystemToolEntry *t = systemToolOf(QString::fromLatin1(name))) RunSystemTool(*t);
    };
  };
  const struct {
    const char *caption;
    std::function<void()> run;
  } entries[] = {
      {"E&xit", [this] { accept(); }},
      {"&Desktop", tool("cmdDisplay")},
      {"M&S Config", tool("mnuMSConfig")},
      {"&Programs/Features", tool("cmdAppWizard")},
      {"&Custom Programs", [this] { main_.ShowCustomPrograms(); }},
      {"&My Program", [this] { frmProgramGroups::showFrom(main_, this); }},
      {"C&urrent files", [this] { main_.ShowCurrentFiles(); }},
      {"&Topical list", [this] { main_.ShowTopicalList(); }},
      {"Web&sites",
       [this] {
         const QString here = QDir::currentPath();
         main_.ShowWebsites();
         QDir::setCurrent(here);
       }},
      {"P&owerPoint", [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString(), QString()); }},
      {"&Excel", [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString(), QString()); }},
      {"&Word", [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString(), QString()); }},
  };
  for (const auto &e : entries) menu_.insert(QString::fromLatin1(e.caption), bar->addAction(QString::fromLatin1(e.caption), this, e.run));

  layout->addWidget(new QLabel(QStringLiteral("Windows Options"), this));
  auto *windowsGrid = new QGridLayout;
  layout->addLayout(windowsGrid);
  int at = 0;
  for (const SystemToolEntry &t : systemToolTable()) {
    if (QLatin1String(t.button).startsWith(QLatin1String("mnu"))) continue;
    addButton(windowsGrid, at, QString::fromLatin1(t.button), QString::fromLatin1(t.tip), tool(t.button));
  }
  layout->addWidget(new QLabel(QStringLiteral("Program Options"), this));
  auto *programGrid = new QGridLayout;
  layout->addLayout(programGrid);
  at = 0;
  const auto path = [this] { return main_.txtFullPath->text(); };
  const struct {
    const char *name, *tip;
    std::function<void()> run;
  } programs[] = {
      {"cmdWord", "MS Word", [] { StartOfficeProgram(QStringLiteral("WINWORD.EXE"), QString(), QString()); }},
      {"cmdExcel", "MS Excel", [] { StartOfficeProgram(QStringLiteral("EXCEL.EXE"), QString(), QString()); }},
      {"cmdPowerPoint", "MS PowerPoint", [] { StartOfficeProgram(QStringLiteral("POWERPNT.EXE"), QString(), QString()); }},
      {"cmdSmallExplorer", "Small Explorer", [path] { RunSmallExplorerOnFolder(path()); }},
      {"cmdEmail", "Email Manager", [] { RunEmailProgram(QString()); }},
      {"cmdScribe", "Word Processor", [] { RunWordProcessor(QString()); }},
      {"cmdWorkbench", "Text Tool", [] { RunTextEditor(QString()); }},
      {"cmdFolioLens", "Folio Lens", [] { RunPdfViewer(QString()); }},
      {"cmdExplorer", "Windows Explorer", [this, path] { ExploreFolder(path(), this); }},
      {"cmdRecycle", "Recycle Bin", [this] { ShowRecycleBinWindow(main_.settings, this); }},
      {"cmdBackup", "Backup one drive", [this] { main_.commands.run(QString::fromLatin1(kBackupOneDrive)); }},
      {"cmdBackupSeveral", "Backup several drives", [this] { main_.commands.run(QStringLiteral("Batch back&up")); }},
      {"cmdFireFox", "Fire Fox", [] { RunFirefox(QString()); }},
      {"cmdHunter", "Find Files", [path] { RunFileFinder(path()); }},
      {"cmdSeeker", "Find Text", [path] { RunTextFinder(path()); }},
      {"cmdDiskProbe", "Disk probe", [] { RunDriveUtility(QString()); }},
      // As the main window's "Capture screen", the capture window where it
      // is installed; this window closes first, as the main window steps
      // aside for the picture, or it would stand in the middle of it.
      {"cmdScreenCapture", "Screen Capture",
       [this] {
         accept();
         main_.commands.run(QStringLiteral("Capture screen    ( Ctrl-Shift-C )"));
       }},
      {"cmdDesktop", "Desktop", [] { ToggleDesktop(); }},
      {"cmdExit", "Exit", [this] { accept(); }},
  };
  for (const auto &p : programs) addButton(programGrid, at, QString::fromLatin1(p.name), QString::fromLatin1(p.tip), p.run);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmWindowsOptions::showModal(frmFileManager &main) {
  frmWindowsOptions w(main);
  runModal(w);
}

}  // namespace vh::shelver
