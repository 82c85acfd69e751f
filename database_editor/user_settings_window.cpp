#include "database_editor/user_settings_window.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "database_editor/font_choice.h"
#include "database_editor/vault_frame.h"
#include "database_editor/vault_settings.h"

namespace vh::vault {

frmClickOptions::frmClickOptions(VaultFrame &frame) : QDialog(&frame), frame_(frame) {
  setObjectName(QStringLiteral("frmClickOptions"));
  setWindowTitle(QStringLiteral("User settings"));
  VaultSettings &s = frame_.settings;

  auto *click = new QGroupBox(QStringLiteral("Action on double clicking a table cell"), this);
  optIndexCard = objectNamed(new QRadioButton(QStringLiteral("Edit current record as index card"), click), "optIndexCard");
  optFullView = objectNamed(new QRadioButton(QStringLiteral("Switch to full view of database"), click), "optFullView");
  auto *clickRows = new QVBoxLayout(click);
  clickRows->addWidget(optIndexCard);
  clickRows->addWidget(optFullView);
  // Neither is set for any other value, and then neither is written back.
  optIndexCard->setAutoExclusive(false);
  optFullView->setAutoExclusive(false);
  optIndexCard->setChecked(s.number(line::DoubleClickAction) == 1);
  optFullView->setChecked(s.number(line::DoubleClickAction) == 2);
  connect(optIndexCard, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optFullView->setChecked(false);
  });
  connect(optFullView, &QRadioButton::toggled, this, [this](bool on) {
    if (on) optIndexCard->setChecked(false);
  });

  auto *list = new QGroupBox(QStringLiteral("Settings for \"Loaded Files\" window"), this);
  cmdLFColour = objectNamed(new QPushButton(QStringLiteral("Colour"), list), "cmdLFColour");
  cmdLFColour->setToolTip(QStringLiteral("Set colour for list"));
  cmdLFFont = objectNamed(new QPushButton(QStringLiteral("Font"), list), "cmdLFFont");
  cmdLFFont->setToolTip(QStringLiteral("Set font for list"));
  auto *listRow = new QHBoxLayout(list);
  listRow->addWidget(cmdLFColour);
  listRow->addWidget(cmdLFFont);

  auto *wall = new QGroupBox(QStringLiteral("Wallpaper"), this);
  cmdWallpaper = objectNamed(new QPushButton(QStringLiteral("Picture..."), wall), "cmdWallpaper");
  cmdWallpaper->setToolTip(QStringLiteral("Select an image file as wallpaper"));
  txtWallpaper = objectNamed(new QLineEdit(s.text(line::WallpaperFile), wall), "txtWallpaper");
  txtWallpaper->setReadOnly(true);
  chkStretch = objectNamed(new QCheckBox(QStringLiteral("Stretch display of image "), wall), "chkStretch");
  chkStretch->setChecked(s.number(line::WallpaperStretch) == 1);
  txtReturnPassword = objectNamed(new QLineEdit(wall), "txtReturnPassword");
  txtReturnPassword->setEchoMode(QLineEdit::Password);
  auto *wallGrid = new QGridLayout(wall);
  wallGrid->addWidget(cmdWallpaper, 0, 0);
  wallGrid->addWidget(txtWallpaper, 0, 1);
  wallGrid->addWidget(chkStretch, 1, 0, 1, 2);
  wallGrid->addWidget(new QLabel(QStringLiteral("Return password"), wall), 2, 0);
  wallGrid->addWidget(txtReturnPassword, 2, 1);

  cmdMenuFont = objectNamed(new QPushButton(QStringLiteral("&Menu font"), this), "cmdMenuFont");
  cmdDockstripFont = objectNamed(new QPushButton(QStringLiteral("&Dockstrip font"), this), "cmdDockstripFont");
  cmdButtonColour = objectNamed(new QPushButton(QStringLiteral("&Button colour"), this), "cmdButtonColour");
  cmdYourBrowser = objectNamed(new QPushButton(QStringLiteral("&Your browser"), this), "cmdYourBrowser");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  auto *buttons = new QGridLayout;
  buttons->addWidget(cmdMenuFont, 0, 0);
  buttons->addWidget(cmdDockstripFont, 0, 1);
  buttons->addWidget(cmdButtonColour, 1, 0);
  buttons->addWidget(cmdYourBrowser, 1, 1);

  auto *column = new QVBoxLayout(this);
  column->addWidget(click);
  column->addWidget(list);
  column->addWidget(wall);
  column->addLayout(buttons);
  column->addWidget(cmdClose, 0, Qt::AlignRight);

