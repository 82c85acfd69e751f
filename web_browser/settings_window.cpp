#include "web_browser/settings_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/units.h"
#include "web_browser/roamer_settings.h"
#include "web_browser/roamer_window.h"

namespace vh::roamer {
namespace {

inline constexpr int kCacheFolder = 118;
inline constexpr int kControlFontName = 91, kControlFontSize = 92, kControlFontBold = 93, kUseControlFont = 94;

}  // namespace

frmSettings::frmSettings(frmMDIParent &frame) : QDialog(&frame), frame_(frame) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QStringLiteral("Settings"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  PositionalSettings &s = frame_.settings;
  auto *frame1 = new QGroupBox(this);
  auto *form = new QFormLayout;
  const auto text = [&](const char *name, const char *label, int line) {
    auto *box = new QLineEdit(frame1);
    box->setObjectName(QString::fromLatin1(name));
    box->setText(s.text(line));
    form->addRow(new QLabel(QString::fromUtf8(label), frame1), box);
    return box;
  };
  txtAutoStartPage = text("txtAutoStartPage", "Startup website", line::AutoStartPage);
  txtYourHomepage = text("txtYourHomepage", "Your homepage", line::YourHomepage);
  txtYourFAvourite = text("txtYourFAvourite", "Your favourite site", line::YourFavourite);
  txtDefaultNewPage = text("txtDefaultNewPage", "Default page for new tab", line::DefaultNewPage);
  txtDefaultCacheFolder = text("txtDefaultCacheFolder", "Cache folder (for background files)", kCacheFolder);
  auto *checks = new QVBoxLayout;
  const auto check = [&](const char *name, const char *caption, int line) {
    auto *box = new QCheckBox(QString::fromUtf8(caption), frame1);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(s.number(line) == 1);
    checks->addWidget(box);
    return box;
  };
  chkAutoStart = check("chkAutoStart", "Load the startup website when program begins", line::AutoStart);
  chkMaximiseWindowAtStartup =
      check("chkMaximiseWindowAtStartup", "Use maximum window size on startup", line::MaximiseWindowAtStartup);
  chkConfirmWindowClose =
      check("chkConfirmWindowClose", "Confirmation required when closing windows", line::ConfirmWindowClose);
  chkAskAboutNewPage = check("chkAskAboutNewPage", "Always prompt for address of new window", line::AskAboutNewPage);
  chkConfirmExit = check("chkConfirmExit", "User must confirm program exit", line::ConfirmExit);
  chkAlwaysConfirmDeletion = check("chkAlwaysConfirmDeletion", "Always confirm deletions", line::ConfirmDeletions);
  chkLoadFavouriteSiteOnStart =
      check("chkLoadFavouriteSiteOnStart", "Load favourite website on start", line::LoadFavouriteSiteOnStart);
  chkUseControlFonts = check("chkUseControlFonts", "User control font?", kUseControlFont);
  const auto options = [&](const char *name, const char *caption, const std::array<const char *, 3> &labels,
                           int line) {
    auto *box = new QGroupBox(QString::fromUtf8(caption), frame1);
    auto *column = new QVBoxLayout(box);
    auto *group = new QButtonGroup(this);
    group->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < 3; ++i) {
      auto *option = new QRadioButton(QString::fromUtf8(labels[size_t(i)]), box);
      group->addButton(option, i);
      column->addWidget(option);
    }
    if (QAbstractButton *chosen = group->button(int(s.number(line)))) chosen->setChecked(true);
    return std::pair{group, box};
  };
  auto [videos, videoBox] = options("optVideos", "Permission for embedded videos",
                                    {"Do not play videos", "Play videos everywhere", "Only in clone window"},
                                    line::VideoPermission);
  auto [popups, popupBox] = options("optPopups", "How to treat popups ",
                                    {"Always block", "Always allow", "Ask in each case"}, line::PopupPolicy);
  optVideos = videos;
  optPopups = popups;
  const auto button = [&](const char *name, const char *caption) {
    auto *b = new QPushButton(QString::fromUtf8(caption), frame1);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  cmdButtonColour = button("cmdButtonColour", "&Button colour");
  cmdControlFont = button("cmdControlFont", "Contro&l font");
  cmdMenuFont = button("cmdMenuFont", "&Menu font");
  cmdOk = button("cmdOk", "&Ok");
  cmdOk->setDefault(true);
  auto *grid = new QGridLayout(frame1);
  grid->addLayout(form, 0, 0, 1, 2);
  grid->addLayout(checks, 1, 0, 2, 1);
  grid->addWidget(videoBox, 1, 1);
  grid->addWidget(popupBox, 2, 1);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdButtonColour, cmdControlFont, cmdMenuFont}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  grid->addLayout(buttons, 3, 0, 1, 2);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame1);

  // Kept at once, on every click.
  connect(chkUseControlFonts, &QCheckBox::clicked, this, [this](bool on) {
    frame_.settings.setValue(kUseControlFont, on ? 1 : 0);
  });
  connect(cmdButtonColour, &QPushButton::clicked, this, &frmSettings::ButtonColour);
  connect(cmdControlFont, &QPushButton::clicked, this, &frmSettings::ControlFont);
  connect(cmdMenuFont, &QPushButton::clicked, this, &frmSettings::MenuFont);
  connect(cmdOk, &QPushButton::clicked, this, &frmSettings::Ok);
  applyControlFont();
}

