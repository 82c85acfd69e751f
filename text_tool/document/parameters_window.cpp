#include "text_tool/document/parameters_window.h"

#include "common/file_dialogs/backup_folders_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/brief_help.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/password_hash.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/parameters_window.h"
#include "common/text_windows/storage_area_text.h"
#include "text_tool/document/small_settings_windows.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

int clampRightMargin(int twips, int textWidthTwips) {
  return std::clamp(twips, 0, std::max(0, textWidthTwips - 1440));
}

// --- Quote conversion window -------------------------------------------------------

int AskQuoteConversion(Workbench &wb, QWidget *parent) {
  QuoteDialogOptions o;
  o.smartTyping = [&wb] { return wb.settings.number(line::SmartQuotesWhenTyping) == 1; };
  o.setSmartTyping = [&wb](bool on) { wb.settings.set(line::SmartQuotesWhenTyping, on ? 1 : 0); };
  o.decorate = [&wb](QWidget *w) { SetWindowsColours(wb, w); };
  int ticked = 0;
  const int choice = frmConvertQuotes::ask(o, parent, &ticked);
  // Alt+Q goes on to make the doubles single while the window was last
  // closed on that choice.
  if (ticked != 0) Host::current().setValue(QLatin1String(kDoubleToSingleChoice), ticked == 3 ? 1 : 0);
  return choice;
}

// --- Settings window -------------------------------------------------------------

namespace {

struct Option {
  const char *name, *caption;
  int line;
};
const Option kOptions[] = {
    {"chkConfirmExit", "Confirm exit of Text Tool", line::ConfirmExit},
    {"chkUseControlFonts", "User control font?", line::UseControlFont},
    {"chkCheckForUnicodeFiles", "Always check for Unicode files ", line::CheckUnicodeNames},
    {"chkFolderOfLastFile", "Goto folder of last loaded file", line::FolderOfLastFile},
    {"chkViewHTMLAsText", "In preview, view HTML files as text", line::ViewHtmlAsText},
    {"chkDockstripButtonColour", "Dockstrip uses button colour", line::DockstripButtonColour},
    {"chkNoExtFileInterface", "Do not use extended file interface", line::NoExtendedFileInterface},
    {"chkLoadTextSelection", "Load text selection into find string", line::SelectionIntoFindString},
    {"chkWindows10Style", "Use Windows 10/11 style", line::WindowsTenStyle},
    {"chkYesButtonColours", "Display buttons in colour", line::DisplayButtonsInColour},
    {"chkAutoConvertQuotes", "Convert quotes on loading RTF files", line::ConvertQuotesOnRtfLoad},
    {"chkStartWithEmptyFile", "Always start with an empty text (leave unticked for drag and drop)",
     line::StartWithEmptyText},
    {"chkUseIndividualIcons", "Use individual file icons", line::IndividualIcons},
    {"chkShowFileInfoAfterSave", "Show info after saving file", line::ShowInfoAfterSaving},
    {"chkWallPaperStretch", "Stretch display of wallpaper", line::WallpaperStretch},
};

const QString kPasswordMask = QStringLiteral("********");

}  // namespace