  connect(cmdLFColour, &QPushButton::clicked, this, &frmClickOptions::SetListColour);
  connect(cmdLFFont, &QPushButton::clicked, this, [this] {
    if (TakeLoadedFilesFont(frame_.settings, ChooseFontNameAndSize(frame_.settings, this))) frame_.ArrangeLoadedFilesPanel();
  });
  connect(cmdMenuFont, &QPushButton::clicked, this, &frmClickOptions::SetMenuFont);
  connect(cmdButtonColour, &QPushButton::clicked, this, &frmClickOptions::SetButtonColour);
  connect(cmdDockstripFont, &QPushButton::clicked, this, &frmClickOptions::SetDockstripFont);
  connect(cmdWallpaper, &QPushButton::clicked, this, &frmClickOptions::ChooseWallpaper);
  connect(chkStretch, &QCheckBox::clicked, this, [this](bool on) { frame_.settings.set(line::WallpaperStretch, on ? 1 : 0); });
  connect(txtReturnPassword, &QLineEdit::textEdited, this, [this] { passwordEdited_ = true; });
  connect(cmdYourBrowser, &QPushButton::clicked, this, [this] { frmCustomBrowser::showModal(frame_, this); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

void frmClickOptions::showModal(VaultFrame &frame) {
  frmClickOptions window(frame);
  runModal(window);
}

void frmClickOptions::done(int result) {
  if (optIndexCard->isChecked())
    frame_.settings.set(line::DoubleClickAction, 1);
  else if (optFullView->isChecked())
    frame_.settings.set(line::DoubleClickAction, 2);
  if (passwordEdited_) frame_.settings.setReturnPassword(txtReturnPassword->text());
  passwordEdited_ = false;
  QDialog::done(result);
}

void frmClickOptions::SetListColour() {
  if (ChooseLoadedFilesColour(frame_.settings, this)) frame_.ArrangeLoadedFilesPanel();
}

void frmClickOptions::SetButtonColour() {
  long colour = long(frame_.settings.number(line::ButtonColour));
  if (!ChooseColourSetting(&frame_, true, colour)) return;
  frame_.settings.set(line::ButtonColour, qint64(colour));
  frame_.ApplyButtonColour();
}

void frmClickOptions::SetMenuFont() {
  VaultSettings &s = frame_.settings;
  QFont start = frame_.font();
  if (!s.text(line::MenuFontName).isEmpty()) start.setFamily(s.text(line::MenuFontName));
  if (s.number(line::MenuFontSize) > 0) start.setPointSize(int(s.number(line::MenuFontSize)));
  start.setBold(s.number(line::MenuFontBold) != 0);
  const std::optional<QFont> chosen = ChooseFont(this, start);
  if (!chosen) return;
  s.set(line::MenuFontName, chosen->family());
  s.set(line::MenuFontSize, qRound(chosen->pointSizeF()));
  s.set(line::MenuFontBold, chosen->bold() ? 1 : 0);
  frame_.ApplyMenuFont();
}

void frmClickOptions::SetDockstripFont() {
  VaultSettings &s = frame_.settings;
  QFont start = frame_.font();
  if (!s.text(line::SideBarFontName).isEmpty()) start.setFamily(s.text(line::SideBarFontName));
  if (s.number(line::SideBarFontSize) > 0) start.setPointSize(int(s.number(line::SideBarFontSize)));
  const std::optional<QFont> chosen = ChooseFont(this, start);
  if (!chosen || chosen->family().isEmpty()) return;
  s.set(line::SideBarFontName, chosen->family());
  s.set(line::SideBarFontSize, qRound(chosen->pointSizeF()));
  frame_.ApplySideBarFont();
}

void frmClickOptions::ChooseWallpaper() {
  FileDialogRequest ask;
  ask.title = QStringLiteral("Select an image file as wallpaper");
  ask.filters = {QStringLiteral("Pictures (*.jpg *.jpeg *.bmp *.gif *.png)")};
  const std::optional<QString> answer = RunFileDialog(ask);
  if (!answer || answer->isEmpty()) return;
  frame_.settings.set(line::WallpaperFile, *answer);
  txtWallpaper->setText(*answer);
}

frmCustomBrowser::frmCustomBrowser(VaultFrame &frame, QWidget *parent) : QDialog(parent), frame_(frame) {
  setObjectName(QStringLiteral("frmCustomBrowser"));
  setWindowTitle(QStringLiteral("Your browser"));
  lblCustomBrowser = objectNamed(new QLabel(frame_.settings.text(line::WebBrowser), this), "lblCustomBrowser");
  lblCustomBrowser->setMinimumWidth(360);
  lblCustomBrowser->setFrameShape(QFrame::StyledPanel);
  cmdGetBrowser = objectNamed(new QPushButton(QStringLiteral("&Get browser"), this), "cmdGetBrowser");
  cmdLoad = objectNamed(new QPushButton(QStringLiteral("&Load"), this), "cmdLoad");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *row = new QHBoxLayout;
  for (QPushButton *b : {cmdGetBrowser, cmdLoad, cmdAccept, cmdCancel}) row->addWidget(b);
  auto *column = new QVBoxLayout(this);
  column->addWidget(lblCustomBrowser);
  column->addLayout(row);
  connect(cmdGetBrowser, &QPushButton::clicked, this, &frmCustomBrowser::GetBrowser);
  connect(cmdLoad, &QPushButton::clicked, this, &frmCustomBrowser::Load);
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    frame_.settings.set(line::WebBrowser, lblCustomBrowser->text());
    accept();
  });
  // A browser picked here is kept only by "&Accept".
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCustomBrowser::showModal(VaultFrame &frame, QWidget *parent) {
  frmCustomBrowser window(frame, parent);
  runModal(window);
}

void frmCustomBrowser::GetBrowser() {
  FileDialogRequest ask;
  ask.title = QStringLiteral("Specify user browser");
  ask.filters = dialogFilters(QStringLiteral("Program files (*.*)|*"));
  ask.executablesOnly = true;
  const std::optional<QString> answer = RunFileDialog(ask);
  if (!answer || answer->isEmpty()) return;
  lblCustomBrowser->setText(*answer);
}

void frmCustomBrowser::Load() {
  const QString browser = lblCustomBrowser->text();
  if (browser.isEmpty() || !QFileInfo(browser).isFile()) {
    msgBox(QStringLiteral("Cannot find this browser: \"") + browser + QStringLiteral("\""), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  startProgramOrTell({browser, {}, QString()});
}

}  // namespace vh::vault
