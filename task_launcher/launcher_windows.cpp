#include "task_launcher/launcher_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/custom_programs_panel.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/custom_list_editor.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "task_launcher/launcher_menus.h"
#include "task_launcher/launcher_routines.h"
#include "task_launcher/launcher_settings.h"
#include "task_launcher/launcher_skins.h"

namespace vh::chore {

namespace {

const QString kPellbrook = QStringLiteral("C:\\Drive_G\\Pellbrook\\");

QString otherSuite(const char *tail) { return kPellbrook + QString::fromLatin1(tail); }

void cannotLocate(const QString &path) { ShowCannotLocate(path, QString()); }

// The launcher's skin on one of its windows.
void skinWindow(QWidget &window) {
  auto *skinner = new Skinner(&window);
  const QString skinFile = settings().text(line::SkinFile);
  if (isUsableSkinFile(skinFile)) skinner->setSkinPicture(loadSkinPicture(skinFile));
}

void applyMenuFont(QMenuBar *bar) {
  const LauncherSettings &s = settings();
  setMenuFont(bar, s.text(line::MenuFontName), int(s.number(line::MenuFontSize)), s.number(line::MenuFontBold) != 0);
}

QIcon linkIcon(int index) { return QIcon(QStringLiteral(":/chore/pictures/link%1.png").arg(index, 2, 10, QLatin1Char('0'))); }

struct PanelOperation {
  const char *name;
  const char *tail;
};

const PanelOperation kPanelOperations[] = {
    {"mnuDiary_Click", "PB_Daybook\\PB_Daybook.exe"},
    {"Load_FileScanner", "PB_Scan\\PB_Scan.exe"},
    {"mnuDiskScanner_Click", "PB_Scan\\PB_Scan.exe"},
    {"Load_FolioBox", "PB_FolioBox\\PB_FolioBox.exe"},
    {"Load_DiskProbe", "Disk_Probe\\Disk_Probe.exe"},
    {"Load_Workbench", "PB_Workbench\\PB_Workbench.exe"},
    {"Load_SnapText", "PB_SnapText\\PB_SnapText.exe"},
    {"Load_Scribe", "PB_Scribe\\PB_Scribe.exe"},
    {"Load_Scratchpad", "PB_Scratchpad\\PB_Scratchpad.exe"},
    {"Load_LatticeTree", "PB_LatticeTree\\PB_LatticeTree.exe"},
    {"Load_ImageEditor", "PB_Retoucher\\PB_Retoucher.exe"},
    {"Load_FindText", "PB_Seeker\\PB_Seeker.exe"},
    {"Load_ClipboardViewer", "PB_Snipwatch\\PB_Snipwatch.exe"},
    {"cmdPendingList_Click", "PB_PendingList\\PB_PendingList.exe"},
};

}  // namespace

QString panelOperationPath(const QString &operation) {
  for (const PanelOperation &op : kPanelOperations)
    if (operation == QLatin1String(op.name)) return otherSuite(op.tail);
  return QString();
}

bool RunPanelOperation(const QString &operation, const QString &file) {
  const QString path = panelOperationPath(operation);
  if (path.isEmpty()) return false;
  // The file is one argument, blanks and all.
  return ExecuteProcess(resolveLauncherProgram(path), file.isEmpty() ? QStringList() : QStringList{file},
                        launchElevated());
}

ShortFormLayout launcherInfoLayout() {
  ShortFormLayout layout;
  layout.clipButton = true;
  layout.existenceCaption = true;
  layout.moreInfoQuietWhenMissing = true;
  layout.scan = [] { NowLoadThisProgram(otherSuite("PB_Scan\\PB_Scan.exe")); };
  return layout;
}

void ShowCustomListInfo(QWidget *parent) {
  ShowFileInformationTexts(listFileInfoTexts(settings().text(line::CustomListFile), QDateTime::currentDateTime()),
                           parent, launcherInfoLayout());
}

void ShowCustomListEditor(QWidget *parent) {
  frmCustomList::Options o;
  o.startProgram = [](const QString &path, const QString &, QWidget *) { NowLoadThisProgram(path); };
  // The launcher's editor asks through the common dialog and has no
  // "Add-Remove_x86".
  o.x86Command = false;
  o.chooseListFile = [](bool save, const QString &kept, QWidget *) {
    // A list kept in Windows form ("C:\Lists\mine.lst") lies where the
    // drive table puts it; the dialog knows only that place.
    const QString current = isWindowsFormPath(kept) ? nativeListPath(kept) : kept;
    const qsizetype cut = std::max(current.lastIndexOf(QLatin1Char('\\')), current.lastIndexOf(QLatin1Char('/')));
    const QString folder = cut < 0 ? QString() : current.left(cut + 1);
    FileDialogRequest r;
    r.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
    r.title = save ? QStringLiteral("Browse files") : QStringLiteral("Select list of programs");
    r.initialFolder = folder;
    if (save) r.fileName = current.mid(folder.size());
    r.filters = dialogFilters(QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
    if (save) r.defaultSuffix = QStringLiteral("lst");
    return ChooseSettingsPath(r).value_or(QString());
  };
  o.cannotLocate = cannotLocate;
  o.showInfo = [](const QString &, QWidget *window) { ShowCustomListInfo(window); };
  o.decorate = [](frmCustomList &editor) {
    skinWindow(editor);
    applyMenuFont(editor.SmartMenuXP1);
  };
  frmCustomList::showModal(o, parent);
}

void BuildPanelCommands(frmCustomPrograms &panel, QVBoxLayout *area) {
  frmCustomPrograms *p = &panel;
  auto *bar = objectNamed(new QMenuBar(&panel), "SmartMenuXP1");
  // Items on a menu bar show their text: a bar shows an icon in its place.
  const auto item = [&](const char *caption, const char *, std::function<void()> run) {
    QAction *a = bar->addAction(QString::fromLatin1(caption));
    QObject::connect(a, &QAction::triggered, &panel, std::move(run));
  };
  item("&Close", "k6", [p] { p->close(); });
  item("&Info", "k42", [p] {
    ShowCustomListInfo(p);
    p->Activate();
  });
  item("&Edit list", "k73", [p] {
    ShowCustomListEditor(p);
    p->ReadAndFill();
    p->Activate();
  });
  item("&Load program", "k26", [p] { p->StartSelectedProgram(); });
  applyMenuFont(bar);
  area->addWidget(bar);

  struct Button {
    const char *name, *tooltip;
    QIcon icon;
    QColor back;
    std::function<void()> run;
  };
  const QColor exitBack(255, 255, 247), officeBack(244, 247, 244), gridBack(230, 232, 247), otherBack(247, 242, 243);
  const Button buttons[] = {
      {"cmdExit", "Exit program", GetMenuIcon(QStringLiteral("k6")), exitBack, [p] { p->close(); }},
      {"cmdExcel", "Excel", linkIcon(18), officeBack, [] { LoadOfficeProgram(QStringLiteral("EXCEL.EXE")); }},
      {"cmdPowerPoint", "PowerPoint", linkIcon(19), officeBack, [] { LoadOfficeProgram(QStringLiteral("POWERPNT.EXE")); }},
      {"cmdWord", "Word", linkIcon(10), officeBack, [] { LoadOfficeProgram(QStringLiteral("WINWORD.EXE")); }},
      {"cmdPendingList", "Pending List  ( Ctrl-Alt-F1 )", linkIcon(22), otherBack,
       [] { RunPanelOperation(QStringLiteral("cmdPendingList_Click")); }},
      {"cmdDeadlines", "View deadlines file  ( Ctrl-Alt-F2 )", linkIcon(23), otherBack, [] { LoadDeadlinesFile(); }},
      {"cmdAddress", "Address database  ( Ctrl-Alt-F3 )", linkIcon(21), otherBack, [] { LoadAddressesFile(); }},
      {"cmdDiary", "Diary  ( Ctrl-Alt-F4 )", linkIcon(24), otherBack,
       [] { RunPanelOperation(QStringLiteral("mnuDiary_Click")); }},
      {"cmdWebmail", "Webmail interface", linkIcon(9), otherBack,
       [] { OpenInCustomBrowser(settings().text(line::WebmailAddress)); }},
      {"cmdWebList", "List of websites", GetMenuIcon(QStringLiteral("k60")), otherBack,
       [p] {
         ShowWebList(p);
         p->Activate();
       }},
      {"cmdDesktop", "Goto desktop", linkIcon(6), otherBack, [] { ToggleDesktop(); }},
      {"cmdTimer", "Time and date", GetMenuIcon(QStringLiteral("k35")), otherBack,
       [p] {
         frmShowTimer::showModal(p);
         p->Activate();
       }},
      {"cmdGridOne", "Switch to Grid 1", GetMenuIcon(QStringLiteral("k32")), gridBack, [p] { p->iGrid1->setFocus(); }},
      {"cmdGridTwo", "Switch to Grid 2", GetMenuIcon(QStringLiteral("k33")), gridBack, [p] { p->iGrid2->setFocus(); }},
  };
  auto *row = new QHBoxLayout;
  for (const Button &b : buttons) {
    auto *button = objectNamed(new QPushButton(&panel), b.name);
    button->setToolTip(QString::fromLatin1(b.tooltip));
    button->setIcon(b.icon);
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(twipsToPixels(615), twipsToPixels(490));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(b.back.name()));
    QObject::connect(button, &QPushButton::clicked, &panel, b.run);
    row->addWidget(button);
  }
  row->addStretch();
  area->addLayout(row);
}

void ShowCustomPrograms(QWidget *parent) {
  frmCustomPrograms::Options o;
  o.buildCommands = BuildPanelCommands;
  o.cannotLocate = cannotLocate;
  o.handCursorFile = QDir(programFolder()).filePath(QStringLiteral("HandOpen.ico"));
  // As many rows as the list names programs: a named entry past them is not shown.
  o.namedEntriesOnly = true;
  frmCustomPrograms::setPreparer([](frmCustomPrograms &panel) { skinWindow(panel); });
  frmCustomPrograms::showModal(o, parent);
  frmCustomPrograms::setPreparer({});
}

void ShowWebList(QWidget *parent) {
  frmWebList::Options o;
  o.runBrowser1 = [](const QString &program) { RunSuiteProgram(program, QString()); };
  o.showInfo = [](const QStringList &texts, QWidget *window) {
    ShowFileInformationTexts(texts, window, launcherInfoLayout());
  };
  o.cannotLocate = cannotLocate;
  o.menuIcon = [](const QString &key) { return GetMenuIcon(key); };
  // The month before the day, as in the launcher's other file information.
  o.infoDateFormat = QStringLiteral("dddd, mmm d yyyy");
  o.decorate = [](frmWebList &w) { skinWindow(w); };
  frmWebList::showModal(o, parent);
}

namespace {

// The launcher's options under the office programs.
QWidget *launcherOptionsFrame(frmProgramLocations &dialog) {
  auto *frame = objectNamed(new QGroupBox(&dialog), "LauncherOptions");
  auto *grid = new QGridLayout(frame);
  QFont boxFont(QStringLiteral("Calibri"));
  boxFont.setPointSizeF(11.25);
  const auto box = [&](const char *name, const QString &text) {
    auto *b = objectNamed(new QLineEdit(text, frame), name);
    b->setFrame(false);
    b->setFont(boxFont);
    return b;
  };
  LauncherSettings &s = settings();
  auto *txtWallpaper = box("txtWallpaper", s.text(line::WallpaperFile));
  auto *txtReturnPassword = box("txtReturnPassword", QString());
  txtReturnPassword->setEchoMode(QLineEdit::Password);
  auto *txtWeblist = box("txtWeblist", s.text(line::WebListFile));
  auto *cmdGetWallpaperFile = objectNamed(new QPushButton(QStringLiteral("..."), frame), "cmdGetWallpaperFile");
  auto *cmdGetWeblist = objectNamed(new QPushButton(QStringLiteral("..."), frame), "cmdGetWeblist");
  auto *chkWallPaperStretch =
      objectNamed(new QCheckBox(QStringLiteral("Stretch display of wallpaper image "), frame), "chkWallPaperStretch");
  chkWallPaperStretch->setChecked(s.number(line::WallpaperStretch) == 1);
  grid->addWidget(new QLabel(QStringLiteral("Wallpaper file"), frame), 0, 0);
  grid->addWidget(txtWallpaper, 0, 1);
  grid->addWidget(cmdGetWallpaperFile, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Return password"), frame), 1, 0);
  grid->addWidget(txtReturnPassword, 1, 1);
  grid->addWidget(chkWallPaperStretch, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Web list"), frame), 3, 0);
  grid->addWidget(txtWeblist, 3, 1);
  grid->addWidget(cmdGetWeblist, 3, 2);
  grid->setColumnStretch(1, 1);

  QObject::connect(chkWallPaperStretch, &QCheckBox::toggled, frame,
                   [](bool on) { settings().set(line::WallpaperStretch, on ? 1 : 0); });
  // Only what is typed counts; opening and closing keep the password.
  QObject::connect(txtReturnPassword, &QLineEdit::textEdited, frame,
                   [](const QString &text) { settings().SetReturnPassword(text); });
  const auto browse = [](int settingLine, const QString &title, const QString &filter, QLineEdit *shown) {
    FileDialogRequest r;
    r.kind = FileDialogRequest::Open;
    r.title = title;
    r.fileName = settings().text(settingLine);
    r.filters = dialogFilters(filter);
    const std::optional<QString> chosen = ChooseSettingsPath(r);
    if (chosen && !chosen->isEmpty()) settings().set(settingLine, *chosen);
    shown->setText(settings().text(settingLine));
  };
  QObject::connect(cmdGetWallpaperFile, &QPushButton::clicked, frame, [browse, txtWallpaper] {
    browse(line::WallpaperFile, QStringLiteral("Get wallpaper file"),
           QStringLiteral("Image files (*.jpg, etc.)|*.jpg;*.png;*.bmp|All files (*.*)|*.*"), txtWallpaper);
  });
  QObject::connect(cmdGetWeblist, &QPushButton::clicked, frame, [browse, txtWeblist] {
    browse(line::WebListFile, QStringLiteral("Get web list"),
           QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"), txtWeblist);
  });
  return frame;
}

}  // namespace

void ShowProgramLocations(QWidget *parent) {
  frmProgramLocations::Options o;
  o.lowerFrame = launcherOptionsFrame;
  o.decorate = [](frmProgramLocations &d) { skinWindow(d); };
  frmProgramLocations::showModal(o, parent);
}

void ShowWallpaper(QWidget *parent) {
  WallpaperOptions o;
  o.fileMenu = true;
  o.showOnce = true;
  o.maskedPrompt = true;
  o.hasPassword = [] { return settings().HasReturnPassword(); };
  o.checkPassword = [](const QString &typed) { return settings().CheckReturnPassword(typed); };
  o.cannotLocate = cannotLocate;
  // The clock of the panel's time button, the window's own maximise sign
  // for stretching and the launcher's exit picture.
  o.menuIcon = [](const QString &key) {
    if (key == QLatin1String("k1")) return GetMenuIcon(QStringLiteral("k35"));
    if (key == QLatin1String("k2")) return QApplication::style()->standardIcon(QStyle::SP_TitleBarMaxButton);
    if (key == QLatin1String("k3")) return GetMenuIcon(QStringLiteral("k6"));
    return QIcon();
  };
  o.decorate = [](frmWallpaper &w) {
    new Skinner(&w);
    applyMenuFont(w.menuBar);
  };
  frmWallpaper::showModal(parent, o);
}

void ShowSetYourProgram(QWidget *parent) {
  frmSetYourProg::Options o;
  o.storedPath = settings().text(line::YourProgramPath);
  o.store = [](const QString &path) { settings().set(line::YourProgramPath, path); };
  o.browseTitle = QStringLiteral("Locate your program");
  o.browseFromStored = false;
  o.showCurrentFolder = true;
  o.accepted = [](frmSetYourProg &dialog) {
    const QString path = settings().text(line::YourProgramPath);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
      StartStoredProgram(path, &dialog);  // says it cannot be found; the dialog stays
      return;
    }
    StartStoredProgram(path, &dialog, true);
    dialog.accept();
  };
  frmSetYourProg::showModal(o, parent);
}

}  // namespace vh::chore