void frmSettings::applyControlFont() {
  ApplyUserFontToControls(this, 0, UserFontReach::KeepTextBoxes);
  // At least the designed 9375 x 6255 twips, more where the texts need it:
  // a larger control font chosen here must not cut the captions.
  const QSize designed(twipsToPixels(9375), twipsToPixels(6255));
  if (layout()) layout()->invalidate();
  setFixedSize(sizeHint().expandedTo(designed));
}

void frmSettings::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // Each activation shows the control font as it now stands.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) applyControlFont();
}

void frmSettings::showModal(frmMDIParent &frame) {
  frmSettings window(frame);
  runModal(window);
}

void frmSettings::Ok() {
  PositionalSettings &s = frame_.settings;
  // The texts as typed, blanks and all.
  s.setValue(line::AutoStartPage, txtAutoStartPage->text());
  s.setValue(line::YourHomepage, txtYourHomepage->text());
  s.setValue(line::YourFavourite, txtYourFAvourite->text());
  s.setValue(line::DefaultNewPage, txtDefaultNewPage->text());
  s.setValue(kCacheFolder, txtDefaultCacheFolder->text());
  const std::pair<QCheckBox *, int> checks[] = {{chkAutoStart, line::AutoStart},
                                                {chkMaximiseWindowAtStartup, line::MaximiseWindowAtStartup},
                                                {chkConfirmWindowClose, line::ConfirmWindowClose},
                                                {chkAskAboutNewPage, line::AskAboutNewPage},
                                                {chkConfirmExit, line::ConfirmExit},
                                                {chkAlwaysConfirmDeletion, line::ConfirmDeletions},
                                                {chkLoadFavouriteSiteOnStart, line::LoadFavouriteSiteOnStart}};
  for (const auto &[box, line] : checks) s.setValue(line, box->isChecked() ? 1 : 0);
  s.setValue(line::VideoPermission, optVideos->checkedId() >= 0 ? optVideos->checkedId() : 2);
  s.setValue(line::PopupPolicy, optPopups->checkedId() >= 0 ? optPopups->checkedId() : 2);
  frame_.SettingsChanged();
  accept();
}

void frmSettings::ButtonColour() {
  // A cancelled colour dialog leaves the colour as it was.
  long colour = long(frame_.settings.number(line::ButtonColour));
  if (!ChooseColourSetting(&frame_, true, colour)) return;
  frame_.settings.setValue(line::ButtonColour, qint64(colour));
  frame_.ApplyFrameColours();
}

void frmSettings::ControlFont() {
  PositionalSettings &s = frame_.settings;
  const std::optional<FontSetting> chosen = ChooseFontSetting(
      &frame_, {s.text(kControlFontName), int(s.number(kControlFontSize)), s.number(kControlFontBold) != 0});
  if (!chosen) return;
  s.setValue(kControlFontName, chosen->name);
  s.setValue(kControlFontSize, chosen->size);
  s.setValue(kControlFontBold, chosen->bold ? 1 : 0);
  applyControlFont();
}

void frmSettings::MenuFont() {
  PositionalSettings &s = frame_.settings;
  const std::optional<FontSetting> chosen = ChooseFontSetting(
      &frame_, {s.text(line::MenuFontName), int(s.number(line::MenuFontSize)), s.number(line::MenuFontBold) != 0});
  if (!chosen) return;
  s.setValue(line::MenuFontName, chosen->name);
  s.setValue(line::MenuFontSize, chosen->size);
  s.setValue(line::MenuFontBold, chosen->bold ? 1 : 0);
  ApplyMenuFont(frame_.menuBar());
}

}  // namespace vh::roamer
