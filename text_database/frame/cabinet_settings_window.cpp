#include "text_database/frame/cabinet_settings_window.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/password_hash.h"
#include "common/text_windows/key_press_strings_window.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/frame/cabinet_settings.h"
#include "text_database/lister/cabinet_lister.h"

namespace vh::cabinet {

frmSettings::frmSettings(CabinetFrame &frame) : QDialog(&frame), frame_(frame) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QString());
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowMinMaxButtonsHint);
  CabinetSettings &s = frame_.settings;

  auto *outer = new QHBoxLayout(this);
  auto *frame1 = new QGroupBox(this);
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto *grid = new QGridLayout(frame1);
  auto check = [&](const char *name, const QString &caption) {
    auto *c = new QCheckBox(caption, frame1);
    c->setObjectName(QLatin1String(name));
    return c;
  };
  auto box = [&](const char *name) {
    auto *b = new QLineEdit(frame1);
    b->setObjectName(QLatin1String(name));
    b->setFont(QFont(QStringLiteral("Calibri"), 11));
    return b;
  };
  auto button = [&](QWidget *parent, const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };

  auto *chkConfirmExit = check("chkConfirmExit", QStringLiteral("Confirm exit of program"));
  // No setting holds it and nothing reads it: it is shown as the window
  // has it, but cannot be changed.
  chkConfirmExit->setEnabled(false);
  chkUseSmartQuotes = check("chkUseSmartQuotes", QStringLiteral("Use &smart quotes when typing in editor"));
  chkShowFileInfoAfterSave = check("chkShowFileInfoAfterSave", QStringLiteral("Show info after saving database"));
  chkAllowSorting = check("chkAllowSorting", QStringLiteral("Allow sorting on column header click"));
  grid->addWidget(chkConfirmExit, 0, 0, 1, 2);
  grid->addWidget(chkUseSmartQuotes, 0, 2, 1, 2);
  grid->addWidget(chkShowFileInfoAfterSave, 1, 0, 1, 2);
  grid->addWidget(chkAllowSorting, 1, 2, 1, 2);

  txtWallpaper = box("txtWallpaper");
  cmdGetWallpaperFile = button(frame1, "cmdGetWallpaperFile", QStringLiteral("..."));
  cmdGetWallpaperFile->setToolTip(QStringLiteral("Get image file for wallpaper"));
  grid->addWidget(new QLabel(QStringLiteral("Wallpaper file:"), frame1), 2, 0);
  grid->addWidget(txtWallpaper, 2, 1, 1, 2);
  grid->addWidget(cmdGetWallpaperFile, 2, 3);

  txtReturnPassword = box("txtReturnPassword");
  txtReturnPassword->setEchoMode(QLineEdit::Password);
  chkYesShowFullPath = check("chkYesShowFullPath", QStringLiteral("Show path + file name in tab"));
  grid->addWidget(new QLabel(QStringLiteral("Return password"), frame1), 3, 0);
  grid->addWidget(txtReturnPassword, 3, 1);
  grid->addWidget(chkYesShowFullPath, 3, 2, 1, 2);

  cmdFolio_LensLocation = button(frame1, "cmdFolio_LensLocation", QStringLiteral("..."));
  cmdFolio_LensLocation->setToolTip(QStringLiteral("Specify program for viewng PDFs"));
  txtFolio_LensLocation = box("txtFolio_LensLocation");
  grid->addWidget(cmdFolio_LensLocation, 4, 0);
  grid->addWidget(new QLabel(QStringLiteral("Your program for viewing PDF files"), frame1), 4, 1, 1, 3);
  grid->addWidget(txtFolio_LensLocation, 5, 0, 1, 4);

  cmdCustomBrowser = button(frame1, "cmdCustomBrowser", QStringLiteral("..."));
  cmdCustomBrowser->setToolTip(QStringLiteral("Specify your browser"));
  chkUseCustomBrowser = check("chkUseCustomBrowser", QStringLiteral("Use this browser"));
  txtBrowserLocation = box("txtBrowserLocation");
  grid->addWidget(cmdCustomBrowser, 6, 0);
  grid->addWidget(new QLabel(QStringLiteral("Your custom browser"), frame1), 6, 1);
  grid->addWidget(chkUseCustomBrowser, 6, 2, 1, 2);
  grid->addWidget(txtBrowserLocation, 7, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  outer->addWidget(frame1, 1);

  auto *right = new QVBoxLayout;
  cmdOffice = button(this, "cmdOffice", QStringLiteral("&Office files location"));
  cmdStringsForKeys = button(this, "cmdStringsForKeys", QStringLiteral("&String for keys"));
  cmdMenuFont = button(this, "cmdMenuFont", QStringLiteral("&Menu font"));
  cmdDockstripFont = button(this, "cmdDockstripFont", QStringLiteral("&Dockstrip font"));
  cmdExit = button(this, "cmdExit", QStringLiteral("E&xit"));
  for (QPushButton *b : {cmdOffice, cmdStringsForKeys, cmdMenuFont, cmdDockstripFont}) {
    b->setStyleSheet(QStringLiteral("QPushButton { background: #f7f2f3; }"));
    right->addWidget(b);
  }
  right->addStretch(1);
  right->addWidget(cmdExit);
  outer->addLayout(right);

  // Filled before the clicks are wired: opening stores nothing new.
  chkUseSmartQuotes->setChecked(s.number(line::SmartQuotes) == 1);
  chkShowFileInfoAfterSave->setChecked(s.number(line::InfoAfterSave) == 1);
  chkYesShowFullPath->setChecked(s.number(line::PathInCaption) == 1);
  txtFolio_LensLocation->setText(s.text(line::PdfProgram));
  txtBrowserLocation->setText(s.text(line::BrowserProgram));
  chkUseCustomBrowser->setChecked(s.number(line::UseCustomBrowser) == 1);
  txtWallpaper->setText(s.text(line::WallpaperFile));
  chkAllowSorting->setChecked(s.number(line::AllowSorting) == 1);
  if (chkYesShowFullPath->isChecked()) showFullPathCaption();

  auto keepBox = [this](QCheckBox *c, int settingsLine) {
    connect(c, &QCheckBox::clicked, this, [this, c, settingsLine] { frame_.settings.set(settingsLine, c->isChecked() ? 1 : 0); });
  };
  keepBox(chkUseSmartQuotes, line::SmartQuotes);
  keepBox(chkShowFileInfoAfterSave, line::InfoAfterSave);
  keepBox(chkAllowSorting, line::AllowSorting);
  keepBox(chkUseCustomBrowser, line::UseCustomBrowser);
  connect(chkYesShowFullPath, &QCheckBox::clicked, this, [this] {
    frame_.settings.set(line::PathInCaption, chkYesShowFullPath->isChecked() ? 1 : 0);
    showFullPathCaption();
  });
  connect(txtReturnPassword, &QLineEdit::textEdited, this, [this](const QString &typed) {
    // An emptied box removes the password; a typed one is kept protected.
    frame_.settings.set(line::ScreenLockPassword, hashPassword(typed));
  });
  connect(cmdFolio_LensLocation, &QPushButton::clicked, this, [this] { ChooseProgram(true); });
  connect(cmdCustomBrowser, &QPushButton::clicked, this, [this] { ChooseProgram(false); });
  connect(cmdGetWallpaperFile, &QPushButton::clicked, this, &frmSettings::ChooseWallpaper);
  connect(cmdOffice, &QPushButton::clicked, this, [this] {
    // The find-text program's form: a locate button for each of the five.
    frmProgramLocations::Options o;
    o.caption = QStringLiteral("Locations of MS Office programs");
    frmProgramLocations::showModal(o, this);
  });
  // The program types two strings, in the text edit window's own font.
  connect(cmdStringsForKeys, &QPushButton::clicked, this,
          [this] { frmCtrlRet::showModal(this, KeyStringsForm{2, false, QStringLiteral("&Close")}); });
  connect(cmdMenuFont, &QPushButton::clicked, this, [this] { ChooseFont(true); });
  connect(cmdDockstripFont, &QPushButton::clicked, this, [this] { ChooseFont(false); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  resize(sizeHint().expandedTo(QSize(640, 300)));
}

void frmSettings::showModal(CabinetFrame &frame) {
  frmSettings window(frame);
  runModal(window);
}

void frmSettings::showFullPathCaption() {
  QWidget *active = frame_.activeTableWindow();
  if (!active) return;
  const bool full = frame_.settings.number(line::PathInCaption) == 1;
  for (int slot = 1; slot <= frame_.state.DocumentSlots.size(); ++slot)
    if (frame_.tableWindowInSlot(slot) == active) {
      const DocumentSlot &d = frame_.state.DocumentSlots[slot - 1];
      active->setWindowTitle(full ? d.FilePath : d.FileName);
      return;
    }
}

void frmSettings::ChooseProgram(bool pdfViewer) {
  const std::optional<QString> chosen = AskListerForFile(
      this, QStringLiteral("*.exe"),
      pdfViewer ? QStringLiteral("Select your PDF viewer") : QStringLiteral("Select your browser"));
  if (!chosen) return;
  frame_.settings.set(pdfViewer ? line::PdfProgram : line::BrowserProgram, *chosen);
  (pdfViewer ? txtFolio_LensLocation : txtBrowserLocation)->setText(*chosen);
}

void frmSettings::ChooseWallpaper() {
  FileDialogRequest r;
  r.title = QStringLiteral("Get image file for wallpaper");
  r.filters = {QStringLiteral("Image files (*.jpg *.jpeg *.png *.bmp *.gif)")};
  const QString kept = QDir::currentPath();
  const std::optional<QString> chosen = RunFileDialog(r);
  QDir::setCurrent(kept);
  if (!chosen || chosen->isEmpty()) return;
  frame_.settings.set(line::WallpaperFile, *chosen);
  txtWallpaper->setText(*chosen);
}

void frmSettings::ChooseFont(bool menus) {
  CabinetSettings &s = frame_.settings;
  const int nameLine = menus ? line::MenuFontName : line::DockstripFontName;
  const QuickFontChoice chosen =
      frmQuickNameSize::ask(s.text(nameLine), s.text(nameLine + 1), frame_.state.QuickFontFlags, this);
  if (!chosen.accepted) return;
  // A font accepted without a name keeps the name it had.
  if (!chosen.fontName.isEmpty()) s.set(nameLine, chosen.fontName);
  if (chosen.size > 0) s.set(nameLine + 1, chosen.size);
  s.set(nameLine + 2, chosen.styleCode == 2 ? -1 : 0);
  if (menus)
    frame_.ApplyMenuBarFont();
  else
    frame_.ApplyListBarFont();
}

void frmSettings::done(int result) {
  // A browser path typed into its box is kept; the other paths change only
  // through their buttons.
  frame_.settings.set(line::BrowserProgram, txtBrowserLocation->text());
  QDialog::done(result);
}

}  // namespace vh::cabinet