frmParameters::frmParameters(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmParameters"));
  setWindowTitle(QStringLiteral("Settings"));
  WorkbenchSettings &s = wb_.settings;
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);

  auto *grid = new QGridLayout;
  int n = 0;
  for (const Option &o : kOptions) {
    auto *box = objectNamed(new QCheckBox(QLatin1String(o.caption), this), o.name);
    box->setChecked(s.number(o.line) == 1);
    const int settingLine = o.line;
    connect(box, &QCheckBox::toggled, this, [this, settingLine](bool on) {
      wb_.settings.set(settingLine, on ? 1 : 0);
      // The two button styles exclude each other.
      const int other = settingLine == line::WindowsTenStyle       ? line::DisplayButtonsInColour
                        : settingLine == line::DisplayButtonsInColour ? line::WindowsTenStyle
                                                                      : 0;
      if (on && other) {
        wb_.settings.set(other, 0);
        if (QCheckBox *b = checkBox(other)) b->setChecked(false);
      }
    });
    boxes_.append({box, o.line});
    grid->addWidget(box, n / 2, n % 2);
    ++n;
  }
  // Kept for the run alone, as no line of the settings file holds it.
  auto *systemErrors = objectNamed(new QCheckBox(QStringLiteral("Show error messages from system"), this),
                                   "chkShowErrorMessage");
  systemErrors->setChecked(Host::current().keptValue(QStringLiteral("ShowSystemErrors"), false).toBool());
  connect(systemErrors, &QCheckBox::toggled, this,
          [](bool on) { Host::current().keepValue(QStringLiteral("ShowSystemErrors"), on); });
  grid->addWidget(systemErrors, n / 2, n % 2);
  layout->addLayout(grid);

  auto *form = new QFormLayout;
  auto *margin = new QHBoxLayout;
  txtTextRightMargin = objectNamed(new QLineEdit(QString::number(s.number(line::TextRightMargin)), this), "txtTextRightMargin");
  cmdIncrease = objectNamed(new QPushButton(QStringLiteral("&Increase"), this), "cmdIncrease");
  cmdDecrease = objectNamed(new QPushButton(QStringLiteral("&Decrease"), this), "cmdDecrease");
  margin->addWidget(txtTextRightMargin);
  margin->addWidget(cmdIncrease);
  margin->addWidget(cmdDecrease);
  form->addRow(QStringLiteral("Right text margin"), margin);
  txtVideoViewer = objectNamed(new QLineEdit(s.text(line::VideoViewer), this), "txtVideoViewer");
  txtVideoViewer->setReadOnly(true);
  form->addRow(QStringLiteral("Video viewer:"), txtVideoViewer);
  txtWallpaper = objectNamed(new QLineEdit(s.text(line::WallpaperFile), this), "txtWallpaper");
  txtWallpaper->setReadOnly(true);
  form->addRow(QStringLiteral("Wallpaper file:"), txtWallpaper);
  txtReturnPassword = objectNamed(new QLineEdit(this), "txtReturnPassword");
  txtReturnPassword->setEchoMode(QLineEdit::Password);
  // The stored password is never shown: a mask stands for it.
  maskShown_ = s.text(line::ReturnPassword).isEmpty() ? QString() : kPasswordMask;
  txtReturnPassword->setText(maskShown_);
  form->addRow(QStringLiteral("Return password"), txtReturnPassword);
  layout->addLayout(form);

  auto *buttons = new QHBoxLayout;
  cmdConvert = objectNamed(new QPushButton(QStringLiteral("Handlung quotes"), this), "cmdConvert");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  buttons->addWidget(cmdConvert);
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  layout->addLayout(buttons);

  connect(txtTextRightMargin, &QLineEdit::textEdited, this, [this](const QString &t) { storeRightMargin(t); });
  connect(cmdIncrease, &QPushButton::clicked, this, [this] { changeRightMargin(300); });
  connect(cmdDecrease, &QPushButton::clicked, this, [this] { changeRightMargin(-300); });
  // Enter on a margin button closes the window rather than pressing it.
  cmdIncrease->installEventFilter(this);
  cmdDecrease->installEventFilter(this);
  connect(cmdConvert, &QPushButton::clicked, this, [this] { cmdConvert_Click(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

  // The menus; what has no window yet says so.
  QHash<QString, QAction *> items;
  auto add = [this, &items](QMenu *menu, const char *caption, const char *shortcut, std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    if (*shortcut) a->setShortcut(QKeySequence(QLatin1String(shortcut)));
    connect(a, &QAction::triggered, this, std::move(run));
    items.insert(QString::fromUtf8(caption), a);
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  add(file, "&Small Explorer", "Ctrl+F1", [] { Host::current().runSmallExplorer(QString()); });
  add(file, "&Directory lister", "F2", [this] { wb_.ShowDirectoryLister(1, QDir::currentPath()); });
  add(file, "Bac&kup directory for files", "", [this] {
    frmBackupDirs::showModal(this);
    // The lookup table of the backups is the list as it was written.
    wb_.ReadBackupFolderList();
  });
  add(file, "&Close", "", [this] { reject(); });
  QMenu *options = menuBar->addMenu(QStringLiteral("&Options"));
  add(options, "Action for Ctrl-&G", "Ctrl+G", [this] { frmCtrl_G::showModal(wb_, this); });
  add(options, "Handling &quotes", "Ctrl+Q", [this] { cmdConvert_Click(); });
  add(options, "Key com&binations", "Ctrl+F5", [this] { frmCtrlRet::showModal(wb_, this); });
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  add(view, "&Load notes file", "Ctrl+L", [] { Host::current().showTopicalNotes(); });
  add(view, "&Cumulative clipboard", "Ctrl+Y", [] {
    Host &host = Host::current();
    host.setValue(QStringLiteral("ClipDepositText"), QString());
    host.showStorageArea();
  });
  // The viewer's retrieve goes to the active text, as from the text's menu.
  add(view, "&Windows clipboard", "Ctrl+W", [] { showClipboardViewerFor(0); });
  add(view, "Wall&paper file", "F7", [this] {
    const QString chosen = askFileFromTree(QStringLiteral("Select an image file as wallpaper"),
                                           QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
                                           wb_.settings.text(line::WallpaperFile), false);
    if (chosen.isEmpty()) return;
    wb_.settings.set(line::WallpaperFile, chosen);
    txtWallpaper->setText(chosen);
  });
  add(view, "&Appearance", "Ctrl+F7", [this] { wb_.main().mnuAppearance_Click(); });
  add(view, "Right margin &increase", "Ctrl+F2", [this] { changeRightMargin(300); });
  add(view, "Right margin &decrease", "Ctrl+Shift+F2", [this] { changeRightMargin(-300); });
  QMenu *fonts = menuBar->addMenu(QStringLiteral("F&onts"));
  add(fonts, "&Menu font", "", [this] {
    if (ChooseSettingsFont(QStringLiteral("MenuFont"))) applyMenuFont();
  });
  add(fonts, "&Dockstrip font", "", [this] {
    if (!ChooseSettingsFont(QStringLiteral("DockstripFont"))) return;
    const WorkbenchSettings &s = wb_.settings;
    QWidget *grid = wb_.main().iGrid1;
    if (!grid->isVisible()) return;
    QFont font = grid->font();
    font.setFamily(s.text(line::SideBarFontName));
    if (s.number(line::SideBarFontSize) > 0) font.setPointSize(int(s.number(line::SideBarFontSize)));
    font.setBold(s.number(line::SideBarFontBold) != 0);
    grid->setFont(font);
  });
  add(fonts, "&Control fonts", "", [this] {
    if (ChooseSettingsFont(QStringLiteral("ControlFont"))) ApplyUserFontToControls(this, 0);
  });
  add(fonts, "&Button colour", "", [this] {
    long colour = long(wb_.settings.number(line::ButtonColour));
    if (!ChooseColourSetting(this, true, colour)) return;
    wb_.settings.set(line::ButtonColour, qint64(colour));
    wb_.main().ApplyMainWindowColour();
  });
  QMenu *loaded = fonts->addMenu(QStringLiteral("&Loaded files page"));
  add(loaded, "&Font to use", "", [this] {
    if (ChooseSettingsFont(QStringLiteral("LoadedFilesFont"))) wb_.main().ApplyLoadedFilesFont();
  });
  add(loaded, "&Colour for pane", "", [this] {
    long colour = long(wb_.settings.number(line::LoadedFilesColour));
    if (!ChoosePanelColourSetting(this, colour)) return;
    wb_.settings.set(line::LoadedFilesColour, qint64(colour));
    wb_.main().ArrangeLoadedFilesPanel();
  });
  QMenu *utilities = menuBar->addMenu(QStringLiteral("&Utilities"));
  add(utilities, "&Office files location", "Ctrl+F4", [this] { ShowProgramLocationsWindow(this); });
  add(utilities, "&Web interface    ( Ctrl-Alt-F5 )", "", [] { OpenWebmail(); });
  add(utilities, "&Email manager", "F8", [this] {
    if (wb_.main().ShowEmailProgram) wb_.main().ShowEmailProgram();
  });
  add(utilities, "Default &browser", "Ctrl+F8", [this] {
    const QString chosen = askProgramFile(QStringLiteral("Specify custom browser"), line::BrowserProgram);
    if (chosen.isEmpty()) return;
    wb_.settings.set(line::BrowserProgram, chosen);
    msgBox(QStringLiteral("Custom browser set to: \r\n\r\n") + chosen, mb::OkOnly | mb::Information, QString(), this);
  });
  add(utilities, "&Video player", "Ctrl+F6", [this] {
    const QString chosen = askProgramFile(QStringLiteral("Select viewer for video files"), line::VideoViewer);
    if (chosen.isEmpty()) return;
    wb_.settings.set(line::VideoViewer, chosen);
    txtVideoViewer->setText(chosen);
  });
  QMenu *programs = menuBar->addMenu(QStringLiteral("&Programs"));
  add(programs, "&Your program", "F9", [this] { SetYourProgramForFile(QString(), this); });
  QMenu *help = menuBar->addMenu(QStringLiteral("&Help"));
  add(help, "Help &text", "F1", [] { ShowHelpTree(); });
  add(help, "Brief &help", "Ctrl+H", [this] { wb_.main().ShowBriefHelp(); });
  add(help, "Goto &desktop", "Ctrl+D", [] { ToggleDesktop(); });

  // The button bar: a picture button for each of the commands most used,
  // running its menu item; the Explorer button has no menu item.
  auto *bar = new QHBoxLayout;
  struct Button {
    const char *name, *item, *tip;
    QStyle::StandardPixmap icon;
  };
  static const Button kButtons[] = {
      {"cmdScanner", "&Small Explorer", "Small Explorer", QStyle::SP_DirOpenIcon},
      {"cmdLister", "&Directory lister", "Directory lister", QStyle::SP_FileDialogDetailedView},
      {"cmdKeyCombine", "Key com&binations", "Key combinations", QStyle::SP_DialogApplyButton},
      {"cmdCumClip", "&Cumulative clipboard", "Cumulative clipboard", QStyle::SP_FileDialogContentsView},
      {"cmdWinClip", "&Windows clipboard", "Windows clipboard", QStyle::SP_FileDialogInfoView},
      {"cmdWall", "Wall&paper file", "Wallpaper file", QStyle::SP_DesktopIcon},
      {"cmdMSFiles", "&Office files location", "Office files location", QStyle::SP_DriveHDIcon},
      {"cmdEmail", "&Email manager", "Email manager", QStyle::SP_DialogYesButton},
      {"cmdMyBrowser", "Default &browser", "Default browser", QStyle::SP_DriveNetIcon},
      {"cmdVideo", "&Video player", "Video player", QStyle::SP_MediaPlay},
      {"cmdProgram", "&Your program", "Your program", QStyle::SP_ComputerIcon},
      {"cmdDoHelp", "Help &text", "Help text", QStyle::SP_DialogHelpButton},
      {"cmdDoBriefHelp", "Brief &help", "Brief help", QStyle::SP_MessageBoxQuestion},
      {"cmdDesk", "Goto &desktop", "Goto desktop", QStyle::SP_DesktopIcon},
      {"cmdWinExplorer", nullptr, "Explorer on the current folder", QStyle::SP_DirHomeIcon},
  };
  for (const Button &b : kButtons) {
    auto *button = objectNamed(new QToolButton(this), b.name);
    button->setIcon(style()->standardIcon(b.icon));
    button->setToolTip(QLatin1String(b.tip));
    if (b.item) {
      QAction *item = items.value(QString::fromUtf8(b.item));
      connect(button, &QToolButton::clicked, item, &QAction::trigger);
    } else {
      connect(button, &QToolButton::clicked, this, [this] { ExploreFolder(QDir::currentPath(), this); });
    }
    bar->addWidget(button);
  }
  bar->addStretch();
  layout->insertLayout(0, bar);
  SetWindowsColours(wb_, this);
  ApplyUserFontToControls(this, 0);
}

QString frmParameters::askProgramFile(const QString &title, int settingLine) {
  // Programs carry no ending here, so every file is offered.
  return askFileFromTree(title, QStringLiteral("*.*"), wb_.settings.text(settingLine), false);
}

void frmParameters::applyMenuFont() {
  ApplyMenuFont(wb_.main().menuBar());
  ApplyMenuFont(menuBar);
}

QCheckBox *frmParameters::checkBox(int settingLine) const {
  for (const auto &[box, l] : boxes_)
    if (l == settingLine) return box;
  return nullptr;
}

void frmParameters::storeRightMargin(const QString &text) {
  int value = int(roundHalfEven(leadingNumber(text)));
  DocumentWindow *w = wb_.activeDocument();
  const int width = w ? pixelsToTwips(w->rtfRichTextBox1->width()) : 14400;
  const int kept = clampRightMargin(value, width);
  wb_.settings.set(line::TextRightMargin, kept);
  if (kept != value) txtTextRightMargin->setText(QString::number(kept));
  if (auto *doc = qobject_cast<mdiDocForm *>(w)) doc->Form_Resize();
}

void frmParameters::changeRightMargin(int by) {
  const int value = int(wb_.settings.number(line::TextRightMargin)) + by;
  txtTextRightMargin->setText(QString::number(value));
  storeRightMargin(txtTextRightMargin->text());
}

void frmParameters::cmdConvert_Click() {
  const TwipsRect kept = placementOf(this);
  if (const auto area = workAreaOf(this, &wb_.main())) applyPlacement(this, {area->left, area->top, 4480, 4200});
  const int choice = AskQuoteConversion(wb_, this);
  if (choice > 0) {
    int count = 0;
    if (DocumentWindow *w = wb_.activeDocument()) {
      TextControl *box = w->rtfRichTextBox1;
      const int from = box->selStart();
      const int to = box->selLength() > 0 ? from + box->selLength() : box->textLength();
      count = replaceQuotes(box, from, to, frmConvertQuotes::conversionOf(choice));
      // A conversion asked for counts as an edit, whatever it found.
      wb_.MarkTextAltered(w);
      box->setFocus();
    }
    msgBox(QString::number(count) + QStringLiteral(" replacements made."), mb::OkOnly | mb::Information);
  }
  applyPlacement(this, kept);
}

bool frmParameters::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == cmdIncrease || watched == cmdDecrease) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmParameters::done(int result) {
  // An untouched mask keeps the stored password; an empty box removes it;
  // anything else is the new one, kept only as its salted record.
  const QString typed = txtReturnPassword->text();
  if (typed != maskShown_ || maskShown_.isEmpty()) {
    if (typed.trimmed().isEmpty()) wb_.settings.set(line::ReturnPassword, QString());
    else wb_.settings.set(line::ReturnPassword, hashPassword(typed, workbenchPasswordShape()));
  }
  QDialog::done(result);
}

void frmParameters::showModal(Workbench &wb, QWidget *parent) {
  frmParameters window(wb, parent);
  runModal(window);
}

}  // namespace vh::workbench

#include "moc_parameters_window.cpp"
